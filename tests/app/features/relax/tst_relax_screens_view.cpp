// The relax screens in QML over their real pages and states on a fake clock: "Coming soon", the
// frame's title and seconds, and each exercise run to its end view with the mouse and with the
// keyboard (Tab, Space, Enter), "Back to Velmora" and the back button closing the page. Any QML
// warning fails the test.
#include "app/core/router/screen_url.h"
#include "app/features/relax/presentation/relax_page.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace velmora;
using namespace std::chrono_literals;
using test::findItem;

namespace tst_relax_screens_view {

class TestRelaxScreensView : public QObject {
  Q_OBJECT

  std::shared_ptr<test::FakeClock> clock_;
  test::FakePageContext pages_;
  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QQuickWindow> window_;
  std::unique_ptr<RelaxPage> page_;
  QQuickItem* root_ = nullptr;
  int flips_ = 0;

  QQuickItem* find(const char* name) {
    QQuickItem* found = findItem(root_, name);
    if (!found) qWarning("no item %s", name);
    return found;
  }
  QString text(const char* name) {
    QQuickItem* item = find(name);
    return item ? item->property("text").toString() : QString();
  }
  // A button's label.
  QString caption(const char* button) {
    QQuickItem* label = findItem(find(button), "caption");
    return label ? label->property("text").toString() : QString();
  }
  bool shown(const char* name) {
    QQuickItem* item = findItem(root_, name);
    return item && item->isVisible() && item->opacity() > 0;
  }
  void click(QQuickItem* at) {
    QVERIFY(at);
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, at->mapToScene({at->width() / 2, at->height() / 2}).toPoint());
  }
  void key(int k) { QTest::keyClick(window_.get(), Qt::Key(k)); }
  void typeText(const char* text) {
    for (const char* c = text; *c; ++c) QTest::keyClick(window_.get(), *c);
  }
  // Presses Tab until the item named `name` holds the focus; false when it never does.
  bool tabTo(const char* name) {
    for (int i = 0; i < 40; ++i) {
      QQuickItem* focused = window_->activeFocusItem();
      if (focused && focused->objectName() == QLatin1String(name)) return true;
      key(Qt::Key_Tab);
    }
    return false;
  }
  void seconds(int n) {
    for (int i = 0; i < n; ++i) clock_->advance(1s);
  }

  void show(const QString& slug, int width = 800) {
    // Bugs on the even cells of every grid.
    RelaxDeps deps{.clock = clock_, .coin = [this] { return (flips_++ % 2) == 0; }};
    page_ = std::make_unique<RelaxPage>(pages_, slug, deps);
    window_ = std::make_unique<QQuickWindow>();
    window_->resize(width, 760);
    QQmlComponent component(engine_.get(), qmlScreen("Velmora.Relax", "RelaxScreen"));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    root_ =
        qobject_cast<QQuickItem*>(component.createWithInitialProperties({{"page", QVariant::fromValue(page_.get())}}));
    QVERIFY(root_);
    root_->setParentItem(window_->contentItem());
    root_->setSize(window_->size());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->requestActivate();
    QVERIFY(test::waitForFrame(window_.get()));
  }
  void endsWith(const char* title) {
    QTRY_VERIFY(shown("gameDone"));
    QCOMPARE(text("doneTitle"), QString(title));
    QVERIFY(!shown("secondsLeft"));
    QVERIFY(tabTo("backToVelmora"));
    QVERIFY(findItem(find("backToVelmora"), "focusRing")->isVisible());
    QCOMPARE(
        QQmlProperty(find("backToVelmora"), "Accessible.name", qmlContext(find("backToVelmora"))).read().toString(),
        QString("Back to Velmora"));
    key(Qt::Key_Return);
    QCOMPARE(pages_.popped.size(), 1);
  }

