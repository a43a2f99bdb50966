// Dragging a node of a large mind map (200 nodes, 400 links, the whole map in view), then panning
// the view and zooming it with the wheel: the time of each frame from the pointer's move (or wheel
// notch) to the swapped frame, against a frame after the canvas's update() without a move, in the
// same run (the canvas keeps its layers then, so that frame is the window's compositing and swap
// alone: what this machine's rasterizer costs). The page, canvas state and screen are the app's;
// each move rebuilds the moved node's links from the current positions, as the viewer does.
//
//   bench_mindmap_drag [rounds] [frames per side of a round]
//
// Run it where the app runs (QT_QPA_PLATFORM=xcb under Xvfb) or offscreen; frames are drawn by
// the basic render loop, so each one is timed on this thread from the event to its swap.
#include "app/features/mindmap/presentation/mindmap_page.h"
#include "bench/bench_stats.h"
#include "bench/generated_mindmap.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/view_support.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace velmora;
using bench::median;
using bench::percentile;

namespace {

const char* phase = "start";

// Runs `step` and waits for the window's next swapped frame; the milliseconds between.
double frame(QQuickWindow& window, const std::function<void()>& step) {
  QEventLoop loop;
  bool swapped = false;
  const auto c = QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
    swapped = true;
    loop.quit();
  });
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  QElapsedTimer clock;
  clock.start();
  step();
  loop.exec();
  QObject::disconnect(c);
  if (!swapped) qFatal("no frame (%s)", phase);
  return double(clock.nsecsElapsed()) / 1e6;
}

