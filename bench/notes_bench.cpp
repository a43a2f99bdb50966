// The notes viewer on a 500-page document: the time from opening to the first page visible
// against a bare QPdfDocument load and render of that page at the same size (same run), the time
// of a jump to a far page until it is drawn, each frame while scrolling through every page, and
// the memory held after that scroll against the same scroll through a 10-page document, and the
// scroll's frames against a bare column: one textured quad per page of the same sizes, made while
// the page is within a screen's height of the view as the viewer's page items are, scrolled the
// same way, which is what this machine's rasterizer alone costs; and for both scrolls the CPU time
// the process (the rasterizer's threads and the render worker included) and the GUI thread used per
// frame, which the machine's load moves far less than the frame times. The documents are generated
// here and served from 127.0.0.1; the viewer's page and screen are the app's.
//
//   bench_notes [rounds] [pixels per scroll frame]
//
// Figures (medians, shared machine at load 16-24 on 8 cores): before, first page 819.6 ms against
// a bare 3.1 ms (ratio 331), jump 349 ms, scroll frames 19.9 ms (p95 38, 4753 of 5712 over 16 ms),
// memory difference 54 MB; after the dock and stale-render changes, first page 567.4 ms against
// 2.1 ms (ratio 236), jump 160.5 ms, frames 21.0 ms (p95 41.3, 4841 over 16 ms), memory 14.4 MB;
// with the page in view rendered first and pages drawn as textures (load 10-13), first page
// 178.7 ms against 65.1 ms (ratio 5.3), jump 111.8 ms, frames 14.9 ms (p95 24.8, 2087 over 16 ms),
// memory 14.7-55.3 MB. Measured as now (server on its own thread, page 1 visible at the swap of
// the frame that drew it; load ~2): the first page 85.9 -> 58.1 ms (bare path 31.8 / 30.3 ms),
// frames 13.25 -> 13.01 ms (p95 16.93 -> 16.00, 492 -> 287 over 16 ms), CPU per frame 35.1 ->
// 31.7 ms, memory 55.4 -> 47.1 MB, once only page 1's size was read before the first show, the
// rest taken in after it, and the shadows drawn as bands. Each first show also prints when its
// steps ended.
//
// The first page is also compared with a bare path: fetch the same bytes, load them, render page
// 1 at the viewer's size and show it as one texture in the same window, until that frame is
// swapped. Every timed path starts after the allocator has handed its free memory back, so that
// neither runs in page-sized memory the other just freed (here a fresh page-sized buffer costs
// as much as the render).
//
// The memory after each scroll is read at once, 2 s later (the viewer hands free memory back a
// second after pages stop leaving its cache), and after a malloc_trim of the benchmark's own.
//
//   bench_notes floor
//
// measures the library's own floor instead: a bare QPdfDocument renders every page of the 10-page
// and then the 500-page document at the viewer's size, holding the last 9 pages; resident memory
// after each, before and after a malloc_trim. With BENCH_TRACE set, each first show also prints
// its frames: when each began, had its textures uploaded and was swapped.
//
// Run it where the app runs (QT_QPA_PLATFORM=xcb under Xvfb) or offscreen; frames are drawn by
// the basic render loop, so each scroll frame is timed on this thread from the scroll step to its
// swap. While it waits for a page it lets the window draw when something changed, as the app
// does; the documents' server runs on a thread of its own.
#include "app/features/notes/presentation/pdf_viewer_page.h"
#include "bench/bench_stats.h"
#include "tests/fakes/fake_http_server.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/pdf_fixture.h"
#include "tests/fakes/view_support.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThread>
#include <QTimer>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <future>
#include <vector>

using namespace velmora;
using bench::percentile;
using bench::residentMb;
using test::nextFrame;

