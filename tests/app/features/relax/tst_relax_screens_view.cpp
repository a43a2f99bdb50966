// The relax screens in QML over their real pages and states on a fake clock: "Coming soon", the
// frame's title and seconds, and each exercise run to its end view with the mouse and with the
// keyboard (Tab, Space, Enter), "Back to Velmora" and the back button closing the page. Any QML
// warning fails the test.
#include "app/features/relax/presentation/relax_page.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace velmora;
using namespace std::chrono_literals;
using test::findItem;

namespace tst_relax_screens_view {

// Plays the relax exercises through their QML screens and judges them by what the items show and
// by the back requests the page makes. show() builds a RelaxPage on the fake clock and a scripted
// coin, then hosts the screen on that page; the tests click, type and advance the clock, and most
// finish in endsWith(), which leaves through the end view. The screen works on a plain pointer to
// the page, so it has to be closed before the page is destroyed or replaced. Game time comes from
// the fake clock, while animations run in real time and are awaited with QTRY checks.
class TestRelaxScreensView : public QObject {
  Q_OBJECT

  std::shared_ptr<test::FakeClock> clock_;
  // Records each back request in `popped`; init() empties it, so the counts in a test start at
  // zero.
  test::FakePageContext pages_;
  test::ScreenHost host_;
  // Declared after host_ and therefore destroyed before it, so cleanup() must close the screen
  // first.
  std::unique_ptr<RelaxPage> page_;
  // Coin calls so far. A grid of 20 cells uses an even number of them, so each redraw starts on an
  // even count again: cell 0 gets a bug, cell 1 none, cell 2 a bug.
  int flips_ = 0;

  // A button's label.
  QString caption(const char* button) {
    // A missing label gives an empty string, so the caller's comparison fails instead of reading
    // through null.
    QQuickItem* label = findItem(host_.item(button), "caption");
    return label ? label->property("text").toString() : QString();
  }
  bool shown(const char* name) {
    QQuickItem* item = host_.find(name);
    // An item at opacity 0 is still "visible" to Qt Quick, so opacity is checked as well. Only the
    // item's own opacity counts here, not that of its parents.
    return item && item->isVisible() && item->opacity() > 0;
  }
  // Presses Tab until the item named `name` holds the focus; false when it never does.
  bool tabTo(const char* name) {
    // Focus moves in a circle, so the number of presses is bounded. The check comes before the key
    // press: an item that already has the focus keeps it.
    for (int i = 0; i < 40; ++i) {
      QQuickItem* focused = host_.window()->activeFocusItem();
      if (focused && focused->objectName() == QLatin1String(name)) return true;
      host_.key(Qt::Key_Tab);
    }
    return false;
  }
  void seconds(int n) {
    // Goes second by second, so each tick is handled and the next wait begun before time moves on.
    for (int i = 0; i < n; ++i) clock_->advance(1s);
  }

  void show(const QString& slug, int width = 800) {
    // Bugs on the even cells of every grid.
    RelaxDeps deps{.clock = clock_, .coin = [this] { return (flips_++ % 2) == 0; }};
    // Replacing page_ destroys the page before it, so a test that shows a second exercise calls
    // cleanup() first.
    page_ = std::make_unique<RelaxPage>(pages_, slug, deps);
    host_.show("Velmora.Relax", "RelaxScreen", QSize(width, 760), page_.get(), {.waitForFirstFrame = false});
    // Key presses need an active window, so activation is requested before the frame is awaited.
    host_.window()->requestActivate();
    QVERIFY(test::waitForFrame(host_.window()));
  }
  void endsWith(const char* title) {
    QTRY_VERIFY(shown("gameDone"));
    QCOMPARE(host_.textOf("doneTitle"), QString(title));
    QVERIFY(!shown("secondsLeft"));
    QVERIFY(tabTo("backToVelmora"));
    QVERIFY(findItem(host_.item("backToVelmora"), "focusRing")->isVisible());
    QCOMPARE(test::accessibleNameProperty(host_.item("backToVelmora")), QString("Back to Velmora"));
    host_.key(Qt::Key_Return);
    // Exactly one request is expected, so a test that ends here must not have used the back button
    // before.
    QCOMPARE(pages_.popped.size(), 1);
  }

 private slots:
  void initTestCase() { test::prepareViewTest(); }
  void init() {
    clock_ = std::make_shared<test::FakeClock>();
    pages_ = {};
    flips_ = 0;
  }
  void cleanup() {
    // The screen goes first because it still refers to the page.
    host_.close();
    page_.reset();
  }

