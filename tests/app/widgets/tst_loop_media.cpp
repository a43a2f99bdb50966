// The loop media views' logic: the breathing script, the intro video's tail loop, failures.
#include "app/core/widgets/breathing_player.h"
#include "app/core/widgets/intro_loop_player.h"
#include "app/core/widgets/loop_sound_player.h"

#include <QSignalSpy>
#include <QtTest>

using namespace velmora;

namespace tst_loop_media {

// Checks the loop players without any real media. The timing rules are tested by calling
// breathingInAt and introLoopJump with chosen positions, and onTick is fed by hand, so no test
// waits for a clock. The failure tests give the players sources that are missing; as no QML engine
// creates them, they call componentComplete themselves after setting the source.
class TestLoopMedia : public QObject {
  Q_OBJECT

 private slots:
  void breathingInAt_data() {
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<bool>("in");
    QTest::newRow("0 s") << qint64(0) << true;
    QTest::newRow("2.199 s") << qint64(2199) << true;
    // The boundary belongs to the new phase: 2199 is still in, 2200 already out.
    QTest::newRow("2.2 s") << qint64(2200) << false;
    QTest::newRow("4.4 s") << qint64(4400) << true;
    QTest::newRow("5.8 s") << qint64(5800) << false;
    QTest::newRow("9.8 s") << qint64(9800) << true;
    QTest::newRow("10.5 s, next cycle") << qint64(10500) << true;
    // With a cycle of 10 s this is 2.3 s into the fourth one, just past the first change to out.
    QTest::newRow("32.3 s") << qint64(32300) << false;
  }

  void breathingInAt() {
    QFETCH(qint64, ms);
    QFETCH(bool, in);
    QCOMPARE(BreathingPlayer::breathingInAt(ms), in);
  }

  void breathingReportsOnlyChanges() {
    BreathingPlayer player;
    QSignalSpy spy(&player, &BreathingPlayer::phase);
    // The ticks at 0 and 1000 report nothing, since the player starts out as breathing in.
    for (const qint64 ms : {0, 1000, 2300, 2400, 4500, 9900, 10100, 12300}) player.onTick(ms);
    // Out at 2.3 s, in at 4.5 s, nothing across the wrap from 9.9 s to 0.1 s, out at 12.3 s.
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy[0][0].toBool(), false);
    QCOMPARE(spy[1][0].toBool(), true);
    QCOMPARE(spy[2][0].toBool(), false);
  }

  void introLoopJumpsBeforeTheEnd_data() {
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("jump");  // -1 for none
    QTest::newRow("first run") << qint64(3000) << qint64(-1);
    QTest::newRow("just before 60 ms from the end") << qint64(5939) << qint64(-1);
    // The duration is 6000, so the jump is due from 6000 - 60 = 5940 and leads back to 4040.
    QTest::newRow("60 ms from the end") << qint64(5940) << qint64(4040);
    // A tick that comes late must still jump.
    QTest::newRow("past the end") << qint64(6100) << qint64(4040);
  }

  void introLoopJumpsBeforeTheEnd() {
    QFETCH(qint64, position);
    QFETCH(qint64, jump);
    QCOMPARE(introLoopJump(position, 6000, 4040).value_or(-1), jump);
    QVERIFY(!introLoopJump(position, 0, 4040));  // duration not known yet
  }

  void missingVideosFail() {
    IntroLoopPlayer intro;
    intro.setSource(QUrl("qrc:/assets/video/missing.mp4"));
    intro.componentComplete();
    QTRY_VERIFY(intro.failed());
    QVERIFY(!intro.ready());

    BreathingPlayer breathing;
    // Attached before the source is set, so that a phase sent during loading would be counted too.
    QSignalSpy phases(&breathing, &BreathingPlayer::phase);
    breathing.setSource(QUrl("qrc:/assets/video/missing.mp4"));
    breathing.componentComplete();
    QTRY_VERIFY(breathing.failed());
    QCOMPARE(phases.count(), 0);
  }

  void soundFailuresAreSilent() {
    auto* sound = new LoopSoundPlayer;
    sound->setSource(QUrl("qrc:/assets/audio/missing.m4a"));
    sound->setVolume(0.6);
    sound->componentComplete();
    QTRY_VERIFY(sound->failed());
    QVERIFY(!sound->playing());
    delete sound;  // also while it may still be starting
  }
};

QTEST_MAIN(TestLoopMedia)

}  // namespace tst_loop_media

#include "tst_loop_media.moc"