namespace {

QByteArray document(int pages) {
  test::PdfFixture f;
  f.pages = pages;
  for (int p = 1; p <= pages; p += 10)
    f.outline << test::PdfFixtureHeading{QStringLiteral("Chapter %1").arg(p / 10 + 1), p, {}};
  return test::makePdf(f);
}

// CPU time used so far, in ms: by the whole process, or by this thread alone.
double cpuMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The CPU a scroll used per frame: the process's (the rasterizer's threads included) and the
// GUI thread's.
struct CpuPerFrame {
  double process = 0;
  double gui = 0;
};

// Runs the event loop until `done` holds; the window draws a frame whenever something in it
// changed, as in the app. False after 10 s.
template <class F>
bool until(F done) {
  QElapsedTimer t;
  t.start();
  QTimer wake;  // to look at the time even when nothing happens
  wake.start(50);
  while (!done()) {
    if (t.elapsed() > 10000) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

// Runs the event loop for `ms` (under 10 s).
void runFor(int ms) {
  QElapsedTimer t;
  t.start();
  until([&] { return t.elapsed() >= ms; });
}

// The library's own floor: a bare QPdfDocument renders every page of a document at `pixels` on a
// thread of its own, holding the last 9 images as the viewer's cache does; resident memory then,
// and after the allocator hands its free memory back.
std::pair<double, double> libraryPass(const QByteArray& bytes, QSize pixels) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QPdfDocument doc;
  doc.load(&buffer);
  std::deque<QImage> held;
  std::unique_ptr<QThread> worker(QThread::create([&] {
    for (int p = 0; p < doc.pageCount(); ++p) {
      held.push_back(doc.render(p, pixels));
      if (held.size() > 9) held.pop_front();
    }
  }));
  worker->start();
  worker->wait();
  const double mb = residentMb();
  malloc_trim(0);
  return {mb, residentMb()};
}

struct Viewer {
  test::FakePageContext nav;
  std::unique_ptr<PdfViewerPage> page;
  std::unique_ptr<QQuickItem> root;

  QQuickItem* item(const QString& name) const { return root ? root->findChild<QQuickItem*>(name) : nullptr; }
  QQuickItem* drawnPage(int n) const {
    QQuickItem* found = test::findItem(root.get(), qPrintable(QStringLiteral("pdfPageImage%1").arg(n)));
    return found && found->property("drawn").toBool() ? found : nullptr;
  }
};

// When each step of a first show ended, in ms from the start.
struct Steps {
  double created = 0;   // the page and its screen made
  double ready = 0;     // the document fetched and opened
  double rendered = 0;  // page 1's first render done
  double drawn = 0;     // page 1 on screen
};

// Runs the event loop until `page` is drawn; when, in ms on `clock`, the frame that drew it was
// swapped.
// The page item learns it was drawn just after that frame, so the last swap seen then is the one.
double drawnAt(QQuickWindow& window, const Viewer& v, int page, const QElapsedTimer& clock) {
  double swapped = 0;
  const auto c = QObject::connect(&window, &QQuickWindow::frameSwapped, &window,
                                  [&] { swapped = double(clock.nsecsElapsed()) / 1e6; });
  const bool shown = until([&] {
    QCoreApplication::sendPostedEvents();
    return v.drawnPage(page) != nullptr;
  });
  QObject::disconnect(c);
  if (!shown) qFatal("page %d never showed", page);
  return swapped;
}

// Opens the viewer on `url` and returns once page 1 is drawn; `ms` the time it took.
std::unique_ptr<Viewer> open(test::ScreenHost& host, const QString& url, double* ms, Steps* steps = nullptr) {
  QQuickWindow& window = *host.window();
  auto v = std::make_unique<Viewer>();
  Steps local;
  Steps& at = steps ? *steps : local;
  QElapsedTimer t;
  t.start();
  auto now = [&] { return double(t.nsecsElapsed()) / 1e6; };
  v->page = std::make_unique<PdfViewerPage>(
      PdfViewerPage::Deps{.pages = v->nav, .fetcher = std::make_shared<PdfDocumentFetcher>()},
      PdfViewerArgs{.title = QStringLiteral("Bench"), .url = url});
  QObject::connect(v->page.get(), &PdfViewerPage::statusChanged, v->page.get(), [&, p = v->page.get()] {
    if (p->status() == PdfViewerPage::Ready && at.ready == 0) at.ready = now();
  });
  QObject::connect(v->page->renderer(), &PdfRenderCache::rendered, v->page.get(), [&](int page) {
    if (page <= 1 && at.rendered == 0) at.rendered = now();
  });
  QString error;
  v->root.reset(host.place("Velmora.Notes", "PdfViewerScreen", {{"page", QVariant::fromValue(v->page.get())}}, &error));
  if (!v->root) qFatal("%s", qPrintable(error));
  at.created = now();
  // BENCH_TRACE: each frame of the first show, as when its sync began, when its textures were
  // uploaded (its render pass began) and when it was swapped.
  struct Frame {
    double sync = 0, uploaded = 0, swapped = 0;
  };
  std::vector<Frame> frames(1);
  const auto synced = QObject::connect(
      &window, &QQuickWindow::beforeSynchronizing, &window, [&] { frames.back().sync = now(); }, Qt::DirectConnection);
  const auto uploaded = QObject::connect(
      &window, &QQuickWindow::beforeRenderPassRecording, &window, [&] { frames.back().uploaded = now(); },
      Qt::DirectConnection);
  const auto swapped = QObject::connect(
      &window, &QQuickWindow::frameSwapped, &window,
      [&] {
        frames.back().swapped = now();
        frames.emplace_back();
      },
      Qt::DirectConnection);
  *ms = at.drawn = drawnAt(window, *v, 1, t);
  for (const auto& c : {synced, uploaded, swapped}) QObject::disconnect(c);
  if (qEnvironmentVariableIsSet("BENCH_TRACE")) {
    std::printf("    frames (sync / uploaded / swapped, ms):");
    for (const Frame& f : frames)
      if (f.swapped > 0) std::printf("  %.1f / %.1f / %.1f", f.sync, f.uploaded, f.swapped);
    std::printf("\n");
  }
  return v;
}

// A bare page of the baseline column: the page's picture as one texture, held while `near`.
class BarePage : public QQuickItem {
 public:
  BarePage(const QImage& picture, QQuickItem* parent) : QQuickItem(parent), picture_(picture) {
    setFlag(ItemHasContents, true);
  }
  void setNear(bool near) {
    if (near == near_) return;
    near_ = near;
    update();
  }

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
    if (!near_) {
      delete old;
      return nullptr;
    }
    auto* node = static_cast<QSGImageNode*>(old);
    if (!node) {
      node = window()->createImageNode();
      node->setOwnsTexture(true);
      // A texture of its own, uploaded as each viewer page's is.
      node->setTexture(window()->createTextureFromImage(picture_, QQuickWindow::TextureIsOpaque));
    }
    node->setRect(boundingRect());
    return node;
  }

 private:
  QImage picture_;
  bool near_ = false;
};

