// The lesson player's logic against fake controllers and a fake clock: set-up with the start
// position, speed and mute carried from video to video, the nearly-done report once per video,
// the end that moves on after a second or closes after two with "videos_completed", skips and
// their toast, taps and double taps, keys, the controls' hiding, the failure view's retry, saving
// the moment in whole seconds, and the rules behind the texts and the scrub bar.
#include "app/core/theme/app_colors.h"
#include "app/core/utils/value_notifier.h"
#include "app/features/video/domain/video_player_opener.h"
#include "app/features/video/domain/video_rules.h"
#include "app/features/video/presentation/video_player_page.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/fake_player_controller.h"

#include <QtTest>

using namespace velmora;
using namespace std::chrono_literals;
using test::FakePlayerController;

namespace tst_video_player_page {

namespace {

struct RecordingHook {
  std::shared_ptr<ValueNotifier<QSet<QString>>> markers = std::make_shared<ValueNotifier<QSet<QString>>>();
  QList<std::pair<QString, int>> saved;
  int disposed = 0;
  VideoBookmarkHook hook() {
    return {markers, [this](const PlayerVideo& v, int seconds) { saved << std::pair(v.id, seconds); },
            [this] { ++disposed; }};
  }
};

QList<PlayerVideo> videos(int n) {
  QList<PlayerVideo> list;
  for (int i = 1; i <= n; ++i)
    list << PlayerVideo{QStringLiteral("v%1").arg(i), QStringLiteral("Lesson %1").arg(i),
                        QStringLiteral("https://media.test/v%1.mp4").arg(i)};
  return list;
}

}  // namespace

class TestVideoPlayerPage : public QObject {
  Q_OBJECT

  test::FakePageContext nav_;
  std::shared_ptr<test::FakeClock> clock_;
  QList<QPointer<FakePlayerController>> made_;
  RecordingHook hook_;
  QStringList nearlyDone_;

  std::unique_ptr<VideoPlayerPage> open(int count, int startIndex = 0, int startSeconds = 0) {
    VideoPlayerRequest request;
    request.videos = videos(count);
    request.startIndex = startIndex;
    request.startSeconds = startSeconds;
    request.bookmarks = hook_.hook();
    request.onNearlyDone = [this](const PlayerVideo& v) { nearlyDone_ << v.id; };
    return std::make_unique<VideoPlayerPage>(
        VideoPlayerPage::Deps{.pages = nav_,
                              .makeController = [this](const QUrl& url) -> std::unique_ptr<PlayerController> {
                                auto c = std::make_unique<FakePlayerController>(url);
                                made_ << c.get();
                                return c;
                              },
                              .clock = clock_},
        std::move(request));
  }
  FakePlayerController* last() { return made_.isEmpty() ? nullptr : made_.last().data(); }
  // Starts the current controller and lets the page finish its set-up.
  void ready(qint64 durationMs = 60'000) {
    last()->finishInit(true, durationMs);
    test::drainEvents();
  }
  // Plays the current video to its end, where the player stops.
  void playToTheEnd() { last()->reach(last()->current.durationMs, false); }

 private slots:
  void init() {
    nav_ = {};
    clock_ = std::make_shared<test::FakeClock>();
    made_.clear();
    hook_ = {};
    nearlyDone_.clear();
  }

  void rules_data() {
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    QTest::newRow("clock 0") << videoClock(0) << "00:00";
    QTest::newRow("clock 75 s") << videoClock(75'000) << "01:15";
    QTest::newRow("clock 75.9 s") << videoClock(75'900) << "01:15";
    QTest::newRow("clock 59:59") << videoClock(3'599'000) << "59:59";
    QTest::newRow("clock 1 h 2 min 5 s") << videoClock(3'725'000) << "01:02:05";
    QTest::newRow("speed 0.5") << speedLabel(0.5) << "0.5x";
    QTest::newRow("speed 0.75") << speedLabel(0.75) << "0.75x";
    QTest::newRow("speed 1") << speedLabel(1.0) << "1.0x";
    QTest::newRow("speed 2") << speedLabel(2.0) << "2.0x";
    QTest::newRow("toast ahead") << skipToast(10) << "+10 s";
    QTest::newRow("toast back") << skipToast(-10) << "-10 s";
  }
  void rules() {
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
  }

  // The player's text and icons are white, so its ground must stay dark whatever the palette:
  // the ink of the light palettes, the surface of the dark one, whose ink is light.
  void theGroundStaysDarkUnderWhiteText_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("inkIsGround");
    QTest::newRow("velmora") << 0 << true;
    QTest::newRow("lavender") << 1 << true;
    QTest::newRow("dark") << 2 << false;
  }
  void theGroundStaysDarkUnderWhiteText() {
    QFETCH(int, which);
    QFETCH(bool, inkIsGround);
    const AppPalette& palette = which == 0   ? AppPalette::velmora()
                                : which == 1 ? AppPalette::lavender()
                                             : AppPalette::dark();
    const QColor ground = playerGround(palette);
    QCOMPARE(ground, inkIsGround ? palette.blackPearl : palette.paper);
    const double contrast = 1.05 / (AppColors::luminance(ground) + 0.05);
    QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));

