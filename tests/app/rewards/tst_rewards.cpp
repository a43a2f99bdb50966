// Mudra rewards: reading them, the bus, the overlay's queue and the celebration's timeline.
#include "app/core/rewards/mudra_reward.h"
#include "app/core/rewards/reward_overlay.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

using namespace velmora;
using nlohmann::ordered_json;

// Follows a reward from JSON to pixels: a list is parsed, announced on a bus, queued by the
// overlay's state and celebrated on a timeline with painted sparkles. Each test builds its own
// objects, so the tests can run alone or in any order. The bus delivers through the event loop, so
// its tests poll for the result; the timeline and the sparkles are handed a time directly and are
// checked without waiting.
Q_DECLARE_METATYPE(QList<MudraReward>)

class TestRewards : public QObject {
  Q_OBJECT

 private slots:
  void listFrom_data() {
    QTest::addColumn<QString>("json");
    QTest::addColumn<QList<MudraReward>>("rewards");
    QTest::newRow("null") << "null" << QList<MudraReward>{};
    QTest::newRow("empty") << "[]" << QList<MudraReward>{};
    // Halves round away from zero, so 2.5 becomes 3 here and -2.5 becomes -3 below, where rounding
    // halves upwards would give -2.
    QTest::newRow("half rounds up") << R"([{"amount": 2.5, "reason": "Opened notes"}])"
                                    << QList<MudraReward>{{3, "Opened notes"}};
    QTest::newRow("whole double") << R"([{"amount": 7.0, "reason": "Quiz"}])" << QList<MudraReward>{{7, "Quiz"}};
    QTest::newRow("negative half away from zero")
        << R"([{"amount": -2.5, "reason": "x"}])" << QList<MudraReward>{{-3, "x"}};
    // The number 42 is a usable reason and is read as the text "42"; an amount gets no such
    // leniency, as the refused rows below show.
    QTest::newRow("order kept, reason as text") << R"([{"amount": 10, "reason": "A"}, {"amount": 15, "reason": 42}])"
                                                << QList<MudraReward>{{10, "A"}, {15, "42"}};
  }

  void listFrom() {
    QFETCH(QString, json);
    QFETCH(QList<MudraReward>, rewards);
    QCOMPARE(MudraReward::listFrom(ordered_json::parse(json.toStdString())), rewards);
  }

  void listFromRefusesMalformedLists_data() {
    QTest::addColumn<QString>("json");
    QTest::newRow("object instead of array") << R"({"amount": 1})";
    QTest::newRow("text element") << R"(["ten"])";
    QTest::newRow("text amount") << R"([{"amount": "5", "reason": "x"}])";
    // A missing amount has to surface as type_error as well; the library's at() would throw
    // out_of_range for an absent key and fail this row.
    QTest::newRow("missing amount") << R"([{"reason": "x"}])";
    // One bad element fails the whole call, so the caller gets no partial list.
    QTest::newRow("one bad element among good") << R"([{"amount": 1}, 2])";
  }

  void listFromRefusesMalformedLists() {
    QFETCH(QString, json);
    QVERIFY_THROWS_EXCEPTION(ordered_json::type_error, MudraReward::listFrom(ordered_json::parse(json.toStdString())));
  }

