// The explore tab with a catalogue of 1,000 courses against one of 10, in the same run: the time
// to its first frame and the time of each frame while it scrolls. The catalogue comes from the
// devserver started with --large-catalogue, read by the app's own readers; the small one is its
// first ten courses. The page, state holder and screen are the app's; only the use cases answer
// at once with what was read, so the figures are the view's and not the network's.
//
//   bench_catalogue [rounds] [scroll frames per round]
//
// With BENCH_SAME_ROW=1 the small catalogue also holds the large one's first nine courses open for
// pre-registration, so both first frames show the same cards in that row.
//
// With BENCH_SETTLE_MS=<ms> the event loop runs that long before each visit: a visit's scroll asks
// for the pictures of the rows it passes, and their fetching and decoding (the devserver draws
// them, the picture reader decodes them) otherwise runs on into the next visit's first frame (the
// small catalogue's scroll passes the demo courses' pictures again and again). Left out, the
// figures are comparable with the earlier ones in docs/ARCHITECTURE.md.
//
// Run it where the app runs (QT_QPA_PLATFORM=xcb under Xvfb) or offscreen; frames are drawn by
// the basic render loop, so each one is timed on this thread from the scroll step to its swap.
#include "app/core/utils/json_parse.h"
#include "app/core/view_state/view_cache.h"
#include "app/features/search/presentation/cubit/search_cubit.h"
#include "app/features/search/presentation/explore_page.h"
#include "app/features/subject/data/models/subject_detail_json.h"
#include "bench/bench_stats.h"
#include "tests/fakes/devserver_process.h"
#include "tests/fakes/fake_catalogue.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/view_support.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace velmora;
using bench::median;
using bench::percentile;
using test::nextFrame;