 private slots:
  void initTestCase() {
    test::prepareViewTest();
    engine_ = std::make_unique<QQmlEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
  }
  void init() {
    clock_ = std::make_shared<test::FakeClock>();
    pages_ = {};
    flips_ = 0;
  }
  void cleanup() {
    delete root_;
    root_ = nullptr;
    window_.reset();
    page_.reset();
  }

  void unknownSlugShowsOnlyComingSoon() {
    test::WarningGuard guard;
    show("Grounding");
    QVERIFY(shown("comingSoon"));
    QCOMPARE(text("comingSoon"), QString("Coming soon"));
    QVERIFY(!findItem(root_, "backButton"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void titleKeepsItsPlaceWithAndWithoutSeconds() {
    test::WarningGuard guard;
    show("bust_the_bug");
    QCOMPARE(text("secondsLeft"), QString("15s"));
    QVERIFY(shown("secondsLeft"));
    const QRectF withSeconds(find("frameTitle")->mapToScene({0, 0}), find("frameTitle")->size());
    QCOMPARE(text("frameTitle"), QString("Bust The Bug"));
    cleanup();
    show("grounding");
    QVERIFY(!shown("secondsLeft"));
    const QRectF without(find("frameTitle")->mapToScene({0, 0}), find("frameTitle")->size());
    QCOMPARE(without.x(), withSeconds.x());
    QCOMPARE(without.width(), withSeconds.width());
    // The back button closes the exercise too, by mouse or keyboard.
    click(find("backButton"));
    QVERIFY(tabTo("backButton"));
    key(Qt::Key_Space);
    QCOMPARE(pages_.popped.size(), 2);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void groundingByKeyboard() {
    test::WarningGuard guard;
    show("grounding");
    QCOMPARE(text("groundingHeading"), QString("Notice 5 things you can see"));
    const QColor faint = find("groundingDot0")->property("color").value<QColor>();
    QCOMPARE(find("groundingDot4")->property("color").value<QColor>(), faint);
    QCOMPARE(caption("groundingButton"), QString("I found one"));
    QVERIFY(tabTo("groundingButton"));
    for (int i = 0; i < 5; ++i) key(Qt::Key_Space);
    QCOMPARE(caption("groundingButton"), QString("Next"));
    QVERIFY(find("groundingDot4")->property("color").value<QColor>() != faint);
    key(Qt::Key_Return);
    QCOMPARE(text("groundingHeading"), QString("Notice 4 things you can feel"));
    QVERIFY(!findItem(root_, "groundingDot4") || !findItem(root_, "groundingDot4")->isVisible());
    for (int i = 0; i < 13; ++i) key(Qt::Key_Space);  // 4 + 1, 3 + 1, 2 + 1, then the last one found
    QCOMPARE(caption("groundingButton"), QString("Finish"));
    key(Qt::Key_Space);
    endsWith("You’re here.");
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void boxBreathingRunsItsSevenRounds() {
    test::WarningGuard guard;
    show("box_breathing");
    QCOMPARE(text("boxDigit"), QString("4"));
    QCOMPARE(text("boxPhase"), QString("Breathe in"));
    QCOMPARE(text("boxRound"), QString("Round 1 of 7"));
    QVERIFY(!shown("secondsLeft"));
    seconds(4);
    QCOMPARE(text("boxPhase"), QString("Hold"));
    // The dot eases towards its place: a quarter of the lap, a second after the tick.
    QTRY_COMPARE(find("boxPainter")->property("progress").toDouble(), 0.25);
    seconds(108);
    endsWith("Steady.");
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void bustTheBugScoresTaps() {
    test::WarningGuard guard;
    show("bust_the_bug");
    QCOMPARE(text("bugScore"), QString("0"));
    click(find("bugCell1"));  // empty
    QCOMPARE(text("bugScore"), QString("0"));
    click(find("bugCell0"));
    QCOMPARE(text("bugScore"), QString("1"));
    QVERIFY(tabTo("bugCell2"));
    key(Qt::Key_Space);
    QCOMPARE(text("bugScore"), QString("2"));
    seconds(15);
    endsWith("You busted 2 bugs.");
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void mindfulEndsAfterTwentySeconds() {
    test::WarningGuard guard;
    show("mindful_meditation", 380);
    QCOMPARE(text("secondsLeft"), QString("20s"));
    QCOMPARE(text("phaseText"), QString("Breathe in."));
    QCOMPARE(find("breathingVideo")->width(), 332.0);
    seconds(2);
    QCOMPARE(text("phaseText"), QString("Breathe out."));
    QCOMPARE(text("secondsLeft"), QString("18s"));
    seconds(18);
    QTRY_VERIFY(!findItem(root_, "breathingVideo"));  // gone with its sound
    endsWith("Well done.");
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void worryDumpLetsGoThenAsksForOneThing() {
    test::WarningGuard guard;
    show("worry_dump");
    QCOMPARE(text("worryHeading"), QString("What’s worrying you?"));
    QVERIFY(tabTo("input"));
    typeText("ab");
    key(Qt::Key_Tab);  // leaves the field for the button
    QCOMPARE(window_->activeFocusItem()->objectName(), QString("worryButton"));
    key(Qt::Key_Space);  // two characters: ignored
    QCOMPARE(page_->game()->property("releasing").toBool(), false);
    key(Qt::Key_Backtab);
    typeText("c");
    click(find("worryButton"));
    QVERIFY(page_->game()->property("releasing").toBool());
    QCOMPARE(text("worryHeading"), QString("What’s worrying you?"));
    QTRY_VERIFY(find("worryBox")->opacity() < 1);
    clock_->advance(1s);
    QCOMPARE(text("worryHeading"), QString("What’s one tiny thing you can do?"));
    QCOMPARE(findItem(find("actionField"), "input")->property("text").toString(), QString());
    QCOMPARE(caption("worryButton"), QString("Skip"));
    click(findItem(find("actionField"), "input"));
    typeText("x");
    QCOMPARE(caption("worryButton"), QString("Done"));
    click(find("worryButton"));
    endsWith("Lighter.");
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void threeGoodThingsNeedsAllThree() {
    test::WarningGuard guard;
    show("three_good_things");
    QCOMPARE(QQmlProperty(findItem(find("goodThing1"), "input"), "Accessible.name",
                          qmlContext(findItem(find("goodThing1"), "input")))
                 .read()
                 .toString(),
             QString("2. Something good…"));
    for (const char* name : {"goodThing0", "goodThing1"}) {
      click(findItem(find(name), "input"));
      typeText("sun");
    }
    click(find("threeGoodDone"));
    QVERIFY(!shown("gameDone"));
    click(findItem(find("goodThing2"), "input"));
    typeText("tea");
    click(find("threeGoodDone"));
    endsWith("Notice how that feels.");
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void strengthsPickThreeAndSayIt() {
    test::WarningGuard guard;
    show("confidence_boost");
    click(find("strengthChip7"));
    QVERIFY(tabTo("strengthChip0"));
    key(Qt::Key_Space);
    QCOMPARE(text("strengthsSubheading"), QString("You’ve picked 2 of 3."));
    click(find("strengthChip11"));
    QVERIFY(shown("affirmation"));
    QVERIFY(!shown("strengthChip0"));
    QVERIFY(text("affirmationText").startsWith("I am a quick learner, curious and determined."));
    click(find("pickDifferent"));
    QVERIFY(shown("strengthChip0"));
    QCOMPARE(text("strengthsSubheading"), QString("You’ve picked 0 of 3."));
    for (const char* chip : {"strengthChip1", "strengthChip2", "strengthChip3"}) click(find(chip));
    QVERIFY(tabTo("strengthsButton"));
    key(Qt::Key_Enter);
    endsWith("You’ve got this.");
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

QTEST_MAIN(TestRelaxScreensView)

}  // namespace tst_relax_screens_view

#include "tst_relax_screens_view.moc"
