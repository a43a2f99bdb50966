// The reflection exercises' steps: grounding's 20 presses, the worry dump's release a second after
// "Let it go" (and nothing once the screen has gone), three good things' readiness, and the
// strengths' picks and affirmation.
#include "app/core/strings/app_strings.h"
#include "app/features/relax/presentation/grounding_state.h"
#include "app/features/relax/presentation/strengths_state.h"
#include "app/features/relax/presentation/three_good_state.h"
#include "app/features/relax/presentation/worry_state.h"
#include "tests/fakes/fake_clock.h"

#include <QtTest>

using namespace velmora;
using namespace std::chrono_literals;

namespace tst_reflection_states {

// Time comes from a fake clock that the tests move by hand, so the one-second wait is checked to
// the millisecond without real waiting.
class TestReflectionStates : public QObject {
  Q_OBJECT

 private slots:
  // The language is global; without this, the test that switches to Hindi would change the English
  // texts the other tests expect.
  void cleanup() { AppStrings::use(QStringLiteral("en")); }

  // The senses ask for 5, 4, 3, 2 and 1 finds, which is 15 presses, and each sense takes one more
  // press to move on: 15 + 5 = 20.
  void groundingWalksFiveSensesForward() {
    GroundingState state;
    QStringList seen;
    int presses = 0;
    while (!state.ended()) {
      // Each state is written down before its press as step:found/count and the button's text, so
      // "0:5/5 Next" is the first sense with everything found and not yet left.
      seen << QStringLiteral("%1:%2/%3 %4")
                  .arg(state.step())
                  .arg(state.found())
                  .arg(state.count())
                  .arg(state.buttonText());
      state.press();
      ++presses;
      // Also ends the loop if the exercise never reports its end.
      QVERIFY(presses <= 20);
    }
    QCOMPARE(presses, 20);
    QCOMPARE(seen.first(), QString("0:0/5 I found one"));
    QVERIFY(seen.contains("0:5/5 Next"));
    QVERIFY(seen.contains("1:0/4 I found one"));
    QCOMPARE(seen.last(), QString("4:1/1 Finish"));
    // Five senses but four "Next", because the button of the last one reads "Finish".
    QCOMPARE(seen.filter("Next").size(), 4);
    state.press();
    // Step 5 is one past the last sense, whose index is 4, and a press after the end must not
    // count further.
    QCOMPARE(state.step(), 5);
  }

  void groundingHeadingKeepsTheEnglishPhrase() {
    GroundingState state;
    QCOMPARE(state.heading(), QString("Notice 5 things you can see"));
    AppStrings::use(QStringLiteral("hi"));
    QVERIFY(state.heading().endsWith("5 things you can see"));
    QVERIFY(!state.heading().startsWith("Notice"));
  }

  void worryLetsGoOnlyWithThreeCharacters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("lets");
    QTest::newRow("nothing") << "" << false;
    QTest::newRow("white space") << "   \n\t " << false;
    QTest::newRow("two after trimming") << "  ab  " << false;
    QTest::newRow("three") << "abc" << true;
  }
  void worryLetsGoOnlyWithThreeCharacters() {
    QFETCH(QString, text);
    QFETCH(bool, lets);
    auto clock = std::make_shared<test::FakeClock>();
    WorryState state(clock);
    state.setWorry(text);
    state.letGo();
    QCOMPARE(state.releasing(), lets);
    // The clock moves on in the refused rows too, which shows that no release was left waiting
    // there.
    clock->advance(1s);
    QCOMPARE(state.step(), lets ? 1 : 0);
  }

  void worryMovesOnASecondAfterLettingGo() {
    auto clock = std::make_shared<test::FakeClock>();
    WorryState state(clock);
    state.setWorry("the exam on Monday");
    state.letGo();
    QVERIFY(state.releasing());
    QCOMPARE(state.step(), 0);
    state.letGo();  // a second press changes nothing
    clock->advance(999ms);
    QCOMPARE(state.step(), 0);
    // 999 ms and this 1 ms make the full second: the step changes exactly on it and not before.
    clock->advance(1ms);
    QCOMPARE(state.step(), 1);
    QVERIFY(!state.releasing());
    QCOMPARE(state.actionButtonText(), QString("Skip"));
    state.setAction(" \n ");
    QCOMPARE(state.actionButtonText(), QString("Skip"));
    // For the action a single character left after trimming is enough, unlike the worry itself,
    // which needs three.
    state.setAction(" x ");
    QCOMPARE(state.actionButtonText(), QString("Done"));
    state.finish();
    QVERIFY(state.ended());
  }

