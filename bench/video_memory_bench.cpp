// Memory around one lesson video: the process's resident and private memory before the player
// opens, then open the player on a short clip served from 127.0.0.1, play it for 3 s, close it
// (the screen and the page deleted, as a pop does) and measure again once the teardown has
// settled; then again after asking the allocator to hand its free memory back (malloc_trim), which
// tells memory the allocator only keeps from memory still held. Several rounds: the first pays
// for what stays loaded once (the media libraries, their plugins), the later ones show whether
// each video leaves something behind.
//
// Beside it, in a process of its own, the same open, play and close with Qt Multimedia alone: a
// bare window, a `VideoOutput` made from a one-line component and a `QMediaPlayer` on the same
// clip, torn down as well as the public API allows (source cleared, player and output deleted,
// JavaScript heap collected, component cache trimmed, the window's cached resources released,
// malloc_trim). What that keeps
// is the media stack's own floor; the difference is the lesson player's. Each pair of processes
// runs in turn, the bare one first in odd pairs and second in even ones, so load drift falls on
// both sides alike.
//
//   bench_video_memory [rounds] [clip] [pairs]
//
// The clip defaults to the stand-in backend's generated devserver/media/videos/lesson-1.mp4 of
// the build folder it runs from. Run it under Xvfb with QT_QPA_PLATFORM=xcb (video is drawn only
// where there is OpenGL). With BENCH_SMAPS=1 each process also lists the mappings that grew most;
// BENCH_SETTLE_MS sets the wait between closing and measuring (2000 by default); BENCH_NO_SCREEN=1
// runs the lesson player's controller without its screen; BENCH_WARM_PAGE=1 has the page below the
// player run what the app's pages run (see runLessonPlayer); BENCH_BARE_PLAIN=1 tears the bare
// player down with stop and delete only; BENCH_CONTEXTS=1 lists the QML contexts still alive.
#include "app/features/video/data/media_player_controller.h"
#include "app/features/video/presentation/video_player_page.h"
#include "bench/bench_stats.h"
#include "tests/fakes/fake_http_server.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/view_support.h"

#include <QtCore/private/qhooks_p.h>
#include <QAudioDevice>
#include <QAudioOutput>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_set>

using namespace velmora;