// The bare engine: load the same bytes and render page 1 at the size the viewer draws it.
double bareFirstPage(const QByteArray& bytes, QSize pixels) {
  QElapsedTimer t;
  t.start();
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QPdfDocument doc;
  doc.load(&buffer);
  const QImage image = doc.render(0, pixels);
  if (image.isNull()) qFatal("bare render failed");
  return double(t.nsecsElapsed()) / 1e6;
}

// The least any viewer of a fetched document does before its first page shows: fetch the bytes,
// load them, render page 1 at the viewer's size and show it as one texture in the window, until
// that frame is swapped.
double barePath(QQuickWindow& window, const QString& url, QSize pixels) {
  QElapsedTimer t;
  t.start();
  QNetworkAccessManager network;
  std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(url))));
  if (!until([&] { return reply->isFinished(); })) qFatal("the bare fetch never ended");
  QBuffer buffer;
  buffer.setData(reply->readAll());
  buffer.open(QIODevice::ReadOnly);
  QPdfDocument doc;
  doc.load(&buffer);
  BarePage page(doc.render(0, pixels), window.contentItem());
  page.setSize(pixels);
  page.setNear(true);
  double swapped = 0;
  const auto c = QObject::connect(&window, &QQuickWindow::frameSwapped, &window,
                                  [&] { swapped = double(t.nsecsElapsed()) / 1e6; });
  if (!until([&] { return swapped > 0; })) qFatal("the bare page never showed");
  QObject::disconnect(c);
  return swapped;
}

