// The modal sheet layer with the "what's new" sheet in it: size and place on wide and narrow
// windows, and every way a sheet closes (its own button, the barrier, Escape, its page going, a
// newer sheet, a drag down), each ending the wait of whoever showed it.
#include "app/core/strings/app_strings.h"
#include "app/core/theme/app_fonts.h"
#include "app/core/theme/theme_controller.h"
#include "app/core/widgets/modal_sheet_host.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include "app/core/router/screen_url.h"
#include "tests/fakes/fake_clock.h"

#include <QtTest>

#include <algorithm>

using namespace velmora;
using velmora::test::findItem;

namespace tst_modal_sheet_view {

namespace {

const QUrl kWhatsNew = qmlScreen("Velmora", "WhatsNewSheet");
const QVariantMap kNotes{{"version", "2.4"},
                         {"title", "Fresh this term"},
                         {"bullets", QStringList{"Quizzes load faster", "Dark mode follows the system"}}};

// Shows a sheet without waiting; `done` turns true when the wait of `show` ends.
void showSheet(ModalSheetHost& host, bool* done, QObject* owner = nullptr) {
  [](ModalSheetHost& h, bool* d, QObject* o) -> QCoro::Task<void> {
    auto shown = h.show(kWhatsNew, kNotes, ModalSheetHost::Style{560, 28}, o);
    co_await std::move(shown);
    *d = true;
  }(host, done, owner);
}

}  // namespace

class TestModalSheetView : public QObject {
  Q_OBJECT

  QQuickWindow* window_ = nullptr;
  QQmlEngine* engine_ = nullptr;
  ModalSheetHost host_;
  QQuickItem* below_ = nullptr;
  QQuickItem* layer_ = nullptr;

  void click(QQuickItem* target, QPointF at) {
    QTest::mouseClick(window_, Qt::LeftButton, {}, target->mapToScene(at).toPoint());
  }
  QQuickItem* sheet() const { return findItem(layer_, "modalSheet"); }
  bool sheetUp() const {
    return sheet()->isVisible() && qFuzzyCompare(sheet()->y() + sheet()->height(), layer_->height());
  }

