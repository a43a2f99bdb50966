/*
 * Builds the map's source text from the index alone, header first, then nodes, then the links that
 * name them, so equal counts give identical text on each run.
 */
#pragma once

// The large map the mind-map benchmarks share: `nodes` nodes on a 6000 × 4000 canvas (every shape,
// tone and attribute, a detail on every fourth) and `links` links (every style and option).
#include <QString>

namespace velmora::bench {

inline QString generatedMap(int nodes, int links) {
  static const char* shapes[] = {"pill", "box", "circle", "diamond", "note"};
  static const char* tones[] = {"ink", "cream", "grey", "outline", "accent"};
  static const char* styles[] = {"straight", "curve", "elbow"};
  QString source = QStringLiteral(
      "# generated for the benchmark\nmindmap \"Cell biology, the whole unit\"\n"
      "orientation landscape\ncanvas 6000 x 4000\nhint \"Drag the nodes to rearrange\"\n");
  for (int i = 0; i < nodes; ++i) {
    // Twenty nodes to a row: node 110 lands at 3000, 2000. The tone moves on once per five nodes,
    // so 25 in a row pair each shape with each tone. Past 220 nodes the rows leave the canvas.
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
    // `nodes` must be at least 1 here. With 200 nodes no link joins a node to itself, since 6i + 1
    // is odd, and link 200 joins n0 to n1 again like link 0, as an elbow instead of straight.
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

}  // namespace velmora::bench