// Scrolls through every page, `step` pixels a frame; the frame times.
std::vector<double> scrollThrough(QQuickWindow& window, Viewer& v, double step, CpuPerFrame* cpu = nullptr) {
  QQuickItem* column = v.root->findChild<QQuickItem*>(QStringLiteral("pdfPages"));
  std::vector<double> frames;
  const double process = cpuMs(CLOCK_PROCESS_CPUTIME_ID), gui = cpuMs(CLOCK_THREAD_CPUTIME_ID);
  const double end = v.page->contentHeight() - column->height();
  for (double y = 0; y <= end; y += step) {
    QElapsedTimer t;
    t.start();
    column->setProperty("contentY", y);
    nextFrame(window);
    frames.push_back(double(t.nsecsElapsed()) / 1e6);
  }
  if (cpu && !frames.empty()) {
    cpu->process = (cpuMs(CLOCK_PROCESS_CPUTIME_ID) - process) / double(frames.size());
    cpu->gui = (cpuMs(CLOCK_THREAD_CPUTIME_ID) - gui) / double(frames.size());
  }
  return frames;
}

// The bare column: the viewer's page rectangles, each a bare page with `picture` scaled to it,
// scrolled by moving the column as a Flickable moves its content; the frame times.
std::vector<double> bareScroll(QQuickWindow& window, const PdfPageLayout& layout, const QByteArray& bytes, double step,
                               CpuPerFrame* cpu) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QPdfDocument doc;
  doc.load(&buffer);
  QQuickItem column(window.contentItem());
  column.setSize(QSizeF(window.width(), layout.contentSize().height()));
  std::vector<BarePage*> pages;
  QHash<QSize, QImage> pictures;
  for (int p = 1; p <= layout.pageCount(); ++p) {
    const QRectF r = layout.pageRect(p);
    const QSize pixels(int(std::ceil(r.width())), int(std::ceil(r.height())));
    if (!pictures.contains(pixels)) pictures.insert(pixels, doc.render(0, pixels));
    auto* page = new BarePage(pictures.value(pixels), &column);
    page->setPosition(r.topLeft());
    page->setSize(r.size());
    pages.push_back(page);
  }
  const double height = window.height();
  std::vector<double> frames;
  const double end = layout.contentSize().height() - height;
  const double process = cpuMs(CLOCK_PROCESS_CPUTIME_ID), gui = cpuMs(CLOCK_THREAD_CPUTIME_ID);
  for (double y = 0; y <= end; y += step) {
    QElapsedTimer t;
    t.start();
    column.setY(-y);
    for (int p = 0; p < int(pages.size()); ++p) {
      const QRectF r = layout.pageRect(p + 1);
      pages[p]->setNear(r.bottom() >= y - height && r.top() <= y + 2 * height);
    }
    nextFrame(window);
    frames.push_back(double(t.nsecsElapsed()) / 1e6);
  }
  if (!frames.empty()) {
    cpu->process = (cpuMs(CLOCK_PROCESS_CPUTIME_ID) - process) / double(frames.size());
    cpu->gui = (cpuMs(CLOCK_THREAD_CPUTIME_ID) - gui) / double(frames.size());
  }
  return frames;
}

