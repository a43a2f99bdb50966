// The lesson player's screen in QML over its real page: the loading spinner, the controls over the
// picture (title, counter, clock texts, play and pause by button and key, skips with their toast,
// the speed menu, mute, keyboard stops with their names and focus rings), their fading out while
// playing, the failure view; the scrub bar's taps and drags; and the real QtMultimedia controller
// playing a generated clip from a local HTTP server, alone and into the screen until the screen
// and the page go. Any QML warning fails the test.
#include "app/core/security/address_rule.h"
#include "app/features/video/data/media_player_controller.h"
#include "app/features/video/presentation/video_player_page.h"
#include "app/features/video/presentation/video_scrub_bar.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_http_server.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/fake_player_controller.h"
#include "tests/fakes/glib_log_recorder.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace velmora;
using namespace std::chrono_literals;
using test::FakeHttpServer;
using test::FakePlayerController;
using test::findItem;

namespace tst_video_player_view {

class TestVideoPlayerView : public QObject {
  Q_OBJECT

  test::FakePageContext nav_;
  std::shared_ptr<test::FakeClock> clock_;
  test::ScreenHost host_;
  std::unique_ptr<VideoPlayerPage> page_;
  QList<QPointer<FakePlayerController>> made_;

  QPoint centre(QQuickItem* at) { return at->mapToScene({at->width() / 2, at->height() / 2}).toPoint(); }
  void click(QQuickItem* at) { QTest::mouseClick(host_.window(), Qt::LeftButton, {}, centre(at)); }
  FakePlayerController* last() { return made_.last().data(); }

  void show(QSize size, int videoCount) {
    VideoPlayerRequest request;
    for (int i = 1; i <= videoCount; ++i)
      request.videos << PlayerVideo{QString("v%1").arg(i), QString("Stacks and queues, part %1").arg(i),
                                    QString("https://media.test/%1.mp4").arg(i)};
    page_ = std::make_unique<VideoPlayerPage>(
        VideoPlayerPage::Deps{.pages = nav_,
                              .makeController = [this](const QUrl& url) -> std::unique_ptr<PlayerController> {
                                auto c = std::make_unique<FakePlayerController>(url);
                                made_ << c.get();
                                return c;
                              },
                              .clock = clock_},
        std::move(request));
    host_.show("Velmora.Video", "VideoPlayerScreen", size, page_.get(), {.waitForFirstFrame = false});
    host_.window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(host_.window()));
  }

 private slots:
  void initTestCase() { test::prepareViewTest(); }
  void init() {
    nav_ = {};
    clock_ = std::make_shared<test::FakeClock>();
    made_.clear();
  }
  void cleanup() {
    host_.close();
    page_.reset();
  }

