// Memory around one lesson video: the process's resident and private memory before the player
// opens, then open the player on a short clip served from 127.0.0.1, play it for 3 s, close it
// (the screen and the page deleted, as a pop does) and measure again once the teardown has
// settled; then again after asking the allocator to hand its free memory back (malloc_trim), which
// tells memory the allocator only keeps from memory still held. Several rounds: the first pays
// for what stays loaded once (the media libraries, their plugins), the later ones show whether
// each video leaves something behind.
//
//   bench_video_memory [rounds] [clip]
//
// The clip defaults to the stand-in backend's generated devserver/media/videos/lesson-1.mp4 of
// the build folder it runs from. Run it under Xvfb with QT_QPA_PLATFORM=xcb (video is drawn only
// where there is OpenGL). With BENCH_SMAPS=1 it also lists the mappings that grew most.
#include "app/features/video/data/media_player_controller.h"
#include "app/features/video/presentation/video_player_page.h"
#include "bench/bench_stats.h"
#include "tests/fakes/fake_http_server.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/view_support.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace velmora;

namespace {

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

// Resident kB per mapping name (anonymous ones together), from /proc/self/smaps.
QMap<QByteArray, double> mappings() {
  QMap<QByteArray, double> out;
  QFile smaps(QStringLiteral("/proc/self/smaps"));
  if (!smaps.open(QIODevice::ReadOnly)) return out;
  QByteArray name;
  for (const QByteArray& line : smaps.readAll().split('\n')) {
    if (line.isEmpty()) continue;
    // A mapping's line: its address range first, then a space before any colon (a figure's line
    // is "Name:" first).
    const qsizetype space = line.indexOf(' ');
    if (space > 0 && space < line.indexOf(':')) {
      const QList<QByteArray> parts = line.simplified().split(' ');
      name = parts.size() > 5 ? parts.mid(5).join(' ') : QByteArray("[anonymous]");
    } else if (line.startsWith("Private_Dirty:")) {
      out[name] += line.mid(14).trimmed().split(' ').first().toDouble();
    }
  }
  return out;
}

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

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
  QGuiApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const QString path =
      argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("devserver/media/videos/lesson-1.mp4");
  const bool smaps = qEnvironmentVariableIsSet("BENCH_SMAPS");
  test::prepareViewTest();

  QFile clip(path);
  if (!clip.open(QIODevice::ReadOnly)) qFatal("no clip at %s", qPrintable(path));
  test::FakeHttpServer server;
  server.on("GET", "/lesson.mp4", test::FakeHttpServer::Response::raw(200, clip.readAll(), "video/mp4"));

  test::ScreenHost host;
  if (!host.open({1280, 800})) qFatal("the window shows nothing");
  runFor(1000);

  std::printf("lesson player memory: open, play 3 s, close; %d rounds, %s\n", rounds, qPrintable(path));
  malloc_trim(0);
  const Memory before = memoryNow();
  const QMap<QByteArray, double> mapsBefore = smaps ? mappings() : QMap<QByteArray, double>{};
  print("before the first video", before, before);
  for (int r = 1; r <= rounds; ++r) {
    test::FakePageContext nav;
    VideoPlayerRequest request;
    request.videos = {PlayerVideo{QStringLiteral("v1"), QStringLiteral("Bench"), server.origin() + "/lesson.mp4"}};
    auto page = std::make_unique<VideoPlayerPage>(
        VideoPlayerPage::Deps{
            .pages = nav,
            .makeController = [](const QUrl& url) { return std::make_unique<MediaPlayerController>(url); }},
        request);
    QString error;
    // BENCH_NO_SCREEN: the player alone, without its screen and video output.
    std::unique_ptr<QQuickItem> root(
        qEnvironmentVariableIsSet("BENCH_NO_SCREEN")
            ? new QQuickItem
            : host.place("Velmora.Video", "VideoPlayerScreen", {{"page", QVariant::fromValue(page.get())}}, &error));
    if (!root) qFatal("%s", qPrintable(error));
    if (!until([&] { return page->status() != VideoPlayerPage::Loading; })) qFatal("the clip never started");
    if (page->status() != VideoPlayerPage::Ready) qFatal("QtMultimedia cannot play the clip on this machine");
    if (!page->controller()->value().playing) page->controller()->play();
    runFor(3000);
    const Memory playing = memoryNow();
    root.reset();
    page.reset();
    runFor(2000);  // the player hands its allocator's free memory back 1 s after it goes
    const Memory closed = memoryNow();
    malloc_trim(0);
    const Memory trimmed = memoryNow();
    std::printf(" round %d\n", r);
    print("playing, after 3 s", playing, before);
    print("closed, 2 s later", closed, before);
    print("closed, then malloc_trim here", trimmed, before);
    if (smaps) printGrowth(mapsBefore, mappings());
  }
  std::printf("target: private dirty memory after closing within +10 MB of before opening\n");
  return 0;
}