    // The page's ground follows a palette switch.
    const AppPalette& before = AppColors::palette();
    auto page = open(1);
    AppColors::setPalette(&palette == &AppPalette::dark() ? AppPalette::velmora() : AppPalette::dark());
    QSignalSpy changed(page.get(), &VideoPlayerPage::groundChanged);
    AppColors::setPalette(palette);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(page->ground(), ground);
    AppColors::setPalette(before);
  }

  void doubleTapZones_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("skip");
    QTest::newRow("10 %") << 90.0 << -10;
    QTest::newRow("just inside the left third") << 299.9 << -10;
    QTest::newRow("one third") << 300.0 << 0;
    QTest::newRow("50 %") << 450.0 << 0;
    QTest::newRow("two thirds") << 600.0 << 0;
    QTest::newRow("90 %") << 810.0 << 10;
  }
  void doubleTapZones() {
    QFETCH(double, x);
    QFETCH(int, skip);
    QCOMPARE(doubleTapSkip(x, 900), skip);
  }

  void scrubBarArithmetic_data() {
    QTest::addColumn<bool>("initialised");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<QList<BufferedRange>>("buffered");
    QTest::addColumn<bool>("dragging");
    QTest::addColumn<double>("played");
    QTest::addColumn<double>("bufferedFraction");
    const QList<BufferedRange> gaps{{0, 20'000}, {50'000, 120'000}, {30'000, 40'000}};
    QTest::newRow("not initialised") << false << qint64(200'000) << qint64(50'000) << gaps << false << 0.0 << 0.0;
    QTest::newRow("duration 0") << true << qint64(0) << qint64(0) << gaps << false << 0.0 << 0.0;
    QTest::newRow("furthest end, gaps included")
        << true << qint64(200'000) << qint64(50'000) << gaps << false << 0.25 << 0.6;
    QTest::newRow("nothing buffered") << true << qint64(200'000) << qint64(100'000) << QList<BufferedRange>{} << false
                                      << 0.5 << 0.0;
    QTest::newRow("a drag shows its own place")
        << true << qint64(200'000) << qint64(100'000) << gaps << true << 0.75 << 0.6;
  }
  void scrubBarArithmetic() {
    QFETCH(bool, initialised);
    QFETCH(qint64, duration);
    QFETCH(qint64, position);
    QFETCH(QList<BufferedRange>, buffered);
    QFETCH(bool, dragging);
    QFETCH(double, played);
    QFETCH(double, bufferedFraction);
    const PlayerValue v{
        .initialised = initialised, .positionMs = position, .durationMs = duration, .buffered = buffered};
    const ScrubFractions f = scrubFractions(v, dragging, 0.75);
    QCOMPARE(f.played, played);
    QCOMPARE(f.buffered, bufferedFraction);
    QCOMPARE(seekTargetAt(200'000, 0.75), qint64(150'000));
    QCOMPARE(seekTargetAt(200'000, 1.4), qint64(200'000));
    QCOMPARE(seekTargetAt(200'000, -0.2), qint64(0));
  }

  void startsAtItsPlaceAndCarriesSpeedAndMuteToTheNextVideo() {
    auto page = open(4, 2, 90);
    QCOMPARE(page->status(), VideoPlayerPage::Loading);
    QCOMPARE(last()->url, QUrl("https://media.test/v3.mp4"));
    ready(600'000);
    QCOMPARE(page->status(), VideoPlayerPage::Ready);
    QCOMPARE(last()->calls, (QStringList{"initialize", "play", "seek"}));
    QCOMPARE(last()->seeks, QList<qint64>{90'000});
    QCOMPARE(last()->speeds, QList<double>{1.0});
    QCOMPARE(last()->volumes, QList<double>{1.0});
    QCOMPARE(page->title(), QString("Lesson 3"));
    QCOMPARE(page->counter(), QString("3 / 4"));
    QCOMPARE(page->positionText(), QString("01:30"));
    QCOMPARE(page->durationText(), QString("10:00"));

    page->onSpeed(2.0);
    page->onToggleMute();
    QCOMPARE(page->speedText(), QString("2.0x"));
    QCOMPARE(last()->speeds.last(), 2.0);
    QCOMPARE(last()->volumes.last(), 0.0);

    QPointer<FakePlayerController> third = last();
    playToTheEnd();
    QVERIFY(page->ended());
    QCOMPARE(page->playIcon(), VideoPlayerPage::Replay);
    clock_->advance(999ms);
    QCOMPARE(made_.size(), 1);
    clock_->advance(1ms);
    // The fourth video from its start, at the speed and volume chosen; the third is gone.
    QCOMPARE(made_.size(), 2);
    QVERIFY(!third);
    QCOMPARE(page->index(), 3);
    QCOMPARE(page->counter(), QString("4 / 4"));
    QVERIFY(!page->ended());
    ready();
    QVERIFY(last()->seeks.isEmpty());
    QCOMPARE(last()->speeds, QList<double>{2.0});
    QCOMPARE(last()->volumes, QList<double>{0.0});
    QCOMPARE(page->speedText(), QString("2.0x"));
  }

  void theStartPlaceWaitsForTheFirstSuccessfulStart() {
    auto page = open(2, 0, 40);
    last()->finishInit(false);
    test::drainEvents();
    QCOMPARE(page->status(), VideoPlayerPage::Failed);
    page->onRetry();
    QCOMPARE(made_.size(), 2);
    QVERIFY(!made_.first());  // the failed controller is disposed of
    QCOMPARE(page->status(), VideoPlayerPage::Loading);
    ready();
    QCOMPARE(last()->seeks, QList<qint64>{40'000});

    // A start at zero never seeks.
    auto fromZero = open(1);
    ready();
    QVERIFY(last()->seeks.isEmpty());
  }

  void nearlyDoneIsReportedOncePerVideo() {
    auto page = open(2);
    ready(60'000);
    last()->reach(54'999, true);
    QVERIFY(nearlyDone_.isEmpty());
    last()->reach(55'000, true);
    last()->reach(56'000, true);
    last()->seekTo(10'000);
    last()->reach(57'000, true);
    QCOMPARE(nearlyDone_, QStringList{"v1"});
    playToTheEnd();
    clock_->advance(1s);
    // Shorter than five seconds: reported at its first tick after the start.
    ready(4'000);
    QCOMPARE(nearlyDone_, (QStringList{"v1", "v2"}));
  }

  void theLastVideoClosesThePlayerEvenAfterAReplay() {
    auto page = open(1);
    QCOMPARE(page->counter(), QString());
    ready(8'000);
    playToTheEnd();
    QVERIFY(page->controlsVisible());
    clock_->advance(1s);
    // A replay during the wait starts over from zero but does not stop the close.
    page->onTogglePlay();
    QCOMPARE(last()->seeks.last(), qint64(0));
    QVERIFY(last()->current.playing);
    QVERIFY(!page->ended());
    QVERIFY(nav_.popped.isEmpty());
    clock_->advance(1s);
    QCOMPARE(nav_.popped, QList<QVariant>{QVariant(QString("videos_completed"))});
    clock_->advance(5s);
    QCOMPARE(nav_.popped.size(), 1);
  }

  void skipsAreClampedAndToasted() {
    auto page = open(2);
    // Before the start the skip goes to zero and still shows its toast.
    page->onSkip(10);
    QCOMPARE(last()->seeks, QList<qint64>{0});
    QCOMPARE(page->toast(), QString("+10 s"));
    ready(60'000);
    last()->reach(3'000, true);
    page->onSkip(-10);
    QCOMPARE(last()->seeks.last(), qint64(0));
    QCOMPARE(page->toast(), QString("-10 s"));
    clock_->advance(500ms);
    page->onSkip(10);
    QCOMPARE(last()->seeks.last(), qint64(10'000));
    // Each skip starts the toast's 700 ms again.
    clock_->advance(500ms);
    QCOMPARE(page->toast(), QString("+10 s"));
    clock_->advance(200ms);
    QCOMPARE(page->toast(), QString());

    // Ahead within the last ten seconds while paused: the end, and the next video follows.
    page->onTogglePlay();
    QVERIFY(!last()->current.playing);
    last()->reach(55'000, false);
    page->onSkip(10);
    QCOMPARE(last()->seeks.last(), qint64(60'000));
    QVERIFY(page->ended());
    clock_->advance(1s);
    QCOMPARE(page->index(), 1);
  }

  void tapsAndKeys() {
    auto page = open(2);
    ready();
    QVERIFY(page->controlsVisible());
    QCOMPARE(page->playIcon(), VideoPlayerPage::Pause);

    // Double taps: left third back, middle third play/pause, right third ahead.
    last()->reach(30'000, true);
    page->onDoubleTap(90, 900);
    QCOMPARE(last()->seeks.last(), qint64(20'000));
    page->onDoubleTap(810, 900);
    QCOMPARE(last()->seeks.last(), qint64(30'000));
    page->onDoubleTap(300, 900);
    QVERIFY(!last()->current.playing);
    QCOMPARE(page->playIcon(), VideoPlayerPage::Play);

    // Keys without modifiers only; a held key repeats its skip.
    QVERIFY(page->onKey(Qt::Key_Space, Qt::NoModifier));
    QVERIFY(last()->current.playing);
    for (int i = 0; i < 2; ++i) QVERIFY(page->onKey(Qt::Key_Right, Qt::NoModifier));
    QCOMPARE(last()->seeks.last(), qint64(50'000));
    QVERIFY(page->onKey(Qt::Key_Left, Qt::KeypadModifier));
    QCOMPARE(last()->seeks.last(), qint64(40'000));
    const qsizetype seeks = last()->seeks.size();
    QVERIFY(!page->onKey(Qt::Key_Right, Qt::ShiftModifier));
    QVERIFY(!page->onKey(Qt::Key_Left, Qt::ControlModifier));
    QVERIFY(!page->onKey(Qt::Key_Space, Qt::AltModifier));
    QVERIFY(!page->onKey(Qt::Key_Up, Qt::NoModifier));
    QCOMPARE(last()->seeks.size(), seeks);
    QVERIFY(last()->current.playing);
  }

  void theControlsHideOnlyWhilePlaying() {
    auto page = open(1);
    ready();
    clock_->advance(3s);
    QVERIFY(!page->controlsVisible());
    // A tap shows them; three seconds of play hide them again.
    page->onTap();
    QVERIFY(page->controlsVisible());
    clock_->advance(2s);
    page->onTap();
    QVERIFY(!page->controlsVisible());
    page->onTap();
    clock_->advance(3s);
    QVERIFY(!page->controlsVisible());

    // Pausing shows them and they stay.
    page->onTogglePlay();
    QVERIFY(page->controlsVisible());
    clock_->advance(10s);
    QVERIFY(page->controlsVisible());
    // Playing again hides them after 3 s, counted from the play.
    page->onTogglePlay();
    clock_->advance(2s);
    QVERIFY(page->controlsVisible());
    clock_->advance(1s);
    QVERIFY(!page->controlsVisible());
  }

  void savesTheMomentInWholeSecondsAndFollowsTheMarkers() {
    auto page = open(2);
    ready(4'000'000);
    QVERIFY(!page->bookmarked());
    last()->reach(3'725'900, true);
    page->onSaveMoment();
    QCOMPARE(hook_.saved, (QList<std::pair<QString, int>>{{"v1", 3725}}));
    QSignalSpy changed(page.get(), &VideoPlayerPage::bookmarkedChanged);
    hook_.markers->setValue({"v1"});
    QCOMPARE(changed.count(), 1);
    QVERIFY(page->bookmarked());
    QCOMPARE(hook_.disposed, 0);
    QPointer<FakePlayerController> controller = last();
    page.reset();
    QCOMPARE(hook_.disposed, 1);
    QVERIFY(!controller);
  }

  void closing() {
    auto page = open(2);
    ready();
    page->onClose();
    QCOMPARE(nav_.popped, QList<QVariant>{QVariant()});
    // An end already under way does nothing once the page has gone.
    playToTheEnd();
    page.reset();
    clock_->advance(2s);
    QCOMPARE(made_.size(), 1);
    QCOMPARE(nav_.popped.size(), 1);

    // The failure view's Close.
    auto failed = open(1);
    last()->finishInit(false);
    test::drainEvents();
    failed->onClose();
    QCOMPARE(nav_.popped.size(), 2);
    QVERIFY(!nav_.popped.last().isValid());
  }

  void theOpenerPushesThePlayerWithItsRequest() {
    VideoPlayerLauncher launcher;
    nav_.pushResult = QString("videos_completed");
    VideoPlayerRequest request;
    request.videos = videos(2);
    request.startIndex = 1;
    QVariant result;
    bool done = false;
    auto opening = [&]() -> QCoro::Task<void> {
      result = co_await launcher.openVideoPlayer(nav_, request);
      done = true;
    };
    opening();
    QTRY_VERIFY(done);
    QCOMPARE(nav_.pushed, QStringList{"/video-player"});
    QCOMPARE(nav_.pushedExtras.first().value<VideoPlayerRequest>().videos, request.videos);
    QCOMPARE(result.toString(), QString("videos_completed"));
  }
};

QTEST_GUILESS_MAIN(TestVideoPlayerPage)

}  // namespace tst_video_player_page

#include "tst_video_player_page.moc"