// The documents' server, on a thread of its own as a real one is elsewhere: the viewer's fetch
// does not wait on this thread's frames.
class DocumentServer {
 public:
  explicit DocumentServer(QHash<QString, QByteArray> documents) {
    std::promise<QString> origin;
    thread_.reset(QThread::create([this, &origin, documents] {
      test::FakeHttpServer server;
      for (auto it = documents.cbegin(); it != documents.cend(); ++it)
        server.on("GET", it.key(), test::FakeHttpServer::Response::raw(200, it.value(), "application/pdf"));
      QEventLoop loop;
      loop_ = &loop;
      origin.set_value(server.origin());
      loop.exec();
    }));
    thread_->start();
    origin_ = origin.get_future().get();
  }
  ~DocumentServer() {
    QMetaObject::invokeMethod(loop_, &QEventLoop::quit, Qt::QueuedConnection);
    thread_->wait();
  }
  QString origin() const { return origin_; }

 private:
  std::unique_ptr<QThread> thread_;
  QEventLoop* loop_ = nullptr;
  QString origin_;
};

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
  QGuiApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const double step = argc > 2 ? std::max(1.0, std::atof(argv[2])) : 120;
  test::prepareViewTest();
  // The PDF engine stays set up for the whole run, for the viewer and the bare paths alike, as the
  // viewer keeps it in the app once it has opened: setting it up again reads the system's font
  // folders on every open.
  const QPdfDocument engine;

  const QByteArray large = document(500);
  const QByteArray small = document(10);
  if (argc > 1 && qstrcmp(argv[1], "floor") == 0) {
    // The page size the viewer draws at in its 1280 x 800 window.
    const QSize pixels(964, 1365);
    const auto [smallMb, smallTrimmed] = libraryPass(small, pixels);
    const auto [largeMb, largeTrimmed] = libraryPass(large, pixels);
    std::printf(
        "bare Qt Pdf, every page rendered at %dx%d on a thread, the last 9 held: 10 pages %.1f MB, 500 pages "
        "%.1f MB, difference %.1f MB; after malloc_trim %.1f / %.1f MB, difference %.1f MB\n",
        pixels.width(), pixels.height(), smallMb, largeMb, largeMb - smallMb, smallTrimmed, largeTrimmed,
        largeTrimmed - smallTrimmed);
    return 0;
  }
  const DocumentServer server({{QStringLiteral("/large.pdf"), large}, {QStringLiteral("/small.pdf"), small}});

  test::ScreenHost host;
  if (!host.open({1280, 800})) qFatal("the window shows nothing");
  QQuickWindow& window = *host.window();
  {
    double warm = 0;
    open(host, server.origin() + "/small.pdf", &warm);
  }

  std::printf("notes viewer, %d rounds, 500 pages (%lld kB) against 10, scroll %.0f px a frame\n", rounds,
              qlonglong(large.size() / 1024), step);
  std::vector<double> firsts, bares, ratios, jumps, bareShows, showRatios;
  for (int r = 0; r < rounds; ++r) {
    double first = 0;
    Steps at;
    // Each timed path starts from the same allocator state: whatever the last one freed goes back
    // to the system first, so neither path finds page-sized memory the other left mapped.
    malloc_trim(0);
    auto v = open(host, server.origin() + "/large.pdf", &first, &at);
    std::printf("  first show: screen made %.1f ms, document open %.1f ms, page 1 rendered %.1f ms, drawn %.1f ms\n",
                at.created, at.ready, at.rendered, at.drawn);
    const QQuickItem* page1 = v->drawnPage(1);
    const QSize pixels(int(std::ceil(page1->width())), int(std::ceil(page1->height())));
    QElapsedTimer t;
    t.start();
    v->page->goToPage(450, false);
    jumps.push_back(drawnAt(window, *v, 450, t));
    v.reset();

    malloc_trim(0);
    const double bare = bareFirstPage(large, pixels);
    // In the window the viewer had to itself.
    malloc_trim(0);
    const double bareShow = barePath(window, server.origin() + "/large.pdf", pixels);
    firsts.push_back(first);
    bares.push_back(bare);
    ratios.push_back(first / bare);
    bareShows.push_back(bareShow);
    showRatios.push_back(first / bareShow);
  }
  std::printf("first page visible: median %.1f ms (bare load and render %.1f ms), ratio median %.2f (target <= 1.2)\n",
              percentile(firsts, 0.5), percentile(bares, 0.5), percentile(ratios, 0.5));
  std::printf("the same against a bare fetch, load, render and frame: median %.1f ms, ratio median %.2f\n",
              percentile(bareShows, 0.5), percentile(showRatios, 0.5));
  std::printf("jump to page 450 until drawn: median %.1f ms, max %.1f ms (target < 100)\n", percentile(jumps, 0.5),
              percentile(jumps, 1));

  // Memory after a scroll through all pages, the 10-page document first.
  // Each read also after the allocator hands its free memory back (malloc_trim here), and again
  // once the viewer has settled (2 s without a move: it hands back what its dropped pages left).
  double smallMb = 0, largeMb = 0, smallTrimmed = 0, largeTrimmed = 0, largeSettled = 0, smallSettled = 0;
  std::vector<double> frames;
  PdfPageLayout layout;
  CpuPerFrame viewerCpu, bareCpu;
  {
    double ms = 0;
    auto v = open(host, server.origin() + "/small.pdf", &ms);
    scrollThrough(window, *v, step);
    smallMb = residentMb();
    runFor(2000);
    smallSettled = residentMb();
    malloc_trim(0);
    smallTrimmed = residentMb();
  }
  {
    double ms = 0;
    auto v = open(host, server.origin() + "/large.pdf", &ms);
    frames = scrollThrough(window, *v, step, &viewerCpu);
    largeMb = residentMb();
    runFor(2000);
    largeSettled = residentMb();
    malloc_trim(0);
    largeTrimmed = residentMb();
    layout = v->page->layout();
    std::printf("cache after the scroll: %d pages, %.1f MB\n", v->page->renderer()->imagesHeld(),
                double(v->page->renderer()->bytesHeld()) / 1048576);
  }
  const std::vector<double> bare = bareScroll(window, layout, large, step, &bareCpu);
  const auto over = [](const std::vector<double>& f) {
    return std::count_if(f.begin(), f.end(), [](double ms) { return ms > 16; });
  };
  std::printf("scroll through 500 pages: %zu frames, median %.2f ms, p95 %.2f ms, max %.2f ms, %ld over 16 ms\n",
              frames.size(), percentile(frames, 0.5), percentile(frames, 0.95), percentile(frames, 1), over(frames));
  std::printf(
      "bare column, same pages and steps: %zu frames, median %.2f ms, p95 %.2f ms, max %.2f ms, %ld over 16 ms\n",
      bare.size(), percentile(bare, 0.5), percentile(bare, 0.95), percentile(bare, 1), over(bare));
  std::printf("viewer / bare: median %.2f, p95 %.2f (within about 1.2: the rasterizer's cost)\n",
              percentile(frames, 0.5) / percentile(bare, 0.5), percentile(frames, 0.95) / percentile(bare, 0.95));
  std::printf("CPU per scroll frame, viewer / bare: process %.2f / %.2f ms (%.2f), GUI thread %.2f / %.2f ms\n",
              viewerCpu.process, bareCpu.process, viewerCpu.process / bareCpu.process, viewerCpu.gui, bareCpu.gui);
  std::printf(
      "resident memory after the scroll: 10 pages %.1f MB, 500 pages %.1f MB, difference %.1f MB (target <= 60)\n",
      smallMb, largeMb, largeMb - smallMb);
  std::printf("  2 s later, the viewer settled: 10 pages %.1f MB, 500 pages %.1f MB, difference %.1f MB\n",
              smallSettled, largeSettled, largeSettled - smallSettled);
  std::printf("  then after malloc_trim here: 10 pages %.1f MB, 500 pages %.1f MB, difference %.1f MB\n", smallTrimmed,
              largeTrimmed, largeTrimmed - smallTrimmed);
  return 0;
}
