// Parsing a large mind map: 200 nodes (every attribute, some details) and 400 links (every option),
// against the least any line reader does with the same text: splitting it into lines and words.
//
//   bench_mindmap_parse [rounds] [parses per side of a round]
#include "app/features/mindmap/domain/parse_mindmap.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace velmora;

namespace {

QString generatedMap(int nodes, int links) {
  static const char* shapes[] = {"pill", "box", "circle", "diamond", "note"};
  static const char* tones[] = {"ink", "cream", "grey", "outline", "accent"};
  static const char* styles[] = {"straight", "curve", "elbow"};
  QString source = QStringLiteral(
      "# generated for the benchmark\nmindmap \"Cell biology, the whole unit\"\n"
      "orientation landscape\ncanvas 6000 x 4000\nhint \"Drag the nodes to rearrange\"\n");
  for (int i = 0; i < nodes; ++i) {
    source += QStringLiteral("node n%1 \"Topic number %1, with a longer label\" at %2, %3 shape %4 color %5")
                  .arg(i)
                  .arg(100 + (i % 20) * 290)
                  .arg(100 + (i / 20) * 380)
                  .arg(QLatin1String(shapes[i % 5]), QLatin1String(tones[(i / 5) % 5]));
    if (i % 3 == 0) source += QStringLiteral(" size 170 x 60");
    if (i % 7 == 0) source += QStringLiteral(" fixed");
    source += QStringLiteral("  # node %1\n").arg(i);
    if (i % 4 == 0)
      source += QStringLiteral(
                    "detail n%1 definition \"What topic %1 means, in a sentence or two.\" "
                    "example \"An example, \\\"quoted\\\".\" notes notes-%2 page %3\n")
                    .arg(i)
                    .arg(i % 6)
                    .arg(1 + i % 40);
  }
  for (int i = 0; i < links; ++i) {
    source += QStringLiteral("link n%1 %2 n%3 %4")
                  .arg(i % nodes)
                  .arg(QLatin1String(i % 2 ? "->" : "--"))
                  .arg((i * 7 + 1) % nodes)
                  .arg(QLatin1String(styles[i % 3]));
    if (i % 3 == 0) source += QStringLiteral(" \"leads to\"");
    if (i % 5 == 0) source += QStringLiteral(" dashed");
    source += u'\n';
  }
  return source;
}

// The reference: lines and words, nothing read.
qsizetype splitWords(const QString& source) {
  qsizetype words = 0;
  for (const QString& line : source.split(u'\n')) words += line.split(u' ', Qt::SkipEmptyParts).size();
  return words;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

template <class F>
double microsecondsEach(int count, F&& work) {
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; i < count; ++i) work();
  return double(clock.nsecsElapsed()) / count / 1000.0;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 101;
  const int perSide = argc > 2 ? std::max(1, atoi(argv[2])) : 20;
  const QString source = generatedMap(200, 400);

  const MindmapDoc doc = parseMindmap(source);
  if (doc.nodes.size() != 200 || doc.links.size() != 400) std::abort();

  qsizetype sink = 0;
  const auto parse = [&] { sink += parseMindmap(source).links.size(); };
  const auto split = [&] { sink += splitWords(source); };
  microsecondsEach(50, parse);
  microsecondsEach(50, split);

  std::vector<double> parseTimes, splitTimes, ratios;
  for (int r = 0; r < rounds; ++r) {
    double p, s;
    if (r % 2 == 0) {
      p = microsecondsEach(perSide, parse);
      s = microsecondsEach(perSide, split);
    } else {
      s = microsecondsEach(perSide, split);
      p = microsecondsEach(perSide, parse);
    }
    parseTimes.push_back(p);
    splitTimes.push_back(s);
    ratios.push_back(p / s);
  }

  std::printf("%d rounds of %d parses per side; source %lld characters, %lld lines, 200 nodes, 400 links\n", rounds,
              perSide, (long long)source.size(), (long long)source.count(u'\n') + 1);
  std::printf("parseMindmap:          %.1f us (median per parse; target under 2000)\n", median(parseTimes));
  std::printf("lines and words split: %.1f us (median per split)\n", median(splitTimes));
  std::printf("ratio:                 %.2f (median of the rounds' ratios)\n", median(ratios));
  return sink > 0 ? 0 : 1;
}
