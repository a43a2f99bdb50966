// The keyboard over the overlays: a dialog inside a page, a popup over the window, a menu and the mudra celebration.
// Each takes the focus as it opens,
// keeps Tab inside, lets no key through to the page beneath, closes on Escape (the celebration: acts as "Continue", and
// only once "Continue" takes taps) and gives the focus back to the control that opened it. A control beneath that takes
// the focus while the celebration is up hands it back at once; where the opener is gone, the page takes the focus.
#include "app/core/rewards/mudra_reward.h"
#include "app/core/rewards/reward_overlay.h"
#include "app/core/router/screen_url.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <QtTest>

using namespace velmora;
using velmora::test::findItem;

namespace tst_overlay_focus_view {

class TestOverlayFocusView : public QObject {
  Q_OBJECT

  QQuickWindow* window_ = nullptr;
  QQmlEngine* engine_ = nullptr;

  // Made straight into the window, so that it has one from the start (a popup finds its
  // window's overlay layer then).
  QQuickItem* make(const QUrl& url, const QVariantMap& properties = {}) {
    QQmlComponent component(engine_, url);
    auto* item = qobject_cast<QQuickItem*>(component.beginCreate(engine_->rootContext()));
    if (!item) {
      qWarning() << component.errorString();
      return nullptr;
    }
    item->setParentItem(window_->contentItem());
    for (auto it = properties.begin(); it != properties.end(); ++it) item->setProperty(it.key().toUtf8(), it.value());
    component.completeCreate();
    return item;
  }
  QQuickItem* focused() const { return window_->activeFocusItem(); }
  void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window_, Qt::Key(key), modifiers);
  }

 private slots:
  void initTestCase() {
    test::prepareViewTest();
    window_ = new QQuickWindow;
    window_->resize(800, 600);
    engine_ = new QQmlEngine;
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
  }

  void cleanupTestCase() {
    delete engine_;
    delete window_;
  }

  void overlaysHoldTheKeysAndGiveThemBack_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("byTap");  // opened by a tap rather than a key: the focus enters, on no control
    QTest::newRow("dialog in a page") << "dialog" << false;
    QTest::newRow("popup over the window") << "popup" << false;
    QTest::newRow("menu") << "menu" << false;
    QTest::newRow("menu opened by a tap") << "menu" << true;
  }
  void overlaysHoldTheKeysAndGiveThemBack() {
    QFETCH(QString, kind);
    QFETCH(bool, byTap);
    test::WarningGuard guard;
    std::unique_ptr<QQuickItem> page(make(
        QUrl::fromLocalFile(test::sourceDir() + "/tests/app/widgets/fixtures/OverlayKinds.qml"), {{"kind", kind}}));
    QVERIFY(page);
    QQuickItem* opener = findItem(page.get(), "opener");
    if (byTap) {
      findItem(page.get(), "field")->forceActiveFocus();
      QTest::mouseClick(window_, Qt::LeftButton, {}, opener->mapToScene(QPointF(20, 20)).toPoint());
    } else {
      opener->forceActiveFocus();
      QVERIFY(test::showsFocus(opener));
      key(Qt::Key_Space);
    }
    QTRY_VERIFY(page->property("shown").toBool());

    // Inside: not the page's own controls, nor nowhere.
    auto inside = [&] {
      QQuickItem* f = focused();
      if (!f || f == window_->contentItem()) return false;
      if (kind == "dialog") return findItem(page.get(), "overlay")->isAncestorOf(f);
      return !page->isAncestorOf(f) && f != page.get();
    };
    if (byTap)
      QTRY_VERIFY(inside());
    else
      QTRY_COMPARE(focused()->objectName(), QStringLiteral("inside1"));
    for (int i = 0; i < 4; ++i) {
      key(Qt::Key_Tab);
      QVERIFY2(inside(), qPrintable(QStringLiteral("Tab %1").arg(i)));
    }
    if (!byTap) QCOMPARE(focused()->objectName(), QStringLiteral("inside1"));
    key(Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(inside());
    for (const auto& [k, modifiers] : {std::pair{Qt::Key_A, Qt::NoModifier},
                                       {Qt::Key_Backspace, Qt::NoModifier},
                                       {Qt::Key_Left, Qt::AltModifier},
                                       {Qt::Key_PageDown, Qt::NoModifier}})
      key(k, modifiers);
    QCOMPARE(page->property("pageKeys").toInt(), 0);
    QVERIFY(findItem(page.get(), "field")->property("text").toString().isEmpty());
    QVERIFY(page->property("shown").toBool());

    key(Qt::Key_Escape);
    QTRY_VERIFY(!page->property("shown").toBool());
    QTRY_COMPARE(focused(), opener);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), findItem(page.get(), "field"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // The celebration takes the keys from the page it covers at once; Enter, Space and Escape are
  // "Continue", so they do nothing before "Continue" takes taps and end it after.
  void theCelebrationHoldsTheKeysUntilContinue_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
  }
  void theCelebrationHoldsTheKeysUntilContinue() {
    QFETCH(int, key);
    test::WarningGuard guard;
    RewardBus bus;
    std::unique_ptr<QQuickItem> host(
        make(qmlScreen("Velmora", "RewardOverlayHost"), {{"bus", QVariant::fromValue(&bus)}}));
    QVERIFY(host);
    host->setSize(window_->size());
    QQmlComponent pageComponent(engine_);
    pageComponent.setData(
        "import QtQuick\nFocusScope { anchors.fill: parent; property int keys: 0\n"
        "  Keys.onPressed: event => { keys++; event.accepted = true }\n"
        "  TextInput { objectName: \"field\"; width: 200; height: 30; activeFocusOnTab: true } }",
        QUrl());
    auto* page = qobject_cast<QQuickItem*>(pageComponent.create());
    QVERIFY(page);
    page->setParentItem(host.get());
    QQuickItem* field = findItem(page, "field");
    field->forceActiveFocus();

    bus.announce({{10, QStringLiteral("Opened the notes")}});
    QTRY_VERIFY(findItem(host.get(), "celebration"));
    auto* timeline = findItem(host.get(), "celebration")->findChild<RewardTimeline*>();
    QQuickItem* band = findItem(host.get(), "continueBand");
    QTRY_VERIFY(band->hasActiveFocus());
    QCOMPARE(test::accessibleName(band), QStringLiteral("Continue"));
    timeline->setProperty("elapsed", 1900);  // "Continue" is still fading in
    for (const int k : {int(Qt::Key_Tab), int(Qt::Key_A), int(Qt::Key_Q), key, int(Qt::Key_Tab)}) this->key(k);
    QVERIFY(band->hasActiveFocus());
    QCOMPARE(page->property("keys").toInt(), 0);
    QVERIFY(field->property("text").toString().isEmpty());
    QVERIFY(findItem(host.get(), "celebration"));

    timeline->setProperty("elapsed", RewardTimeline::kDurationMs);
    this->key(key);
    QTRY_VERIFY(!findItem(host.get(), "celebration"));
    QTRY_VERIFY(field->hasActiveFocus());
    this->key(Qt::Key_B);
    QCOMPARE(field->property("text").toString(), QStringLiteral("b"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // What goes on beneath while the celebration is up (a viewer closing, the page below shown again
  // and restoring its focus, a row rebuilt) does not take the keyboard from it, and on "Continue"
  // the focus lands on a control of the page: the one that took it meanwhile, or, where the
  // opener is gone, the page's first control. Never nowhere.
  void theCelebrationKeepsTheKeysWhateverHappensBeneath_data() {
    QTest::addColumn<QString>("beneath");
    QTest::addColumn<QString>("landsOn");
    QTest::newRow("a control beneath takes the focus") << "steal"
                                                       << "second";
    QTest::newRow("the opener goes") << "hide"
                                     << "first";
  }
  void theCelebrationKeepsTheKeysWhateverHappensBeneath() {
    QFETCH(QString, beneath);
    QFETCH(QString, landsOn);
    test::WarningGuard guard;
    RewardBus bus;
    std::unique_ptr<QQuickItem> host(
        make(qmlScreen("Velmora", "RewardOverlayHost"), {{"bus", QVariant::fromValue(&bus)}}));
    QVERIFY(host);
    host->setSize(window_->size());
    // A page as the router shows it: a focus scope that remembers its focus.
    QQmlComponent pageComponent(engine_);
    pageComponent.setData(
        "import QtQuick\nimport Velmora\nFocusScope { anchors.fill: parent; focus: true; property int keys: 0\n"
        "  FocusKeeper.remember: true\n"
        "  Keys.onPressed: event => { keys++; event.accepted = true }\n"
        "  Column { PillButton { objectName: \"first\"; width: 200; label: \"First\" }\n"
        "    TextInput { objectName: \"field\"; width: 200; height: 30; activeFocusOnTab: true }\n"
        "    PillButton { objectName: \"second\"; width: 200; label: \"Second\" } } }",
        QUrl());
    std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem*>(pageComponent.create()));
    QVERIFY(page);
    page->setParentItem(host.get());
    QQuickItem* field = findItem(page.get(), "field");
    field->forceActiveFocus();

    bus.announce({{10, QStringLiteral("Watched a lesson")}});
    QTRY_VERIFY(findItem(host.get(), "celebration"));
    QQuickItem* band = findItem(host.get(), "continueBand");
    QTRY_VERIFY(band->hasActiveFocus());
    if (beneath == "steal")
      findItem(page.get(), "second")->forceActiveFocus();
    else
      field->setVisible(false);
    QTRY_VERIFY(band->hasActiveFocus());
    for (const int k : {int(Qt::Key_Tab), int(Qt::Key_A), int(Qt::Key_Tab), int(Qt::Key_Backtab)}) key(k);
    QVERIFY(band->hasActiveFocus());
    QCOMPARE(page->property("keys").toInt(), 0);
    QVERIFY(field->property("text").toString().isEmpty());

    findItem(host.get(), "celebration")
        ->findChild<RewardTimeline*>()
        ->setProperty("elapsed", RewardTimeline::kDurationMs);
    key(Qt::Key_Escape);
    QTRY_VERIFY(!findItem(host.get(), "celebration"));
    QTRY_VERIFY(focused() && focused()->objectName() == landsOn);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

QTEST_MAIN(TestOverlayFocusView)

}  // namespace tst_overlay_focus_view

#include "tst_overlay_focus_view.moc"
