// Qt's own file dialog, the library's chooser where no portal answers: it opens over the app's
// window and Escape cancels it.
#include "app/core/media/picture_file_dialog.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/settle.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

namespace tst_picture_dialog_view {

// Opens the picture file dialog over a small Quick window and checks its listing, its cancelling
// and its answer when there is no window. The dialog looks for a window to open over, so a test
// first loads one and waits until it is exposed. The question is then started as a coroutine that
// writes its answer into a local optional: no value means the dialog is still open, and Escape
// brings the answer.
class TestPictureDialogView : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { test::prepareViewTest(); }

  void noWindowNoDialog() {
    auto s = test::settle(pictureFileDialog());
    // Having no window is an ordinary answer and not an exception, so a caller can go on to its
    // own fallback.
    QVERIFY(s.done && !s.error);
    QCOMPARE(s.value->kind, FileChoice::unavailable);
  }

  // The names the dialog shows, folders left out (rows kept for reuse are hidden).
  static QStringList listedFiles(QQuickWindow* window) {
    // Qt Test doesn't run this as a test although it stands among the private slots, because it
    // takes a parameter and returns a value.
    QStringList names;
    QQuickItem* list = test::findItem(window->contentItem(), "fileDialogListView");
    // The dialog may not be built yet. An empty list lets the caller keep polling.
    if (!list) return names;
    // A list view keeps its rows under its content item, next to helpers such as highlights. Those
    // have no fileName property, which is how they are skipped.
    auto* content = list->property("contentItem").value<QQuickItem*>();
    for (QQuickItem* row : content ? content->childItems() : QList<QQuickItem*>{})
      if (row->isVisible() && row->property("fileName").isValid() && !row->property("fileIsDir").toBool())
        names << row->property("fileName").toString();
    // Child items come in no promised order, so the names are sorted before they are compared.
    names.sort();
    return names;
  }

  // Opened from a program started elsewhere, it shows the Pictures folder, pictures only.
  void opensInPicturesShowingPicturesOnly() {
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Pictures/holidays")));
    // Of these a.png and b.jpeg should be listed. The text file tests the filter, elsewhere.png
    // the starting folder and the holidays folder the skipping of directories.
    for (const char* name : {"Pictures/a.png", "Pictures/notes.txt", "Pictures/b.jpeg", "elsewhere.png"}) {
      QFile f(home.filePath(QString::fromLatin1(name)));
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    // The configuration folder moves as well, since the user's own settings there could name
    // another Pictures folder.
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    // Restores the environment on every way out, a failed check included. A null value means the
    // variable wasn't set, which differs from set but empty, so it is removed again.
    const auto restore = qScopeGuard([&] {
      qputenv("HOME", oldHome);
      oldConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", oldConfig);
    });
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nimport QtQuick.Window\nWindow { visible: true; width: 480; height: 600 }");
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    QVERIFY(window && QTest::qWaitForWindowExposed(window));
    std::optional<FileChoice> choice;
    // The optional is passed as a parameter and not captured: this lambda is a temporary, and its
    // captures would be gone when the coroutine resumes.
    auto run = [](std::optional<FileChoice>& out) -> QCoro::Task<void> {
      auto asking = pictureFileDialog();
      out = co_await std::move(asking);
    }(choice);
    const QStringList pictures{"a.png", "b.jpeg"};
    QTRY_VERIFY2(listedFiles(window) == pictures, qPrintable(listedFiles(window).join(u',')));
    QTest::keyClick(window, Qt::Key_Escape);
    // The coroutine writes to a local of this test, so it must finish before the test returns.
    QTRY_VERIFY(choice.has_value());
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
    // Gives a dialog that can't open the time to answer. Still having no value afterwards means it
    // is up and waiting.
    QTest::qWait(200);
    QVERIFY2(!choice.has_value(), "the dialog did not open");
    // Key events go to the item with the focus. Sent before there is one, Escape would be lost and
    // the last wait would time out.
    QTRY_VERIFY(window->activeFocusItem());
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(choice.has_value());
    // The kind matters here: unavailable would also fill the optional, but would mean that no
    // dialog was shown.
    QCOMPARE(choice->kind, FileChoice::cancelled);
    VELMORA_VERIFY_NO_QML_WARNINGS(warnings);
  }
};

QTEST_MAIN(TestPictureDialogView)

}  // namespace tst_picture_dialog_view

#include "tst_picture_dialog_view.moc"