namespace {

// Every QObject alive, through Qt's object hooks (made and destroyed on any thread), so what a
// closed player leaves alive can be listed by class.
std::mutex liveLock;
std::unordered_set<QObject*>* live = nullptr;

void followObjects() {
  live = new std::unordered_set<QObject*>;
  qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(+[](QObject* o) {
    std::lock_guard lock(liveLock);
    live->insert(o);
  });
  qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(+[](QObject* o) {
    std::lock_guard lock(liveLock);
    live->erase(o);
  });
}

// Live objects per class; read on the main thread while the others are idle.
QMap<QByteArray, int> liveByClass() {
  QMap<QByteArray, int> out;
  std::lock_guard lock(liveLock);
  if (live)
    for (QObject* o : *live) ++out[o->metaObject()->className()];
  return out;
}

// The classes with more live objects than before; how many more in all.
int printMoreObjects(const QMap<QByteArray, int>& before, const QMap<QByteArray, int>& after) {
  int more = 0;
  QByteArray line;
  for (auto it = after.cbegin(); it != after.cend(); ++it) {
    const int d = it.value() - before.value(it.key());
    if (d <= 0) continue;
    more += d;
    line += " " + it.key() + (d > 1 ? " x" + QByteArray::number(d) : QByteArray());
  }
  std::printf("    objects still alive that were not before: %d%s\n", more, line.constData());
  if (qEnvironmentVariableIsSet("BENCH_CONTEXTS")) {
    std::lock_guard lock(liveLock);
    for (QObject* o : *live)
      if (auto* c = qobject_cast<QQmlContext*>(o))
        std::printf("      context %s parent %s\n", qPrintable(c->baseUrl().toString()),
                    c->parent() ? c->parent()->metaObject()->className() : "-");
  }
  return more;
}

// Figures of /proc/self/smaps_rollup, in MB.
struct Memory {
  double resident = 0;
  double privateDirty = 0;
  double anonymous = 0;
  int threads = 0;
};

Memory memoryNow() {
  Memory m;
  QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
  if (!rollup.open(QIODevice::ReadOnly)) return m;
  for (const QByteArray& line : rollup.readAll().split('\n')) {
    const auto kb = [&] { return line.mid(line.indexOf(':') + 1).trimmed().split(' ').first().toDouble() / 1024; };
    if (line.startsWith("Rss:")) m.resident = kb();
    if (line.startsWith("Private_Dirty:")) m.privateDirty = kb();
    if (line.startsWith("Anonymous:")) m.anonymous = kb();
  }
  QFile status(QStringLiteral("/proc/self/status"));
  if (status.open(QIODevice::ReadOnly))
    for (const QByteArray& line : status.readAll().split('\n'))
      if (line.startsWith("Threads:")) m.threads = line.mid(8).trimmed().toInt();
  return m;
}

// Private dirty kB per mapping name (anonymous ones together), from /proc/self/smaps.
QMap<QByteArray, double> mappings() { return bench::kbByMapping(QStringLiteral("/proc/self/smaps"), "Private_Dirty:"); }

void printGrowth(const QMap<QByteArray, double>& before, const QMap<QByteArray, double>& after) {
  QList<std::pair<double, QByteArray>> grown;
  for (auto it = after.cbegin(); it != after.cend(); ++it) {
    const double d = it.value() - before.value(it.key());
    if (d > 256) grown.append({d, it.key()});
  }
  std::sort(grown.begin(), grown.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [kb, name] : grown) std::printf("    +%.1f MB private dirty  %s\n", kb / 1024, name.constData());
}

// Runs the event loop for `ms`.
void runFor(int ms) {
  QElapsedTimer t;
  t.start();
  QTimer wake;
  wake.start(20);
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

template <class F>
bool until(F done, int ms = 15000) {
  QElapsedTimer t;
  t.start();
  QTimer wake;
  wake.start(20);
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  }
  return true;
}

void print(const char* what, const Memory& m, const Memory& base) {
  std::printf(
      "  %-34s resident %6.1f MB (%+6.1f), private dirty %6.1f MB (%+6.1f), anonymous %6.1f MB (%+6.1f), %d threads\n",
      what, m.resident, m.resident - base.resident, m.privateDirty, m.privateDirty - base.privateDirty, m.anonymous,
      m.anonymous - base.anonymous, m.threads);
}

int settleMs() {
  bool ok = false;
  const int ms = qEnvironmentVariableIntValue("BENCH_SETTLE_MS", &ok);
  return ok && ms > 0 ? ms : 2000;
}

// One video: `open` shows the player and returns once it plays, `close` takes it down. Before,
// after each round and after the process's own trim; the last line is the one the pairs read.
void measureRounds(const char* kind, int rounds, const std::function<void()>& open,
                   const std::function<void()>& close) {
  malloc_trim(0);
  const Memory before = memoryNow();
  const bool smaps = qEnvironmentVariableIsSet("BENCH_SMAPS");
  const QMap<QByteArray, double> mapsBefore = smaps ? mappings() : QMap<QByteArray, double>{};
  const QMap<QByteArray, int> objectsBefore = liveByClass();
  print("before the first video", before, before);
  Memory firstClosed, firstTrimmed, lastClosed;
  int firstObjects = 0;
  for (int r = 1; r <= rounds; ++r) {
    open();
    runFor(3000);
    const Memory playing = memoryNow();
    close();
    runFor(settleMs());
    const Memory closed = memoryNow();
    malloc_trim(0);
    const Memory trimmed = memoryNow();
    std::printf(" round %d\n", r);
    print("playing, after 3 s", playing, before);
    print("closed, then the settling wait", closed, before);
    print("closed, then malloc_trim here", trimmed, before);
    const int moreObjects = printMoreObjects(objectsBefore, liveByClass());
    if (smaps) printGrowth(mapsBefore, mappings());
    if (r == 1) {
      firstObjects = moreObjects;
      firstClosed = closed;
      firstTrimmed = trimmed;
    }
    lastClosed = closed;
  }
  // kind, private dirty after the first close, the same after the trim here, resident after the
  // first close, threads before and after it, what the later rounds added to private dirty, the
  // objects left alive by the first round.
  std::printf("result %s %.2f %.2f %.2f %d %d %.2f %d\n", kind, firstClosed.privateDirty - before.privateDirty,
              firstTrimmed.privateDirty - before.privateDirty, firstClosed.resident - before.resident, before.threads,
              firstClosed.threads, lastClosed.privateDirty - firstClosed.privateDirty, firstObjects);
  std::fflush(stdout);
}

// The lesson player: its page and screen in the app's QML engine, as the router shows them.
int runLessonPlayer(int rounds, const QString& url) {
  test::prepareViewTest();
  test::ScreenHost host;
  if (!host.open({1280, 800})) qFatal("the window shows nothing");
  // What the window holds before a lesson opens: a page of the app's kit underneath (its
  // singletons, fonts and texts, and Qt Quick Controls' Basic style with a tooltip, as the side
  // navigation has), so only what the player adds is counted.
  // BENCH_WARM_PAGE=1: the page below has also run what a page of the app has by the time a lesson
  // opens (an animation, the keyboard focus, accessibility, the style hints, the icon font and the
  // player's text sizes), so what stays is the media stack's and the player screen's own.
  const QByteArray warm = qEnvironmentVariableIsSet("BENCH_WARM_PAGE") ? R"(
    focus: true
    Accessible.name: AppStrings.close
    property int doubleClick: Qt.styleHints.mouseDoubleClickInterval
    NumberAnimation on opacity { from: 0.99; to: 1; duration: 200 }
    Row {
        y: 100
        Repeater {
            model: [12, 14, 16, 20, 32, 36, 48]
            Text {
                required property int modelData
                text: ViewKit.glyph(0xE1B2) + ViewKit.glyph(0xE148) + ViewKit.glyph(0xE12E)
                font.family: "Lucide"
                font.pixelSize: modelData
            }
        }
        Text { text: "00:00 / 01:40 1.0x"; font: AppText.sans(12).font }
        Text { text: "Stacks and queues 1.0x"; font: AppText.sans(14, {weight: 600}).font }
        Text { text: "Stacks and queues"; font: AppText.sans(16, {weight: 600}).font }
    }
    Component.onCompleted: forceActiveFocus()
)"
                                                                       : QByteArray();
  QQmlComponent pageBelow(&host.engine());
  pageBelow.setData(R"(import QtQuick
import QtQuick.Controls.Basic
import Velmora
Rectangle {
    color: AppColors.paper
    Text {
        text: AppStrings.close
        font: AppText.sans(16, {weight: 500}).font
        color: ViewKit.withAlpha(AppColors.blackPearl, 0.8)
        scale: AppScale.factor
        ToolTip.text: AppStrings.close
    }
)" + warm + "}\n",
                    QUrl());
  std::unique_ptr<QQuickItem> below(qobject_cast<QQuickItem*>(pageBelow.create()));
  if (!below) qFatal("%s", qPrintable(pageBelow.errorString()));
  below->setParentItem(host.window()->contentItem());
  below->setSize(host.window()->size());
  runFor(1000);
  std::printf("lesson player: open, play 3 s, close; %d rounds\n", rounds);
  test::FakePageContext nav;
  std::unique_ptr<VideoPlayerPage> page;
  std::unique_ptr<QQuickItem> root;
  const auto open = [&] {
    VideoPlayerRequest request;
    request.videos = {PlayerVideo{QStringLiteral("v1"), QStringLiteral("Bench"), url}};
    page = std::make_unique<VideoPlayerPage>(
        VideoPlayerPage::Deps{
            .pages = nav,
            .makeController = [](const QUrl& address) { return std::make_unique<MediaPlayerController>(address); }},
        request);
    QString error;
    root.reset(
        qEnvironmentVariableIsSet("BENCH_NO_SCREEN")
            ? new QQuickItem
            : host.place("Velmora.Video", "VideoPlayerScreen", {{"page", QVariant::fromValue(page.get())}}, &error));
    if (!root) qFatal("%s", qPrintable(error));
    if (!until([&] { return page->status() != VideoPlayerPage::Loading; })) qFatal("the clip never started");
    if (page->status() != VideoPlayerPage::Ready) qFatal("QtMultimedia cannot play the clip on this machine");
    if (!page->controller()->value().playing) page->controller()->play();
  };
  // As the router's pop does: the screen goes first, then the page, both on the next turn (which
  // a loop run by processEvents never reaches by itself).
  const auto close = [&] {
    root.release()->deleteLater();
    page.release()->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  measureRounds("app", rounds, open, close);
  return 0;
}

