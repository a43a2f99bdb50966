// Server rich text that is small but costly to lay out, shown in a question's answer: for each
// input, the time from handing the view its text to the next frame swapped, the one stretch in
// which the window can do nothing else. The inputs are the worst found (tables nested deep, bold
// left open by the thousand, one word of a million letters) and the worst the view's limits still
// let through (tables nested to the limit, as many blocks as the shown length holds); the
// reference, measured in the same rounds, is a real answer of about 1 KB. Then the frames of a
// scroll through the tallest of them.
//
//   bench_rich_text [rounds]
//
// Run it where the app runs (QT_QPA_PLATFORM=xcb under Xvfb) or offscreen; frames are drawn by
// the basic render loop, so each one is timed on this thread from the text's change to the swap.
#include "app/core/format/shown_text.h"
#include "app/core/security/rich_text_filter.h"
#include "bench/bench_stats.h"
#include "tests/fakes/view_support.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace velmora;
using bench::median;
using bench::percentile;

namespace {

struct Input {
  const char* name;
  QString html;
};

// Nested to the limit, then closed: as many such tables as the shown length holds.
QString tablesAtTheLimit() {
  const int levels = kRichTextMaxDepth / 3;
  const QString one = QStringLiteral("<table><tr><td>").repeated(levels) + QStringLiteral("x") +
                      QStringLiteral("</td></tr></table>").repeated(levels);
  return one.repeated(int(kShownTextLimit / one.size()));
}

QList<Input> inputs() {
  return {
      {"a real answer (reference)",
       QStringLiteral("<p>A <b>stack</b> is a list where items are added and removed at one end only "
                      "(<i>last in, first out</i>).</p><ul><li>push adds an item on top</li><li>pop removes the "
                      "top item</li><li>peek reads it without removing it</li></ul><table><tr><th>Operation</th>"
                      "<th>Cost</th></tr><tr><td>push</td><td>O(1)</td></tr><tr><td>pop</td><td>O(1)</td></tr>"
                      "</table><p>Used for undo, for calls and returns, and to check that brackets are balanced: "
                      "each opening bracket is pushed, each closing one pops and must match. H<sub>2</sub>O and "
                      "x<sup>2</sup> show the smaller marks.</p>")
           .repeated(2)},
      {"tables nested 16 deep (241 bytes)", QStringLiteral("<table><tr><td>").repeated(16) + QStringLiteral("x")},
      {"64 KB of unclosed <b>", QStringLiteral("<b>x").repeated(65'536 / 4)},
      {"1 MB of unclosed <b>", QStringLiteral("<b>").repeated(1'048'576 / 3) + QStringLiteral("x")},
      {"a 1 MB word without spaces", QStringLiteral("x").repeated(1'048'576)},
      {"tables nested to the limit, 10,000 characters", tablesAtTheLimit()},
      {"paragraphs, 10,000 characters", QStringLiteral("<p>x</p>").repeated(int(kShownTextLimit / 8))},
      {"list items, 10,000 characters",
       QStringLiteral("<ul>") + QStringLiteral("<li>x</li>").repeated(int(kShownTextLimit / 10 - 1))},
      {"words, 10,000 characters", QStringLiteral("support answer ").repeated(int(kShownTextLimit / 15))},
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
  QGuiApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  test::prepareViewTest();

  QQmlEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  QQuickWindow window;
  window.resize(480, 800);
  window.show();
  QQmlComponent component(&engine);
  component.setData(
      "import QtQuick\nimport Velmora\n"
      "RichTextView { x: 24; width: 432; height: implicitHeight; font.pointSize: 11.5; lineHeight: 1.35 }",
      QUrl());
  std::unique_ptr<QQuickItem> view(qobject_cast<QQuickItem*>(component.create()));
  if (!view) qFatal("%s", qPrintable(component.errorString()));
  view->setParentItem(window.contentItem());
  if (!test::nextFrame(window)) qFatal("the window shows nothing");

  const QList<Input> all = inputs();
  // The time to show `html` after an empty view, to the swapped frame, and of it the time the
  // text took to be read and laid out (before the frame draws it).
  struct Shown {
    double totalMs = 0;
    double layoutMs = 0;
  };
  const auto show = [&](const QString& html) {
    view->setProperty("html", QString());
    if (!test::nextFrame(window)) qFatal("no frame");
    QElapsedTimer clock;
    clock.start();
    view->setProperty("html", html);
    Shown shown;
    shown.layoutMs = double(clock.nsecsElapsed()) / 1e6;
    if (!test::nextFrame(window, 600'000)) qFatal("no frame");
    shown.totalMs = double(clock.nsecsElapsed()) / 1e6;
    return shown;
  };
  for (const Input& input : all) show(input.html);

  std::vector<std::vector<double>> times(all.size()), layouts(all.size());
  std::vector<double> heights(all.size());
  for (int r = 0; r < rounds; ++r)
    for (qsizetype i = 0; i < all.size(); ++i) {
      // Each round in another order, so that no input always follows the same one.
      const qsizetype k = r % 2 == 0 ? i : all.size() - 1 - i;
      const Shown shown = show(all[k].html);
      times[k].push_back(shown.totalMs);
      layouts[k].push_back(shown.layoutMs);
      heights[k] = view->height();
    }

  // Scrolling through a text of many screens, 48 pixels a frame: each frame is timed from the move
  // to the swap, the ones that draw the strip anew among them.
  std::vector<double> scrollMs;
  const QString& longest = all[int(all.size()) - 3].html;  // the paragraphs
  show(longest);
  for (qreal y = 0; y < view->height() - window.height(); y += 48) {
    QElapsedTimer clock;
    clock.start();
    view->setY(-y);
    if (!test::nextFrame(window)) qFatal("no frame");
    scrollMs.push_back(double(clock.nsecsElapsed()) / 1e6);
  }
  view->setY(0);

  std::printf("platform %s, %d rounds, view 432 wide in a window 480 x 800\n",
              qPrintable(QGuiApplication::platformName()), rounds);
  const double reference = median(times[0]);
  for (qsizetype i = 0; i < all.size(); ++i)
    std::printf(
        "%-48s %8lld characters, %6.0f px high: %8.1f ms median (text and layout %7.1f ms), %8.1f ms worst, %6.2f x "
        "the reference\n",
        all[i].name, (long long)all[i].html.size(), heights[i], median(times[i]), median(layouts[i]),
        percentile(times[i], 1), median(times[i]) / reference);
  std::printf(
      "scrolling the paragraphs through, 48 px a frame: %zu frames, median %.1f ms, 95th percentile %.1f ms, "
      "worst %.1f ms\n",
      scrollMs.size(), median(scrollMs), percentile(scrollMs, 0.95), percentile(scrollMs, 1));
  return 0;
}
