// Qt's own file dialog, the library's chooser where no portal answers: it opens over the app's
// window and Escape cancels it.
#include "app/core/media/picture_file_dialog.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/settle.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtTest>

using namespace velmora;

namespace tst_picture_dialog_view {

class TestPictureDialogView : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { test::prepareViewTest(); }

  void noWindowNoDialog() {
    auto s = test::settle(pictureFileDialog());
    QVERIFY(s.done && !s.error);
    QCOMPARE(s.value->kind, FileChoice::unavailable);
  }

  void opensOverTheWindowAndEscapeCancels() {
    test::WarningGuard warnings;
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nimport QtQuick.Window\nWindow { visible: true; width: 480; height: 600 }");
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    std::optional<FileChoice> choice;
    auto run = [](std::optional<FileChoice>& out) -> QCoro::Task<void> {
      auto asking = pictureFileDialog();
      out = co_await std::move(asking);
    }(choice);
    test::drainEvents();
    QTest::qWait(200);
    QVERIFY2(!choice.has_value(), "the dialog did not open");
    QTRY_VERIFY(window->activeFocusItem());
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(choice.has_value());
    QCOMPARE(choice->kind, FileChoice::cancelled);
    VELMORA_VERIFY_NO_QML_WARNINGS(warnings);
  }
};

QTEST_MAIN(TestPictureDialogView)

}  // namespace tst_picture_dialog_view

#include "tst_picture_dialog_view.moc"