// Qt Multimedia alone in a bare window, with the most thorough teardown its public API offers.
int runBare(int rounds, const QString& url) {
  QQuickWindow window;
  window.setColor(Qt::black);
  window.resize(1280, 800);
  window.show();
  for (int i = 0; i < 3; ++i)
    if (!test::nextFrame(window)) qFatal("the window shows nothing");
  // Qt Quick's own module loaded and a text drawn before, as in any window that opens a video.
  QQmlEngine engine;
  QQmlComponent pageBelow(&engine);
  pageBelow.setData("import QtQuick\nRectangle { anchors.fill: parent; Text { text: \"Close\" } }\n", QUrl());
  std::unique_ptr<QQuickItem> below(qobject_cast<QQuickItem*>(pageBelow.create()));
  if (!below) qFatal("%s", qPrintable(pageBelow.errorString()));
  below->setParentItem(window.contentItem());
  runFor(1000);
  // BENCH_BARE_PLAIN: only stopped and deleted, to show what the rest of the teardown gives.
  const bool plain = qEnvironmentVariableIsSet("BENCH_BARE_PLAIN");
  std::printf("bare QMediaPlayer and VideoOutput: open, play 3 s, close%s; %d rounds\n",
              plain ? " (stop and delete only)" : "", rounds);
  std::unique_ptr<QQmlComponent> component;
  std::unique_ptr<QQuickItem> output;
  std::unique_ptr<QAudioOutput> audio;
  std::unique_ptr<QMediaPlayer> player;
  const auto open = [&] {
    component = std::make_unique<QQmlComponent>(&engine);
    component->setData("import QtQuick\nimport QtMultimedia\nVideoOutput { anchors.fill: parent }\n", QUrl());
    output.reset(qobject_cast<QQuickItem*>(component->create()));
    if (!output) qFatal("%s", qPrintable(component->errorString()));
    output->setParentItem(window.contentItem());
    player = std::make_unique<QMediaPlayer>();
    if (!QMediaDevices::audioOutputs().isEmpty()) {
      audio = std::make_unique<QAudioOutput>();
      player->setAudioOutput(audio.get());
    }
    player->setVideoOutput(output.get());
    player->setSource(QUrl(url));
    player->play();
    if (!until([&] { return player->playbackState() == QMediaPlayer::PlayingState && player->position() > 0; }))
      qFatal("QtMultimedia cannot play the clip on this machine");
  };
  const auto close = [&] {
    player->stop();
    player->setSource(QUrl());
    player.reset();
    audio.reset();
    output.reset();
    component.reset();
    if (plain) return;
    QTimer::singleShot(500, &window, [&] {
      engine.collectGarbage();
      engine.trimComponentCache();
      window.releaseResources();
    });
    QTimer::singleShot(1000, &window, [] { malloc_trim(0); });
  };
  measureRounds("bare", rounds, open, close);
  return 0;
}