  void worryReleaseDoesNothingOnceTheScreenHasGone() {
    auto clock = std::make_shared<test::FakeClock>();
    auto state = std::make_unique<WorryState>(clock);
    state->setWorry("the exam on Monday");
    state->letGo();
    // Closing during the wait must cancel the move to the next step, so a full second later the
    // step is still 0.
    state->close();
    clock->advance(1s);
    QCOMPARE(state->step(), 0);
    state->setWorry("again");
    state->letGo();
    state.reset();  // destroyed mid-wait
    clock->advance(1s);
    // No coroutine may stay parked on the clock after its state is destroyed; one that did could
    // wake up and touch freed memory.
    QCOMPARE(clock->sleepers(), 0);
  }

  void threeGoodThingsReadyWhenEachHasThreeCharacters() {
    ThreeGoodState state;
    QCOMPARE(state.hints(), QStringList({"1. Something good…", "2. Something good…", "3. Something good…"}));
    state.setText(0, "sun");
    state.setText(1, "tea");
    QVERIFY(!state.ready());
    state.finish();
    QVERIFY(!state.ended());
    // Trimmed, this is only two characters, so the spaces must not help it over the limit.
    state.setText(2, " ok ");
    QVERIFY(!state.ready());
    state.setText(2, "a nap");
    QVERIFY(state.ready());
    state.setText(0, "su");  // shortened again
    QVERIFY(!state.ready());
    state.setText(0, "sunshine");
    state.finish();
    QVERIFY(state.ended());
  }

  // Strengths are named by their index in the list of twelve, 0 to 11. The test goes through
  // picking, unpicking, the refused fourth pick and starting again after clear().
  void strengthsPickThreeThenAffirm() {
    StrengthsState state;
    const QStringList all = StrengthsState::all();
    QCOMPARE(all.size(), 12);
    QCOMPARE(all.at(7), QString("A quick learner"));
    QCOMPARE(state.subheading(), QString("You’ve picked 0 of 3."));
    state.toggle(7);
    state.toggle(0);
    QCOMPARE(state.subheading(), QString("You’ve picked 2 of 3."));
    state.toggle(7);  // unpicked
    QCOMPARE(state.pickedCount(), 1);
    state.toggle(7);
    // Two picks are not enough, so finish() must leave the exercise open.
    state.finish();
    QVERIFY(!state.ended());
    QCOMPARE(state.heading(), QString("Pick 3 that describe you."));
    state.toggle(11);
    QVERIFY(state.full());
    QCOMPARE(state.heading(), QString("Read this out loud."));
    QCOMPARE(state.subheading(), QString("Say it slowly, and mean it."));
    // Picks 0, 7 and 11 are joined by a comma and a final "and", and "A quick learner" gets a
    // small first letter inside the sentence.
    QCOMPARE(state.affirmation(),
             QString("I am curious, a quick learner and determined. I have handled hard things before, and I can "
                     "handle this exam."));
    state.toggle(3);  // a fourth pick is refused
    QCOMPARE(state.pickedCount(), 3);
    QCOMPARE(state.pickedFlags().at(3).toBool(), false);
    state.clear();
    QCOMPARE(state.pickedCount(), 0);
    QCOMPARE(state.subheading(), QString("You’ve picked 0 of 3."));
    // Clearing must free all three places, or these new picks would be refused and finish() would
    // do nothing.
    for (int i : {1, 2, 4}) state.toggle(i);
    state.finish();
    QVERIFY(state.ended());
  }
};

QTEST_GUILESS_MAIN(TestReflectionStates)

}  // namespace tst_reflection_states

#include "tst_reflection_states.moc"