 private slots:
  void initTestCase() {
    test::prepareViewTest();
    window_ = new QQuickWindow;
    window_->resize(1280, 800);
    engine_ = new QQmlEngine;
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // A page under the sheets, with a field that takes keys.
    QQmlComponent page(engine_);
    page.setData(
        "import QtQuick\nItem { anchors.fill: parent\n"
        "  TextInput { objectName: \"pageField\"; width: 200; height: 30; activeFocusOnTab: true } }",
        QUrl());
    below_ = qobject_cast<QQuickItem*>(page.create());
    QVERIFY2(below_, qPrintable(page.errorString()));
    below_->setParentItem(window_->contentItem());
    QQmlComponent component(engine_, qmlScreen("Velmora", "ModalSheetLayer"));
    layer_ = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
        {{"host", QVariant::fromValue(&host_)}, {"covers", QVariant::fromValue(below_)}}));
    QVERIFY2(layer_, qPrintable(component.errorString()));
    layer_->setParentItem(window_->contentItem());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
  }

  void cleanupTestCase() {
    delete layer_;
    delete below_;
    delete engine_;
    delete window_;
  }

  void init() { window_->resize(1280, 800); }

  void cleanup() {
    host_.close();
    QTRY_VERIFY(!sheet()->isVisible());
  }

  void sheetSitsAtTheBottomCentredWithinItsWidth_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<qreal>("width");
    QTest::newRow("wide") << QSize(1280, 800) << 560.0;
    // Below 600 the scale grows lengths by 110/103: 560 × scale is wider than the window.
    QTest::newRow("narrow") << QSize(480, 760) << 480.0;
  }
  void sheetSitsAtTheBottomCentredWithinItsWidth() {
    QFETCH(QSize, window);
    QFETCH(qreal, width);
    test::WarningGuard guard;
    window_->resize(window);
    QTRY_COMPARE(layer_->width(), qreal(window.width()));
    bool done = false;
    showSheet(host_, &done);
    QTRY_VERIFY(sheetUp());
    QCOMPARE(sheet()->width(), width);
    QCOMPARE(sheet()->x(), (window.width() - width) / 2);
    QVERIFY(sheet()->height() > 200 && sheet()->height() < window.height());
    QCOMPARE(findItem(layer_, "whatsNewTitle")->property("text").toString(), QStringLiteral("Fresh this term"));
    const QColor barrier = findItem(layer_, "modalBarrier")->property("color").value<QColor>();
    QCOMPARE(qRound(barrier.alphaF() * 100), 40);

    auto* gotIt = findItem(layer_, "gotIt");
    click(gotIt, QPointF(gotIt->width() / 2, gotIt->height() / 2));
    QTRY_VERIFY(done);
    QVERIFY(!host_.isOpen());
    QTRY_VERIFY(!sheet()->isVisible());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void barrierEscapeAndALeavingPageCloseTheSheet() {
    test::WarningGuard guard;
    bool done = false;
    showSheet(host_, &done);
    QTRY_VERIFY(sheetUp());
    // A tap on the sheet itself keeps it; a tap on the barrier above it closes it.
    click(sheet(), QPointF(20, sheet()->height() - 8));
    test::drainEvents();
    QVERIFY(!done);
    click(layer_, QPointF(10, 10));
    QTRY_VERIFY(done);

    done = false;
    showSheet(host_, &done);
    QTRY_VERIFY(sheetUp());
    QTest::keyClick(window_, Qt::Key_Escape);
    QTRY_VERIFY(done);

    done = false;
    auto* page = new QObject;
    showSheet(host_, &done, page);
    QTRY_VERIFY(sheetUp());
    delete page;
    QTRY_VERIFY(done);
    QVERIFY(!host_.isOpen());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // While the sheet is up it holds the keys: its button has the focus (with its ring), and what
  // is typed, Tab and Backspace reach nothing below. Enter on its button closes it and the keys
  // go back to the field below.
  void aSheetHoldsTheKeysAndGivesThemBack() {
    test::WarningGuard guard;
    QQuickItem* field = findItem(below_, "pageField");
    field->forceActiveFocus();
    QTest::keyClick(window_, Qt::Key_A);
    QCOMPARE(field->property("text").toString(), QStringLiteral("a"));

    bool done = false;
    showSheet(host_, &done);
    QTRY_VERIFY(sheetUp());
    QQuickItem* gotIt = findItem(layer_, "gotIt");
    QVERIFY(gotIt->hasActiveFocus());
    QVERIFY(test::showsFocus(gotIt));
    QCOMPARE(test::accessibleName(gotIt), QStringLiteral("Got it"));
    for (const Qt::Key key : {Qt::Key_B, Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_C}) {
      QTest::keyClick(window_, key);
      QVERIFY2(sheet()->isAncestorOf(window_->activeFocusItem()), qPrintable(QString::number(key, 16)));
    }
    QCOMPARE(field->property("text").toString(), QStringLiteral("a"));
    QVERIFY(!done);

    QTest::keyClick(window_, Qt::Key_Return);
    QTRY_VERIFY(done);
    QTRY_VERIFY(field->hasActiveFocus());
    QTest::keyClick(window_, Qt::Key_D);
    QCOMPARE(field->property("text").toString(), QStringLiteral("ad"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // A sheet of choices opens on the current one, which it names; Tab goes on from there.
  void aSheetOpensOnTheControlItNames() {
    test::WarningGuard guard;
    [](ModalSheetHost& h) -> QCoro::Task<void> {
      auto shown = h.show(QUrl::fromLocalFile(test::sourceDir() + "/tests/app/widgets/fixtures/ChoiceSheet.qml"), {},
                          ModalSheetHost::Style{560, 28});
      co_await std::move(shown);
    }(host_);
    QTRY_VERIFY(sheetUp());
    QTRY_COMPARE(window_->activeFocusItem(), findItem(layer_, "choiceTwo"));
    QTest::keyClick(window_, Qt::Key_Tab);
    QCOMPARE(window_->activeFocusItem(), findItem(layer_, "choiceThree"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // A drag down moves the sheet with the pointer, never above its place. Let go before half its
  // height it springs back; past half, or flung down, it closes as a tap on the barrier does.
  // The events' times advance 10 ms per move, so `step` pixels per move set the speed.
  void aDragDownClosesOrSpringsBack_data() {
    QTest::addColumn<double>("distance");  // a fraction of the sheet's height; below 0 upwards
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("closes");
    QTest::newRow("short and slow: back") << 0.3 << 3 << false;
    QTest::newRow("past half: closed") << 0.6 << 3 << true;
    QTest::newRow("short but flung: closed") << 0.3 << 30 << true;
    QTest::newRow("upwards: stays") << -0.3 << 3 << false;
  }
  void aDragDownClosesOrSpringsBack() {
    QFETCH(double, distance);
    QFETCH(int, step);
    QFETCH(bool, closes);
    test::WarningGuard guard;
    bool done = false;
    showSheet(host_, &done);
    QTRY_VERIFY(sheetUp());
    const qreal rest = sheet()->y();
    const QPoint start = sheet()->mapToScene(QPointF(24, 24)).toPoint();
    const int total = qRound(distance * sheet()->height());
    QTest::mousePress(window_, Qt::LeftButton, {}, start, 10);
    int moved = 0;
    while (moved != total) {
      moved += std::clamp(total - moved, -step, step);
      QTest::mouseMove(window_, start + QPoint(0, moved), 10);
    }
    QCOMPARE(sheet()->y(), rest + std::max(0, moved));
    QTest::mouseRelease(window_, Qt::LeftButton, {}, start + QPoint(0, moved), 10);
    if (closes) {
      QTRY_VERIFY(done);
      QVERIFY(!host_.isOpen());
    } else {
      QTRY_COMPARE(sheet()->y(), rest);
      QVERIFY(!done);
      QVERIFY(host_.isOpen());
      host_.close();
      QTRY_VERIFY(done);  // `done` lives in this function
    }
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void aNewerSheetEndsTheEarlierWaitOnly() {
    bool first = false;
    bool second = false;
    showSheet(host_, &first);
    showSheet(host_, &second);
    QTRY_VERIFY(first);
    QVERIFY(!second);
    QTRY_VERIFY(sheetUp());
    host_.close();
    QTRY_VERIFY(second);
  }
};

QTEST_MAIN(TestModalSheetView)

}  // namespace tst_modal_sheet_view

#include "tst_modal_sheet_view.moc"