namespace {

QList<QPair<QByteArray, QByteArray>> signIn(const QString& api) {
  const QList<QPair<QByteArray, QByteArray>> auth{
      {"Authorization",
       "Bearer " + test::emulatorToken(QStringLiteral("uid-bench"), QStringLiteral("demo@velmora.test"))}};
  test::httpCall("POST", api + QStringLiteral("/auth/session"), R"({"device_id":"bench"})", auth);
  return auth + QList<QPair<QByteArray, QByteArray>>{{"x-device-id", "bench"}};
}

CoursesByCategory firstCourses(const CoursesByCategory& all, int n) {
  CoursesByCategory out;
  for (const CategoryCourses& category : all) {
    CategoryCourses part{category.category, {}};
    for (const Course& c : category.courses)
      if (n-- > 0) part.courses.append(c);
    if (!part.courses.isEmpty()) out.append(part);
  }
  return out;
}

// The small catalogue with the large one's first `n` courses open for pre-registration added to
// their categories: both first frames then show the same cards in that row, so what is left of the
// ratio is what the catalogue's size costs (BENCH_SAME_ROW=1).
CoursesByCategory withOpenCourses(CoursesByCategory small, const CoursesByCategory& large, int n) {
  for (const CategoryCourses& category : large)
    for (const Course& c : category.courses) {
      if (n <= 0 || !c.preRegistration() || c.purchased()) continue;
      auto part = std::find_if(small.begin(), small.end(),
                               [&](const CategoryCourses& p) { return p.category == category.category; });
      if (part == small.end()) {
        small.append(CategoryCourses{category.category, {c}});
        --n;
      } else if (!part->courses.contains(c)) {
        part->courses.append(c);
        --n;
      }
    }
  return small;
}

int count(const CoursesByCategory& catalogue) {
  int n = 0;
  for (const CategoryCourses& c : catalogue) n += int(c.courses.size());
  return n;
}

// CPU time used so far, in milliseconds: by the whole process (the rasterizer's threads included)
// or by this thread alone. The machine's load moves these far less than the wall-clock times.
double cpuMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Sample {
  double firstFrameMs = 0;
  double firstFrameCpuMs = 0;        // the process
  double firstFrameThreadCpuMs = 0;  // this (the GUI) thread
  std::vector<double> scrollMs;
};

// One visit of the explore tab with the catalogue already shown once before (the view cache
// holds it, as on every visit after the first), then a scroll down the list frame by frame.
Sample visit(test::ScreenHost& host, const CoursesByCategory& catalogue, const QList<Branch>& branches, int frames,
             int settleMs) {
  QQuickWindow& window = *host.window();
  QElapsedTimer settle;
  settle.start();
  while (settle.elapsed() < settleMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  ViewCache cache;
  cache.put(SearchCubit::cacheKey, catalogue);
  auto getCourses = std::make_shared<test::FakeGetCourses>();
  getCourses->p.answer = Ok{catalogue};
  auto getBranches = std::make_shared<test::FakeGetBranches>();
  getBranches->p.answer = Ok{branches};
  test::FakePageContext pages;

  Sample sample;
  QElapsedTimer clock;
  const double cpuStart = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
  const double threadStart = cpuMs(CLOCK_THREAD_CPUTIME_ID);
  clock.start();
  auto* page = new ExplorePage(pages, std::make_shared<SearchCubit>(getCourses, getBranches, cache));
  QString error;
  QQuickItem* screen = host.place("Velmora.Search", "ExploreScreen", {{"page", QVariant::fromValue(page)}}, &error);
  if (!screen) qFatal("%s", qPrintable(error));
  if (!nextFrame(window)) qFatal("no first frame");
  sample.firstFrameMs = double(clock.nsecsElapsed()) / 1e6;
  sample.firstFrameCpuMs = cpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
  sample.firstFrameThreadCpuMs = cpuMs(CLOCK_THREAD_CPUTIME_ID) - threadStart;

  QQuickItem* list = test::findItem(screen, "exploreList");
  const qreal step = 48;
  for (int i = 0; i < frames; ++i) {
    const qreal end = list->property("contentHeight").toReal() - list->height();
    qreal y = list->property("contentY").toReal() + step;
    if (y > end) y = 0;
    clock.restart();
    list->setProperty("contentY", y);
    if (!nextFrame(window)) qFatal("no scroll frame");
    sample.scrollMs.push_back(double(clock.nsecsElapsed()) / 1e6);
  }
  delete screen;
  delete page;
  return sample;
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
  QGuiApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 12;
  const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 120;
  test::prepareViewTest();

  test::DevServerProcess server;
  if (!server.start({QStringLiteral("--large-catalogue")})) qFatal("devserver: %s", qPrintable(server.error()));
  const auto headers = signIn(server.apiOrigin());
  const auto coursesAnswer = test::httpCall("GET", server.apiOrigin() + QStringLiteral("/courses"), {}, headers);
  const auto branchesAnswer = test::httpCall("GET", server.apiOrigin() + QStringLiteral("/branches"), {}, headers);
  const CoursesByCategory large = coursesByCategoryFromJson(json::parse(coursesAnswer.body));
  const QList<Branch> branches = branchesFromJson(json::parse(branchesAnswer.body));
  const bool sameRow = qEnvironmentVariableIsSet("BENCH_SAME_ROW");
  const int settle = std::max(0, qEnvironmentVariableIntValue("BENCH_SETTLE_MS"));
  const CoursesByCategory small =
      sameRow ? withOpenCourses(firstCourses(large, 10), large, 9) : firstCourses(large, 10);
  if (count(large) != 1000) qFatal("the large catalogue has %d courses", count(large));

  test::ScreenHost host;
  if (!host.open({1280, 800})) qFatal("the window shows nothing");
  // One visit of each before measuring: the QML types and the font caches are warm.
  visit(host, small, branches, 5, settle);
  visit(host, large, branches, 5, settle);

  std::vector<double> firstSmall, firstLarge, ratios, scrollSmall, scrollLarge;
  std::vector<double> cpuSmall, cpuLarge, cpuRatios, threadSmall, threadLarge, threadRatios;
  for (int r = 0; r < rounds; ++r) {
    // The sides in turn first, so drift in the machine's load touches both alike.
    const bool smallFirst = r % 2 == 0;
    Sample a = visit(host, smallFirst ? small : large, branches, frames, settle);
    Sample b = visit(host, smallFirst ? large : small, branches, frames, settle);
    Sample& s = smallFirst ? a : b;
    Sample& l = smallFirst ? b : a;
    firstSmall.push_back(s.firstFrameMs);
    firstLarge.push_back(l.firstFrameMs);
    ratios.push_back(l.firstFrameMs / s.firstFrameMs);
    cpuSmall.push_back(s.firstFrameCpuMs);
    cpuLarge.push_back(l.firstFrameCpuMs);
    cpuRatios.push_back(l.firstFrameCpuMs / s.firstFrameCpuMs);
    threadSmall.push_back(s.firstFrameThreadCpuMs);
    threadLarge.push_back(l.firstFrameThreadCpuMs);
    threadRatios.push_back(l.firstFrameThreadCpuMs / s.firstFrameThreadCpuMs);
    scrollSmall.insert(scrollSmall.end(), s.scrollMs.begin(), s.scrollMs.end());
    scrollLarge.insert(scrollLarge.end(), l.scrollMs.begin(), l.scrollMs.end());
  }

  std::printf("platform %s, %d rounds, %d scroll frames a visit, %d ms settled before each, window 1280 x 800%s\n",
              qPrintable(QGuiApplication::platformName()), rounds, frames, settle,
              sameRow ? ", the small catalogue with the large one's first 9 pre-registration courses" : "");
  std::printf("first frame, %4d courses: %.1f ms (median)\n", count(small), median(firstSmall));
  std::printf("first frame, %4d courses: %.1f ms (median)\n", count(large), median(firstLarge));
  std::printf("first frame ratio, large / small: %.2f (median of the rounds' ratios)\n", median(ratios));
  std::printf(
      "first frame CPU, process: %.1f against %.1f ms, ratio %.2f; GUI thread: %.1f against %.1f ms, ratio %.2f "
      "(medians, %d courses against %d)\n",
      median(cpuLarge), median(cpuSmall), median(cpuRatios), median(threadLarge), median(threadSmall),
      median(threadRatios), count(large), count(small));
  std::printf("scroll frame, %4d courses: median %.2f ms, 95th percentile %.2f ms, worst %.2f ms\n", count(small),
              median(scrollSmall), percentile(scrollSmall, 0.95), percentile(scrollSmall, 1));
  std::printf("scroll frame, %4d courses: median %.2f ms, 95th percentile %.2f ms, worst %.2f ms\n", count(large),
              median(scrollLarge), percentile(scrollLarge, 0.95), percentile(scrollLarge, 1));
  return 0;
}