void mouse(QQuickWindow& window, QEvent::Type type, QPointF at) {
  const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, window.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
  QGuiApplication::sendEvent(&window, &event);
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
  QGuiApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 60;
  test::prepareViewTest();

  auto args = std::make_shared<MindmapArgs>();
  args->item = {.id = "bench", .title = "Bench", .source = bench::generatedMap(200, 400)};
  test::FakePageContext pages;
  MindmapPage page(pages, args, Clock::system());
  if (page.look() != MindmapPage::Canvas) qFatal("the map does not parse: %s", qPrintable(page.errorMessage()));

  test::ScreenHost host;
  if (!host.open({1280, 800})) qFatal("the window shows nothing");
  QQuickWindow& window = *host.window();
  QString error;
  QQuickItem* screen = host.place("Velmora.Mindmap", "MindmapScreen", {{"page", QVariant::fromValue(&page)}}, &error);
  if (!screen) qFatal("%s", qPrintable(error));
  frame(window, [&] { window.update(); });

  mindmap::MindmapScreenState* state = page.screenState();
  auto* canvas = screen->findChild<QQuickItem*>(QStringLiteral("mindmapCanvas"));
  if (!canvas) qFatal("no canvas");
  // Node n110 (not fixed), in the middle of the map, under the pointer; the drag goes back and
  // forth 40 px at a time and stays in the window.
  const QPointF grip = state->transform().toView(state->positions()[110]);
  mouse(window, QEvent::MouseButtonPress, grip);
  QPointF at = grip;
  mouse(window, QEvent::MouseMove, at += QPointF(20, 0));  // past the drag distance
  if (!state->dragging()) qFatal("the node does not drag");
  int direction = 1;
  const auto move = [&] {
    if (at.x() > grip.x() + 200 || at.x() < grip.x() - 200) direction = -direction;
    mouse(window, QEvent::MouseMove, at += QPointF(40 * direction, 8 * direction));
  };
  const auto repaint = [&] { canvas->update(); };
  for (int i = 0; i < 20; ++i) frame(window, move), frame(window, repaint);

  std::vector<double> drag, still, ratios;
  for (int r = 0; r < rounds; ++r) {
    std::vector<double> d, s;
    for (int i = 0; i < frames; ++i) {
      // The sides in turn, so drift in the machine's load touches both alike.
      d.push_back(frame(window, move));
      s.push_back(frame(window, repaint));
    }
    ratios.push_back(median(d) / median(s));
    drag.insert(drag.end(), d.begin(), d.end());
    still.insert(still.end(), s.begin(), s.end());
  }
  mouse(window, QEvent::MouseButtonRelease, at);

  // Zooming: one wheel notch at a time at the window's middle, in and out in turn.
  const QPointF middle(640, 400);
  int notch = 0;
  const auto wheel = [&] {
    const int dy = notch++ % 2 == 0 ? 120 : -120;
    QWheelEvent event(middle, window.mapToGlobal(middle), QPoint(), QPoint(0, dy), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(&window, &event);
  };
  // Each gesture's frames against still frames in turn, as for the drag. A wheel has no end of its
  // own: between rounds the zoom is left to settle (the canvas paints the view again, sharp).
  const auto letSettle = [] {
    QEventLoop loop;
    QTimer::singleShot(400, &loop, &QEventLoop::quit);
    loop.exec();
  };
  phase = "zoom";
  std::vector<double> zoom, zoomStill, zoomRatios;
  for (int r = 0; r < rounds; ++r) {
    std::vector<double> z, s;
    for (int i = 0; i < frames; ++i) {
      z.push_back(frame(window, wheel));
      s.push_back(frame(window, repaint));
    }
    zoomRatios.push_back(median(z) / median(s));
    zoom.insert(zoom.end(), z.begin(), z.end());
    zoomStill.insert(zoomStill.end(), s.begin(), s.end());
    letSettle();
  }
  // Zoomed in twofold first, so the view has room to move within its bounds.
  for (int i = 0; i < 4; ++i) {
    QWheelEvent event(middle, window.mapToGlobal(middle), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    frame(window, [&] { QGuiApplication::sendEvent(&window, &event); });
  }
  letSettle();

  // Panning: a press on the background well away from any node (and its corner badge), then moves
  // back and forth as above.
  const QPointF around[] = {{0, 0}, {-40, -40}, {40, -40}, {-40, 40}, {40, 40}};
  QPointF empty(-1, -1);
  for (int y = 120; y < 680 && empty.x() < 0; y += 10)
    for (int x = 120; x < 1160 && empty.x() < 0; x += 10)
      if (std::all_of(std::begin(around), std::end(around),
                      [&](QPointF d) { return state->nodeAt(state->transform().toCanvas(QPointF(x, y) + d)) < 0; }))
        empty = QPointF(x, y);
  if (empty.x() < 0) qFatal("no background to pan by");
  mouse(window, QEvent::MouseButtonPress, empty);
  at = empty;
  mouse(window, QEvent::MouseMove, at += QPointF(20, 0));
  if (state->dragging()) qFatal("the press took a node");
  const QPointF panStart = at;
  direction = 1;
  const auto panMove = [&] {
    // Within the window, where the pointer's moves still reach it.
    if (at.x() > std::min(panStart.x() + 200, 1180.0) || at.x() < std::max(panStart.x() - 200, 100.0))
      direction = -direction;
    mouse(window, QEvent::MouseMove, at += QPointF(40 * direction, 8 * direction));
  };
  phase = "pan";
  std::vector<double> pan, panStill, panRatios;
  for (int r = 0; r < rounds; ++r) {
    std::vector<double> p, s;
    for (int i = 0; i < frames; ++i) {
      p.push_back(frame(window, panMove));
      s.push_back(frame(window, repaint));
    }
    panRatios.push_back(median(p) / median(s));
    pan.insert(pan.end(), p.begin(), p.end());
    panStill.insert(panStill.end(), s.begin(), s.end());
  }
  // A last step and the release, which settles the pan: the view painted again, sharp.
  const double panSettle = frame(window, [&] {
    panMove();
    mouse(window, QEvent::MouseButtonRelease, at);
  });

  std::printf("platform %s, %d rounds of %d frames a side, window 1280 x 800, 200 nodes, 400 links\n",
              qPrintable(QGuiApplication::platformName()), rounds, frames);
  std::printf("drag frame:    median %.2f ms, 95th percentile %.2f ms (target: median under 4)\n", median(drag),
              percentile(drag, 0.95));
  std::printf("still frame:   median %.2f ms, 95th percentile %.2f ms\n", median(still), percentile(still, 0.95));
  std::printf("ratio drag / still:   %.2f (median of the rounds' ratios)\n", median(ratios));
  std::printf("pan frame:     median %.2f ms, 95th percentile %.2f ms; still frame beside it %.2f ms\n", median(pan),
              percentile(pan, 0.95), median(panStill));
  std::printf("ratio pan / still:    %.2f (median of the rounds' ratios; target 1.5)\n", median(panRatios));
  std::printf(
      "zoom frame:    median %.2f ms, 95th percentile %.2f ms (one wheel notch each); still frame beside it "
      "%.2f ms\n",
      median(zoom), percentile(zoom, 0.95), median(zoomStill));
  std::printf("ratio zoom / still:   %.2f (median of the rounds' ratios; target 1.5)\n", median(zoomRatios));
  std::printf("settling, the view painted again sharp (a pan step and the release): %.2f ms\n", panSettle);
  delete screen;
  return 0;
}
