// The timed exercises on a fake clock: the ticker's cadence and cancelling, mindful meditation's
// 20 seconds and phases, box breathing's phases and rounds, the bug game's 15 seconds, its grid
// redrawn every 1.1 s, taps and score; timers stop when the state is closed.
#include "app/features/relax/presentation/box_state.h"
#include "app/features/relax/presentation/bust_bug_state.h"
#include "app/features/relax/presentation/mindful_state.h"
#include "app/features/relax/presentation/ticker.h"
#include "tests/fakes/fake_clock.h"

#include <QtTest>

using namespace velmora;
using namespace std::chrono_literals;

namespace tst_relax_timing {

class TestRelaxTiming : public QObject {
  Q_OBJECT

  std::shared_ptr<test::FakeClock> clock_;

  void seconds(int n) {
    for (int i = 0; i < n; ++i) clock_->advance(1s);
  }

 private slots:
  void init() { clock_ = std::make_shared<test::FakeClock>(); }

  void tickerFiresEachPeriodUntilCancelled() {
    int ticks = 0;
    {
      Ticker ticker(clock_);
      ticker.start([&] { ++ticks; });
      clock_->advance(999ms);
      QCOMPARE(ticks, 0);
      clock_->advance(1ms);
      QCOMPARE(ticks, 1);
      seconds(3);
      QCOMPARE(ticks, 4);
      // An action may cancel its own ticker.
      ticker.start([&] {
        ++ticks;
        ticker.cancel();
      });
      seconds(3);
      QCOMPARE(ticks, 5);
      QVERIFY(!ticker.running());
      ticker.start([&] { ++ticks; });
    }
    // Destroyed while waiting: no tick after that.
    seconds(3);
    QCOMPARE(ticks, 5);
  }

  void mindfulCountsTwentySecondsInPhasesOfTwo() {
    MindfulState state(clock_);
    QCOMPARE(state.secondsLeft(), 20);
    QStringList phases;
    for (int s = 0; s < 20; ++s) {
      phases << (state.inhaling() ? "in" : "out");
      QCOMPARE(state.phaseText(), state.inhaling() ? QString("Breathe in.") : QString("Breathe out."));
      QVERIFY(!state.ended());
      seconds(1);
    }
    QCOMPARE(phases.join(' '), QString("in in out out in in out out in in out out in in out out in in out out"));
    QVERIFY(state.ended());
    QCOMPARE(state.secondsLeft(), 0);
    seconds(5);
    QCOMPARE(state.secondsLeft(), 0);
    QCOMPARE(clock_->sleepers(), 0);
  }

  void theVideosPhaseTakesOverTheText() {
    MindfulState state(clock_);
    seconds(2);  // the ticks say "out" now
    state.onVideoPhase(true);
    QCOMPARE(state.phaseText(), QString("Breathe in."));
    seconds(2);  // ticks say "in" now; the video keeps its word until it reports again
    state.onVideoPhase(false);
    QCOMPARE(state.phaseText(), QString("Breathe out."));
  }

  void boxBreathingPhasesAndRounds() {
    BoxState state(clock_);
    struct At {
      int second;
      int digit;
      const char* phase;
      const char* round;
    };
    const At table[] = {{0, 4, "Breathe in", "Round 1 of 7"},  {3, 1, "Breathe in", "Round 1 of 7"},
                        {4, 4, "Hold", "Round 1 of 7"},        {8, 4, "Breathe out", "Round 1 of 7"},
                        {12, 4, "Hold", "Round 1 of 7"},       {16, 4, "Breathe in", "Round 2 of 7"},
                        {96, 4, "Breathe in", "Round 7 of 7"}, {111, 1, "Hold", "Round 7 of 7"}};
    int now = 0;
    for (const At& at : table) {
      seconds(at.second - now);
      now = at.second;
      QCOMPARE(state.digit(), at.digit);
      QCOMPARE(state.phaseLabel(), QString(at.phase));
      QCOMPARE(state.roundText(), QString(at.round));
      QVERIFY(!state.ended());
    }
    QCOMPARE(state.travelled(), 111.0 / 16);
    seconds(1);
    QVERIFY(state.ended());
    seconds(3);
    QCOMPARE(state.elapsed(), 112);
    QCOMPARE(clock_->sleepers(), 0);
  }

  void bugGridIsRedrawnEvery1100Ms() {
    int flips = 0;
    BustBugState game(clock_, [&] { return (flips++ % 2) == 0; });
    QCOMPARE(game.secondsLeft(), 15);
    QCOMPARE(game.bugList().size(), 20);
    QCOMPARE(flips, 20);
    // Time in tenths of a second: a fresh grid at 1.1, 2.2, … 14.3 s, none after.
    QList<int> redrawnAt;
    for (int tenth = 1; tenth <= 160; ++tenth) {
      const int before = flips;
      clock_->advance(100ms);
      if (flips != before) redrawnAt << tenth;
    }
    QList<int> expected;
    for (int k = 1; k <= 13; ++k) expected << 11 * k;
    QCOMPARE(redrawnAt, expected);
    QVERIFY(game.ended());
    QCOMPARE(game.score(), 0);
    QCOMPARE(clock_->sleepers(), 0);
  }

  void tapsScoreOnBugsOnly() {
    // Bugs on even cells of the first grid.
    int flips = 0;
    BustBugState game(clock_, [&] { return (flips++ % 2) == 0; });
    game.tap(0);
    QCOMPARE(game.score(), 1);
    QCOMPARE(game.bugList().at(0).toBool(), false);
    game.tap(0);  // now empty
    game.tap(1);  // never a bug
    game.tap(-1);
    game.tap(20);
    QCOMPARE(game.score(), 1);
    game.tap(2);
    QCOMPARE(game.score(), 2);
    // The next grid may put a bug back where one was tapped.
    clock_->advance(1100ms);
    QCOMPARE(game.bugList().at(0).toBool(), true);
    game.tap(0);
    QCOMPARE(game.score(), 3);
    seconds(14);
    QVERIFY(game.ended());
    game.tap(2);
    QCOMPARE(game.score(), 3);
  }

  void closingStopsEveryTimer() {
    BustBugState game(clock_);
    BoxState box(clock_);
    MindfulState mindful(clock_);
    seconds(2);
    game.close();
    box.close();
    mindful.close();
    seconds(3);
    QCOMPARE(game.secondsLeft(), 13);
    QCOMPARE(box.elapsed(), 2);
    QCOMPARE(mindful.secondsLeft(), 18);
    QCOMPARE(clock_->sleepers(), 0);
  }
};

QTEST_GUILESS_MAIN(TestRelaxTiming)

}  // namespace tst_relax_timing

#include "tst_relax_timing.moc"