  void unknownSlugShowsOnlyComingSoon() {
    test::WarningGuard guard;
    // The capital makes this slug unknown; "grounding" would open the exercise.
    show("Grounding");
    QVERIFY(shown("comingSoon"));
    QCOMPARE(host_.textOf("comingSoon"), QString("Coming soon"));
    // The button must be absent altogether, not just hidden.
    QVERIFY(!host_.find("backButton"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void titleKeepsItsPlaceWithAndWithoutSeconds() {
    test::WarningGuard guard;
    show("bust_the_bug");
    QCOMPARE(host_.textOf("secondsLeft"), QString("15s"));
    QVERIFY(shown("secondsLeft"));
    const QRectF withSeconds(host_.item("frameTitle")->mapToScene({0, 0}), host_.item("frameTitle")->size());
    QCOMPARE(host_.textOf("frameTitle"), QString("Bust The Bug"));
    // Closes the first screen by hand. init() does not run in between, so `popped` carries on
    // across both exercises.
    cleanup();
    show("grounding");
    QVERIFY(!shown("secondsLeft"));
    const QRectF without(host_.item("frameTitle")->mapToScene({0, 0}), host_.item("frameTitle")->size());
    QCOMPARE(without.x(), withSeconds.x());
    QCOMPARE(without.width(), withSeconds.width());
    // The back button closes the exercise too, by mouse or keyboard.
    host_.click(host_.item("backButton"));
    // The fake context only records the first request, so the screen is still up and its button
    // can be used again by keyboard; hence two requests below.
    QVERIFY(tabTo("backButton"));
    host_.key(Qt::Key_Space);
    QCOMPARE(pages_.popped.size(), 2);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void groundingByKeyboard() {
    test::WarningGuard guard;
    show("grounding");
    QCOMPARE(host_.textOf("groundingHeading"), QString("Notice 5 things you can see"));
    // The colour of a dot before anything is found, kept as the reference for the last dot.
    const QColor faint = host_.item("groundingDot0")->property("color").value<QColor>();
    QCOMPARE(host_.item("groundingDot4")->property("color").value<QColor>(), faint);
    QCOMPARE(caption("groundingButton"), QString("I found one"));
    QVERIFY(tabTo("groundingButton"));
    for (int i = 0; i < 5; ++i) host_.key(Qt::Key_Space);
    QCOMPARE(caption("groundingButton"), QString("Next"));
    QVERIFY(host_.item("groundingDot4")->property("color").value<QColor>() != faint);
    host_.key(Qt::Key_Return);
    QCOMPARE(host_.textOf("groundingHeading"), QString("Notice 4 things you can feel"));
    // The second step has four dots, so the fifth may be gone or merely hidden.
    QVERIFY(!host_.find("groundingDot4") || !host_.find("groundingDot4")->isVisible());
    for (int i = 0; i < 13; ++i) host_.key(Qt::Key_Space);  // 4 + 1, 3 + 1, 2 + 1, then the last one found
    QCOMPARE(caption("groundingButton"), QString("Finish"));
    host_.key(Qt::Key_Space);
    endsWith("You’re here.");
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void boxBreathingRunsItsSevenRounds() {
    test::WarningGuard guard;
    show("box_breathing");
    QCOMPARE(host_.textOf("boxDigit"), QString("4"));
    QCOMPARE(host_.textOf("boxPhase"), QString("Breathe in"));
    QCOMPARE(host_.textOf("boxRound"), QString("Round 1 of 7"));
    QVERIFY(!shown("secondsLeft"));
    seconds(4);
    QCOMPARE(host_.textOf("boxPhase"), QString("Hold"));
    // The dot eases towards its place: a quarter of the lap, a second after the tick.
    QTRY_COMPARE(host_.item("boxPainter")->property("progress").toDouble(), 0.25);
    // With the 4 seconds above this makes 112, which is 7 rounds of 4 phases of 4 seconds.
    seconds(108);
    endsWith("Steady.");
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void bustTheBugScoresTaps() {
    test::WarningGuard guard;
    show("bust_the_bug");
    QCOMPARE(host_.textOf("bugScore"), QString("0"));
    host_.click(host_.item("bugCell1"));  // empty
    QCOMPARE(host_.textOf("bugScore"), QString("0"));
    host_.click(host_.item("bugCell0"));
    QCOMPARE(host_.textOf("bugScore"), QString("1"));
    QVERIFY(tabTo("bugCell2"));
    host_.key(Qt::Key_Space);
    QCOMPARE(host_.textOf("bugScore"), QString("2"));
    seconds(15);
    endsWith("You busted 2 bugs.");
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void mindfulEndsAfterTwentySeconds() {
    test::WarningGuard guard;
    show("mindful_meditation", 380);
    QCOMPARE(host_.textOf("secondsLeft"), QString("20s"));
    QCOMPARE(host_.textOf("phaseText"), QString("Breathe in."));
    // The video is 48 narrower than the 380 wide window.
    QCOMPARE(host_.item("breathingVideo")->width(), 332.0);
    seconds(2);
    QCOMPARE(host_.textOf("phaseText"), QString("Breathe out."));
    QCOMPARE(host_.textOf("secondsLeft"), QString("18s"));
    seconds(18);
    // The item must be destroyed, not hidden, which may take a few turns of the event loop.
    QTRY_VERIFY(!host_.find("breathingVideo"));  // gone with its sound
    endsWith("Well done.");
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void worryDumpLetsGoThenAsksForOneThing() {
    test::WarningGuard guard;
    show("worry_dump");
    QCOMPARE(host_.textOf("worryHeading"), QString("What’s worrying you?"));
    QVERIFY(tabTo("input"));
    host_.type("ab");
    host_.key(Qt::Key_Tab);  // leaves the field for the button
    QCOMPARE(host_.window()->activeFocusItem()->objectName(), QString("worryButton"));
    host_.key(Qt::Key_Space);  // two characters: ignored
    QCOMPARE(page_->game()->property("releasing").toBool(), false);
    host_.key(Qt::Key_Backtab);
    // Brings the text to "abc"; three characters are enough for the button to act.
    host_.type("c");
    host_.click(host_.item("worryButton"));
    QVERIFY(page_->game()->property("releasing").toBool());
    QCOMPARE(host_.textOf("worryHeading"), QString("What’s worrying you?"));
    // The fade runs in real time and is awaited, but the next question comes only when the fake
    // clock moves.
    QTRY_VERIFY(host_.item("worryBox")->opacity() < 1);
    clock_->advance(1s);
    QCOMPARE(host_.textOf("worryHeading"), QString("What’s one tiny thing you can do?"));
    // The second field must not inherit the worry. While it is empty the button offers to skip;
    // one character turns that into "Done".
    QCOMPARE(findItem(host_.item("actionField"), "input")->property("text").toString(), QString());
    QCOMPARE(caption("worryButton"), QString("Skip"));
    host_.click(findItem(host_.item("actionField"), "input"));
    host_.type("x");
    QCOMPARE(caption("worryButton"), QString("Done"));
    host_.click(host_.item("worryButton"));
    endsWith("Lighter.");
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void threeGoodThingsNeedsAllThree() {
    test::WarningGuard guard;
    show("three_good_things");
    // The spoken number counts from one, so the field with index 1 is the second.
    QCOMPARE(test::accessibleNameProperty(findItem(host_.item("goodThing1"), "input")), QString("2. Something good…"));
    for (const char* name : {"goodThing0", "goodThing1"}) {
      host_.click(findItem(host_.item(name), "input"));
      host_.type("sun");
    }
    host_.click(host_.item("threeGoodDone"));
    // Two of three fields are filled, so the click must have no effect.
    QVERIFY(!shown("gameDone"));
    host_.click(findItem(host_.item("goodThing2"), "input"));
    host_.type("tea");
    host_.click(host_.item("threeGoodDone"));
    endsWith("Notice how that feels.");
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void strengthsPickThreeAndSayIt() {
    test::WarningGuard guard;
    show("confidence_boost");
    host_.click(host_.item("strengthChip7"));
    QVERIFY(tabTo("strengthChip0"));
    host_.key(Qt::Key_Space);
    QCOMPARE(host_.textOf("strengthsSubheading"), QString("You’ve picked 2 of 3."));
    host_.click(host_.item("strengthChip11"));
    // The third pick brings up the affirmation by itself, without a button press.
    QVERIFY(shown("affirmation"));
    QVERIFY(!shown("strengthChip0"));
    QVERIFY(host_.textOf("affirmationText").startsWith("I am a quick learner, curious and determined."));
    host_.click(host_.item("pickDifferent"));
    QVERIFY(shown("strengthChip0"));
    QCOMPARE(host_.textOf("strengthsSubheading"), QString("You’ve picked 0 of 3."));
    for (const char* chip : {"strengthChip1", "strengthChip2", "strengthChip3"}) host_.click(host_.item(chip));
    QVERIFY(tabTo("strengthsButton"));
    // Key_Enter is the keypad's key, while endsWith() presses Key_Return; buttons must answer to
    // both.
    host_.key(Qt::Key_Enter);
    endsWith("You’ve got this.");
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

// The screens need a window, so this test runs with a full GUI application.
QTEST_MAIN(TestRelaxScreensView)

}  // namespace tst_relax_screens_view

#include "tst_relax_screens_view.moc"