  void controlsButtonsAndKeys() {
    test::WarningGuard guard;
    show({1280, 720}, 3);
    QVERIFY(host_.item("videoLoading")->isVisible());
    QVERIFY(!host_.item("videoControls")->isVisible());
    // The screen gave the controller its surface.
    QCOMPARE(last()->surface, static_cast<QObject*>(host_.item("videoSurface")));
    last()->finishInit(true, 3'725'000);
    QTRY_VERIFY(host_.item("videoControls")->isVisible());
    QVERIFY(!host_.item("videoLoading")->isVisible());
    QCOMPARE(host_.item("playerTitle")->property("text").toString(), QString("Stacks and queues, part 1"));
    QCOMPARE(host_.item("playerCounter")->property("text").toString(), QString("1 / 3"));
    QCOMPARE(host_.item("videoDuration")->property("text").toString(), QString("01:02:05"));
    QCOMPARE(host_.item("videoPosition")->property("text").toString(), QString("00:00"));
    QCOMPARE(host_.item("speedLabel")->property("text").toString(), QString("1.0x"));
    // The picture keeps the video's ratio, centred.
    QCOMPARE(host_.item("videoSurface")->height(), 720.0);
    QCOMPARE(host_.item("videoSurface")->width(), 1280.0);

    // The play button pauses; Space plays again; the arrows skip with a toast.
    QCOMPARE(test::accessibleName(host_.item("videoPlay")), QString("Pause"));
    click(host_.item("videoPlay"));
    QVERIFY(!last()->current.playing);
    QCOMPARE(test::accessibleName(host_.item("videoPlay")), QString("Play"));
    host_.root()->forceActiveFocus();
    QTest::keyClick(host_.window(), Qt::Key_Space);
    QVERIFY(last()->current.playing);
    last()->reach(100'000, true);
    QTRY_COMPARE(host_.item("videoPosition")->property("text").toString(), QString("01:40"));
    QTest::keyClick(host_.window(), Qt::Key_Left);
    QCOMPARE(last()->seeks.last(), qint64(90'000));
    QTRY_VERIFY(host_.item("videoToast")->isVisible());
    QTest::keyClick(host_.window(), Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(last()->seeks.last(), qint64(90'000));
    clock_->advance(700ms);
    QTRY_VERIFY(!host_.item("videoToast")->isVisible());

    // Mute and the speed menu.
    click(host_.item("videoMute"));
    QVERIFY(page_->muted());
    QCOMPARE(test::accessibleName(host_.item("videoMute")), QString("Unmute"));
    // The speed menu is made when it first opens.
    QVERIFY(!host_.root()->findChild<QObject*>("speedMenu"));
    click(host_.item("videoSpeed"));
    QVERIFY(host_.root()->findChild<QObject*>("speedMenu"));
    QTRY_VERIFY(findItem(host_.window()->contentItem(), "speed_2.0x"));
    QQuickItem* fastest = findItem(host_.window()->contentItem(), "speed_2.0x");
    QTRY_VERIFY(fastest->isVisible() && fastest->height() == 48);
    click(fastest);
    QCOMPARE(page_->speed(), 2.0);
    QCOMPARE(last()->speeds.last(), 2.0);
    QTRY_COMPARE(host_.item("speedLabel")->property("text").toString(), QString("2.0x"));

    // Every control is a keyboard stop with a name and a focus ring.
    host_.root()->forceActiveFocus();
    QStringList names;
    for (int i = 0; i < 8; ++i) {
      QTest::keyClick(host_.window(), Qt::Key_Tab);
      QQuickItem* focused = host_.window()->activeFocusItem();
      QVERIFY(focused);
      QVERIFY2(test::showsFocus(focused), qPrintable(focused->objectName()));
      names << test::accessibleName(focused);
    }
    QCOMPARE(names, (QStringList{"Close", "Save this moment", "Back 10 seconds", "Pause", "Ahead 10 seconds",
                                 "Video position", "Playback speed, 2.0x", "Unmute"}));
    // Opened from the keyboard, the speed menu starts on the current speed; the arrows move the
    // focus, shown by its ring, and leave the choice where it is.
    QTest::keyClick(host_.window(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(host_.window(), Qt::Key_Return);
    QTRY_COMPARE(host_.window()->activeFocusItem(), findItem(host_.window()->contentItem(), "speed_2.0x"));
    QVERIFY(test::showsFocus(host_.window()->activeFocusItem()));
    QTest::keyClick(host_.window(), Qt::Key_Up);
    QQuickItem* slower = findItem(host_.window()->contentItem(), "speed_1.5x");
    QTRY_COMPARE(host_.window()->activeFocusItem(), slower);
    QVERIFY(test::showsFocus(slower));
    QVERIFY(!test::showsFocus(findItem(host_.window()->contentItem(), "speed_2.0x")));
    QCOMPARE(page_->speed(), 2.0);
    QTest::keyClick(host_.window(), Qt::Key_Escape);
    QTRY_COMPARE(host_.window()->activeFocusItem(), host_.item("videoSpeed"));
    // The seek bar's arrows skip as the page's do.
    QTest::keyClick(host_.window(), Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(test::showsFocus(host_.item("videoScrubBar")));
    QTest::keyClick(host_.window(), Qt::Key_Right);
    QCOMPARE(last()->seeks.last(), qint64(100'000));
    QTest::keyClick(host_.window(), Qt::Key_Left);
    QCOMPARE(last()->seeks.last(), qint64(90'000));
    // Enter on the focused ahead button skips; the page's arrows still reach the page from there.
    QTest::keyClick(host_.window(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(host_.window(), Qt::Key_Return);
    QCOMPARE(last()->seeks.last(), qint64(100'000));
    QTest::keyClick(host_.window(), Qt::Key_Left);
    QCOMPARE(last()->seeks.last(), qint64(90'000));

    // Three seconds of play fade the controls out; they then take no taps, and a tap on the
    // picture brings them back.
    clock_->advance(3s);
    QVERIFY(!page_->controlsVisible());
    QTRY_VERIFY(!host_.item("videoControls")->isVisible());
    QTest::mouseClick(host_.window(), Qt::LeftButton, {}, {640, 360});
    QTRY_VERIFY(page_->controlsVisible());
    QTRY_COMPARE(host_.item("videoControls")->opacity(), 1.0);
    // A double tap in the right third skips ahead.
    QTest::mouseDClick(host_.window(), Qt::LeftButton, {}, {1200, 360});
    QCOMPARE(last()->seeks.last(), qint64(100'000));

    click(host_.item("videoClose"));
    QCOMPARE(nav_.popped.size(), 1);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void failureViewNarrow() {
    test::WarningGuard guard;
    show({480, 600}, 1);
    last()->finishInit(false);
    QTRY_VERIFY(host_.item("videoFailed")->isVisible());
    QVERIFY(!host_.item("playerCounter")->isVisible());
    QVERIFY(!host_.item("videoLoading")->isVisible());
    click(host_.item("videoRetry"));
    QCOMPARE(made_.size(), 2);
    QTRY_VERIFY(host_.item("videoLoading")->isVisible());
    last()->finishInit(false);
    QTRY_VERIFY(host_.item("videoFailed")->isVisible());
    // Close with the keyboard.
    host_.root()->forceActiveFocus();
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QCOMPARE(host_.window()->activeFocusItem(), host_.item("videoFailedClose"));
    QVERIFY(test::showsFocus(host_.item("videoFailedClose")));
    QTest::keyClick(host_.window(), Qt::Key_Space);
    QCOMPARE(nav_.popped, QList<QVariant>{QVariant()});
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void scrubBarTapsAndDrags() {
    test::WarningGuard guard;
    QQuickWindow window;
    window.resize(440, 60);
    auto* bar = new VideoScrubBar(window.contentItem());
    bar->setPosition({20, 10});
    bar->setSize({400, 23});
    bar->setTopInset(5);
    FakePlayerController controller(QUrl("https://media.test/a.mp4"));
    bar->setController(&controller);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto at = [&](double fraction) { return QPoint(20 + int(400 * fraction), 20); };

    // Not ready: an empty track with the thumb at the start, and no seeks.
    QTest::mouseClick(&window, Qt::LeftButton, {}, at(0.5));
    QVERIFY(controller.seeks.isEmpty());
    QCOMPARE(bar->played(), 0.0);
    QCOMPARE(bar->implicitHeight(), 23.0);

    controller.finishInit(true, 200'000);
    controller.reach(20'000, true);
    QCOMPARE(bar->played(), 0.1);
    // A tap at three quarters seeks to 150 s as the pointer goes down, and only then.
    QTest::mousePress(&window, Qt::LeftButton, {}, at(0.75));
    QCOMPARE(controller.seeks, QList<qint64>{150'000});
    QTest::mouseRelease(&window, Qt::LeftButton, {}, at(0.75));
    QCOMPARE(controller.seeks, QList<qint64>{150'000});

    // A drag seeks where it starts, then moves only the thumb, ignores the position meanwhile,
    // and seeks once on release.
    controller.seeks.clear();
    QTest::mousePress(&window, Qt::LeftButton, {}, at(0.2));
    QCOMPARE(controller.seeks, QList<qint64>{40'000});
    for (const double f : {0.3, 0.5, 0.75}) QTest::mouseMove(&window, at(f));
    QVERIFY(bar->dragging());
    QCOMPARE(bar->played(), 0.75);
    controller.reach(30'000, true);
    QCOMPARE(bar->played(), 0.75);
    QCOMPARE(controller.seeks, QList<qint64>{40'000});
    QTest::mouseRelease(&window, Qt::LeftButton, {}, at(0.75));
    QCOMPARE(controller.seeks, QList<qint64>({40'000, 150'000}));
    QVERIFY(!bar->dragging());

    // Past either end the thumb stops there.
    QTest::mousePress(&window, Qt::LeftButton, {}, at(0.5));
    QTest::mouseMove(&window, at(0.7));
    QTest::mouseMove(&window, QPoint(435, 20));
    QCOMPARE(bar->played(), 1.0);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(435, 20));
    QCOMPARE(controller.seeks.last(), qint64(200'000));
    QTest::mousePress(&window, Qt::LeftButton, {}, at(0.5));
    QTest::mouseMove(&window, at(0.3));
    QTest::mouseMove(&window, QPoint(2, 20));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(2, 20));
    QCOMPARE(controller.seeks.last(), qint64(0));
    bar->setController(nullptr);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void theRealControllerPlaysAGeneratedClip() {
    // The clip the stand-in backend serves (generated at build time by devserver/make_videos.sh).
    QFile clip(qEnvironmentVariable("VELMORA_BINARY_DIR") + "/devserver/media/videos/lesson-1.mp4");
    if (!clip.open(QIODevice::ReadOnly)) QSKIP("the generated lesson videos are not built");
    FakeHttpServer server;
    // The clip is served from any byte on, as the stand-in backend serves its files: a seek fetches
    // from where it lands.
    server.on("GET", "/lesson.mp4", [bytes = clip.readAll()](const FakeHttpServer::Request& request) {
      const QByteArray range = request.header("range");
      if (!range.startsWith("bytes=")) return FakeHttpServer::Response::raw(200, bytes, "video/mp4");
      const qint64 from = range.mid(6, range.indexOf('-') - 6).toLongLong();
      auto part = FakeHttpServer::Response::raw(206, bytes.mid(from), "video/mp4");
      part.headers << std::pair<QByteArray, QByteArray>(
          "content-range", QString("bytes %1-%2/%3").arg(from).arg(bytes.size() - 1).arg(bytes.size()).toLatin1());
      return part;
    });
    server.on("GET", "/missing.mp4", FakeHttpServer::Response::raw(404, "no", "text/plain"));

    // Only web addresses are played; a broken one fails its start.
    for (const QString& url : {QString("file:///etc/hostname"), server.origin() + "/missing.mp4"}) {
      MediaPlayerController broken{QUrl(url)};
      QVERIFY2(!QCoro::waitFor(broken.initialize()), qPrintable(url));
      QVERIFY(!broken.value().initialised);
    }
    QVERIFY(server.count("/missing.mp4") >= 1);

    MediaPlayerController controller(QUrl(server.origin() + "/lesson.mp4"));
    if (!QCoro::waitFor(controller.initialize()))
      QSKIP("QtMultimedia cannot decode the clip on this machine (the failure view covers this case)");
    // No header of the app's goes with the stream.
    QVERIFY(!server.lastRequest().hasHeader("authorization"));
    QVERIFY(!server.lastRequest().hasHeader("x-device-id"));
    PlayerValue v = controller.value();
    QVERIFY(v.initialised);
    QVERIFY2(qAbs(v.durationMs - 8000) < 300, qPrintable(QString::number(v.durationMs)));
    QCOMPARE(v.aspectRatio, 16.0 / 9.0);
    controller.play();
    QTRY_VERIFY_WITH_TIMEOUT(controller.value().positionMs > 300, 10000);
    QVERIFY(controller.value().playing);
    controller.pause();
    QTRY_VERIFY(!controller.value().playing);

    // A skip or a drag to the end seeks to the length, or past it: the lesson ends, and the media
    // stack has nothing to say about it (a seek to the very end made GStreamer push data before a
    // segment, one warning per element; one past it failed an assertion).
    const test::GLibLogRecorder gstreamer("GStreamer");
    for (const qint64 past : {0, 1000}) {
      controller.seekTo(0);
      controller.play();
      QTRY_VERIFY_WITH_TIMEOUT(controller.value().positionMs > 300, 10000);
      controller.seekTo(controller.value().durationMs + past);
      QTRY_VERIFY2_WITH_TIMEOUT(!controller.value().playing && controller.value().positionMs == v.durationMs,
                                qPrintable(QString::number(controller.value().positionMs)), 10000);
    }
    QVERIFY2(gstreamer.messages().isEmpty(), qPrintable(gstreamer.messages().join('\n')));
  }

  void theRealPlayerGoesAsTheRouterTakesItDown() {
    QFile clip(qEnvironmentVariable("VELMORA_BINARY_DIR") + "/devserver/media/videos/lesson-1.mp4");
    if (!clip.open(QIODevice::ReadOnly)) QSKIP("the generated lesson videos are not built");
    FakeHttpServer server;
    AddressRule::setCurrent(AddressRule({server.origin()}));
    server.on("GET", "/lesson.mp4", FakeHttpServer::Response::raw(200, clip.readAll(), "video/mp4"));
    test::WarningGuard guard;
    VideoPlayerRequest request;
    request.videos = {PlayerVideo{"v1", "Stacks and queues", server.origin() + "/lesson.mp4"}};
    page_ = std::make_unique<VideoPlayerPage>(
        VideoPlayerPage::Deps{.pages = nav_,
                              .makeController = [](const QUrl& url) -> std::unique_ptr<PlayerController> {
                                return std::make_unique<MediaPlayerController>(url);
                              },
                              .clock = clock_},
        std::move(request));
    host_.show("Velmora.Video", "VideoPlayerScreen", {1280, 720}, page_.get(), {.waitForFirstFrame = false});
    QTRY_VERIFY_WITH_TIMEOUT(page_->status() != VideoPlayerPage::Loading, 15000);
    if (page_->status() != VideoPlayerPage::Ready)
      QSKIP("QtMultimedia cannot decode the clip on this machine (the failure view covers this case)");
    QTRY_VERIFY(page_->controller()->value().playing);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
    // Playing into the screen's video output, the screen goes first and the page after it, as a
    // pop does: the player is emptied and goes with the page, with nothing said (the sound
    // system's note at the first start, on a machine without one, is not the teardown's).
    guard.clear();
    QPointer<PlayerController> controller = page_->controller();
    host_.close();
    page_.reset();
    QVERIFY(!controller);
    QVERIFY2(guard.warnings().isEmpty(), qPrintable(guard.warnings().join('\n')));
  }
};

QTEST_MAIN(TestVideoPlayerView)

}  // namespace tst_video_player_view

#include "tst_video_player_view.moc"