  void busDeliversLaterAndDropsEmptyLists() {
    RewardBus bus;
    QSignalSpy spy(&bus, &RewardBus::announced);
    bus.announce({});
    bus.announce({{5, "x"}});
    QCOMPARE(spy.count(), 0);  // not while the announcing code runs
    QTRY_COMPARE(spy.count(), 1);
    // Runs the loop once more, so that a late delivery of the empty list would show up as a second
    // signal.
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 1);
  }

  void overlayShowsOneListAtATime() {
    RewardBus bus;
    RewardOverlayState host(bus, nullptr);
    QVERIFY(!host.active());
    bus.announce({{10, "first"}});
    bus.announce({{1, "second"}});
    bus.announce({});
    // Waits until both lists have arrived: the first has moved on to the screen, the second is the
    // one waiting, and the empty one adds nothing to the count.
    QTRY_COMPARE(host.waiting(), 1);
    QCOMPARE(host.showingRewards(), (QList<MudraReward>{{10, "first"}}));
    const int firstKey = host.showingKey();
    host.next();  // "Continue"
    QCOMPARE(host.showingRewards(), (QList<MudraReward>{{1, "second"}}));
    QVERIFY(host.showingKey() != firstKey);
    // With nothing left in the queue, this ends the celebration and clears what was showing.
    host.next();
    QVERIFY(!host.active());
    QVERIFY(host.showing().isEmpty());
    // The same list announced twice is still two celebrations.
    host.enqueue({{2, "again"}});
    const int key = host.showingKey();
    // Arrives while an equal list is showing, so it has to wait its turn. Comparing contents could
    // not tell the two apart; the changed key does.
    host.enqueue({{2, "again"}});
    host.next();
    QVERIFY(host.active());
    QVERIFY(host.showingKey() != key);
  }

  void continueIsLiveFromTheButtonMidpoint_data() {
    QTest::addColumn<int>("ms");
    QTest::addColumn<bool>("live");
    QTest::newRow("start") << 0 << false;
    // This row and the next bracket the moment the button passes one half: timelineValues finds
    // about 0.24 at 1900 ms and about 0.7 at 2100 ms.
    QTest::newRow("1.9 s") << 1900 << false;
    QTest::newRow("2.1 s") << 2100 << true;
    QTest::newRow("rests at the end") << 5000 << true;
  }

  void continueIsLiveFromTheButtonMidpoint() {
    QFETCH(int, ms);
    QFETCH(bool, live);
    RewardTimeline timeline;
    QSignalSpy done(&timeline, &RewardTimeline::done);
    timeline.setElapsed(ms);
    // A tap that comes too early returns false and emits nothing, so done can't fire before the
    // button is live.
    QCOMPARE(timeline.tapContinue(), live);
    QCOMPARE(done.count(), live ? 1 : 0);
  }

  void timelineValues() {
    RewardTimeline timeline;
    // The total is the sum of the amounts, 10 + 15, which the counter has to reach as "+25" at
    // 2600 ms.
    timeline.setTotal(RewardTimeline::totalOf(QList<MudraReward>{{10, "a"}, {15, "b"}}));
    QCOMPARE(timeline.countText(), QString("+0"));
    timeline.setElapsed(1900);
    QVERIFY(qAbs(timeline.button() - 0.24) < 0.02);
    timeline.setElapsed(2100);
    QVERIFY(qAbs(timeline.button() - 0.7) < 0.03);
    timeline.setElapsed(1170);  // pop and fade meet here
    QCOMPARE(timeline.pop(), 1.0);
    // The fuzzy comparison is relative, so against 0.0 it is in effect exact: the fade must not
    // have begun at all.
    QCOMPARE(timeline.fade(), 0.0);
    // Steps back from 1170 ms, so the values must follow from the elapsed time alone and not from
    // the frames before.
    timeline.setElapsed(234);
    QVERIFY(timeline.pop() > 1.2);                  // the elastic overshoot
    QCOMPARE(timeline.countText(), QString("+0"));  // the count starts at 0.52 s
    timeline.setElapsed(2600);
    QCOMPARE(timeline.countText(), QString("+25"));
    QCOMPARE(timeline.fade(), 1.0);
    QCOMPARE(timeline.button(), 1.0);
  }

  void easingCurves() {
    QCOMPARE(curves::easeOutCubic(0), 0.0);
    QCOMPARE(curves::easeOutCubic(1), 1.0);
    QVERIFY(qAbs(curves::easeOutCubic(0.5) - 0.875) < 0.02);  // close to 1 − (1 − t)³
    QVERIFY(qAbs(curves::easeOut(0.5) - 0.685) < 0.01);
    // Positions outside the interval are held at its ends. Plain scaling would give (0.1 - 0.2) /
    // 0.55, about -0.18, here and (0.9 - 0.2) / 0.55, about 1.27, on the next line.
    QCOMPARE(curves::interval(0.2, 0.75, 0.1), 0.0);
    QCOMPARE(curves::interval(0.2, 0.75, 0.9), 1.0);
  }

  void sparklesRepeatFromFrameToFrame() {
    SparkleField field;
    field.setSize(QSizeF(300, 300));
    field.setColors({Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::yellow});
    const auto render = [&field](qreal t) {
      field.setT(t);
      QImage img(300, 300, QImage::Format_ARGB32_Premultiplied);
      // A new QImage has uninitialised pixels; without this fill the whole-image comparisons below
      // would depend on leftover memory.
      img.fill(Qt::transparent);
      QPainter p(&img);
      field.paint(&p);
      return img;
    };
    const QImage none = render(0.05);  // before any particle starts
    QImage empty(300, 300, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::transparent);
    QCOMPARE(none, empty);
    const QImage a = render(0.4);
    QVERIFY(a != empty);
    // Painting the same moment twice must give identical pixels, so the particles may not draw on
    // randomness that moves on between frames.
    QCOMPARE(render(0.4), a);
    QCOMPARE(render(1.0), empty);  // every particle has faded out
  }
};

QTEST_MAIN(TestRewards)
#include "tst_rewards.moc"
