// The package view kit's clock text and the opening countdown, timed by a fake clock.
#include "app/core/strings/app_strings.h"
#include "app/features/packages/presentation/opening_countdown.h"
#include "tests/fakes/fake_clock.h"

#include <QSignalSpy>
#include <QtTest>

using namespace velmora;
using namespace std::chrono_literals;

namespace {

// A wall clock that moves with the fake clock.
struct Clocks {
  // Declared first because members are built in order: clock's initializer copies ticks and its
  // lambda reads start.
  std::shared_ptr<test::FakeClock> ticks = std::make_shared<test::FakeClock>();
  QDateTime start = QDateTime(QDate(2026, 12, 16), QTime(9, 0));
  // The lambda holds this, so a Clocks must stay where it was built; a copy would read the
  // original's time. The second taken off lines the wall clock up with start, so a moment at start
  // + 3 s shows 00:00:03 before any advance.
  CountdownClock clock{ticks, [this] {
                         return start.addMSecs(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                   ticks->now() - std::chrono::microseconds(1'000'000))
                                                   .count());
                       }};
  void advance(std::chrono::milliseconds by) { ticks->advance(by); }
};

}  // namespace

class TestPackagesKit : public QObject {
  Q_OBJECT

 private slots:
  // Part seconds round up, so 59.001 s counts as 60 s and shows 00:01:00. Hours don't roll over
  // into days: 25 h stays 25, and 100 h widens the field to three digits.
  void clockText_data() {
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("1 ms") << qint64(1) << "00:00:01";
    QTest::newRow("59.001 s") << qint64(59'001) << "00:01:00";
    QTest::newRow("3661 s") << qint64(3'661'000) << "01:01:01";
    QTest::newRow("25 h") << qint64(25) * 3'600'000 << "25:00:00";
    QTest::newRow("36 h") << qint64(36) * 3'600'000 << "36:00:00";
    QTest::newRow("100 h") << qint64(100) * 3'600'000 << "100:00:00";
  }
  void clockText() {
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    // The namespace is needed: inside the class the slot's own name hides the free function.
    QCOMPARE(velmora::clockText(std::chrono::milliseconds(ms)), text);
  }

  void countsDownEachSecondThenOpensOnce() {
    Clocks c;
    OpeningCountdown countdown;
    countdown.setClock(&c.clock);
    countdown.setOpensAt(c.start.addSecs(3));
    QSignalSpy opened(&countdown, &OpeningCountdown::opened);
    // No QML engine builds the object here, so the test makes this call itself, after the clock
    // and the moment are set.
    countdown.componentComplete();
    QCOMPARE(countdown.text(), "Opens in 00:00:03");
    QVERIFY(countdown.ticking());
    c.advance(1s);
    QCOMPARE(countdown.text(), "Opens in 00:00:02");
    c.advance(1s);
    QCOMPARE(countdown.text(), "Opens in 00:00:01");
    QCOMPARE(opened.count(), 0);
    c.advance(1s);
    QCOMPARE(countdown.text(), AppStrings::packNotOpenYet());
    QCOMPARE(opened.count(), 1);
    QVERIFY(!countdown.ticking());
    // Time running on past the moment must not emit opened again.
    c.advance(5s);
    QCOMPARE(opened.count(), 1);
  }

  void withoutAMomentOrAfterItNothingTicks() {
    Clocks c;
    OpeningCountdown none;
    none.setClock(&c.clock);
    QSignalSpy noneOpened(&none, &OpeningCountdown::opened);
    none.componentComplete();
    QCOMPARE(none.text(), "Awaiting exam date");
    QVERIFY(!none.ticking());

    OpeningCountdown passed;
    passed.setClock(&c.clock);
    // One second before start, so the moment is already past when the countdown begins. It shows
    // the closing text without emitting opened, which is kept for a moment reached while counting.
    passed.setOpensAt(c.start.addSecs(-1));
    QSignalSpy passedOpened(&passed, &OpeningCountdown::opened);
    passed.componentComplete();
    QCOMPARE(passed.text(), "Not open yet");
    QVERIFY(!passed.ticking());
    c.advance(3s);
    QCOMPARE(noneOpened.count() + passedOpened.count(), 0);
  }

  void aNewMomentRestartsWithOneTimer() {
    Clocks c;
    OpeningCountdown countdown;
    countdown.setClock(&c.clock);
    countdown.setOpensAt(c.start.addSecs(2));
    countdown.componentComplete();
    QSignalSpy opened(&countdown, &OpeningCountdown::opened);
    QSignalSpy text(&countdown, &OpeningCountdown::textChanged);
    countdown.setOpensAt(c.start.addSecs(36 * 3600));
    QCOMPARE(countdown.text(), "Opens in 36:00:00");
    // Drops the changes made by setOpensAt, so the next count covers the tick alone.
    text.clear();
    c.advance(1s);
    // One tick from the one timer left running.
    QCOMPARE(text.count(), 1);
    // Three seconds in all, past the first moment at 2 s. A timer left from it would emit opened
    // here.
    c.advance(2s);
    QCOMPARE(opened.count(), 0);
    QCOMPARE(countdown.text(), "Opens in 35:59:57");
  }

  void goingAwayStopsWithoutOpening() {
    Clocks c;
    // On the heap so it can be destroyed while the clock lives on with a tick still pending.
    auto* countdown = new OpeningCountdown;
    countdown->setClock(&c.clock);
    countdown->setOpensAt(c.start.addSecs(1));
    countdown->componentComplete();
    delete countdown;
    c.advance(2s);  // the waiting tick wakes and ends quietly
    QCOMPARE(c.ticks->sleepers(), 0);
  }
};

QTEST_GUILESS_MAIN(TestPackagesKit)
#include "tst_packages_kit.moc"
