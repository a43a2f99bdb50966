// Parsing a large mind map: 200 nodes (every attribute, some details) and 400 links (every option),
// against the least any line reader does with the same text: splitting it into lines and words.
//
//   bench_mindmap_parse [rounds] [parses per side of a round]
#include "app/features/mindmap/domain/parse_mindmap.h"
#include "bench/generated_mindmap.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace velmora;

namespace {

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
  const QString source = bench::generatedMap(200, 400);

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