struct Result {
  double privateDirty = 0, trimmed = 0, resident = 0, laterRounds = 0;
  int threadsBefore = 0, threadsAfter = 0, objects = 0;
};

// Runs one side in a process of its own, echoes what it prints and reads its result line.
bool runSide(const QString& kind, int rounds, const QString& clip, Result* out) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(), {"--" + kind, QString::number(rounds), clip});
  if (!child.waitForFinished(180000) || child.exitCode() != 0) {
    std::printf("%s", child.readAllStandardOutput().constData());
    return false;
  }
  bool found = false;
  for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
    if (!line.startsWith("result ")) {
      if (!line.isEmpty()) std::printf("%s\n", line.constData());
      continue;
    }
    const QList<QByteArray> f = line.split(' ');
    if (f.size() < 9) continue;
    *out = {f[2].toDouble(), f[3].toDouble(), f[4].toDouble(), f[7].toDouble(),
            f[5].toInt(),    f[6].toInt(),    f[8].toInt()};
    found = true;
  }
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
  if (mode == "--app" || mode == "--bare") {
    if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
    followObjects();
    QGuiApplication app(argc, argv);
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    const QString path = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    QFile clip(path);
    if (!clip.open(QIODevice::ReadOnly)) qFatal("no clip at %s", qPrintable(path));
    test::FakeHttpServer server;
    server.on("GET", "/lesson.mp4", test::FakeHttpServer::Response::raw(200, clip.readAll(), "video/mp4"));
    const QString url = server.origin() + "/lesson.mp4";
    return mode == "--app" ? runLessonPlayer(rounds, url) : runBare(rounds, url);
  }

  QCoreApplication parent(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2;
  const QString clip =
      argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("devserver/media/videos/lesson-1.mp4");
  const int pairs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
  if (!QFile::exists(clip)) qFatal("no clip at %s", qPrintable(clip));
  std::printf(
      "memory around one lesson video, the lesson player against Qt Multimedia alone: %d pairs, %d rounds each, %s\n",
      pairs, rounds, qPrintable(clip));
  std::vector<double> app, bare, ours, appTrimmed, bareTrimmed, appLater, bareLater;
  for (int p = 1; p <= pairs; ++p) {
    Result a, b;
    const bool bareFirst = p % 2 == 1;
    std::printf("pair %d\n", p);
    if (bareFirst && !runSide("bare", rounds, clip, &b)) qFatal("the bare side failed");
    if (!runSide("app", rounds, clip, &a)) qFatal("the lesson player's side failed");
    if (!bareFirst && !runSide("bare", rounds, clip, &b)) qFatal("the bare side failed");
    std::printf(
        "  pair %d: private dirty after closing: lesson player %+.1f MB, bare %+.1f MB, the player's own %+.1f MB; "
        "after the trim here %+.1f / %+.1f MB; threads %d -> %d / %d -> %d; later rounds %+.1f / %+.1f MB; "
        "objects left %d / %d\n",
        p, a.privateDirty, b.privateDirty, a.privateDirty - b.privateDirty, a.trimmed, b.trimmed, a.threadsBefore,
        a.threadsAfter, b.threadsBefore, b.threadsAfter, a.laterRounds, b.laterRounds, a.objects, b.objects);
    app.push_back(a.privateDirty);
    bare.push_back(b.privateDirty);
    ours.push_back(a.privateDirty - b.privateDirty);
    appTrimmed.push_back(a.trimmed);
    bareTrimmed.push_back(b.trimmed);
    appLater.push_back(a.laterRounds);
    bareLater.push_back(b.laterRounds);
  }
  std::printf(
      "medians: private dirty after closing, lesson player %+.1f MB, bare %+.1f MB, the player's own %+.1f MB; "
      "after the trim here %+.1f / %+.1f MB; later rounds %+.1f / %+.1f MB\n",
      bench::median(app), bench::median(bare), bench::median(ours), bench::median(appTrimmed),
      bench::median(bareTrimmed), bench::median(appLater), bench::median(bareLater));
  std::printf("target: private dirty memory after closing within +10 MB of before opening\n");
  return 0;
}
