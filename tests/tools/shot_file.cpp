/*
 * Grabs windows into image files and adds up layout findings in process-wide counters, which the
 * total line reads, so print it after the last shot.
 */
#include "tests/tools/shot_file.h"

#include "tests/fakes/layout_check.h"

#include <QImage>
#include <QQuickWindow>

#include <cstdio>

namespace velmora::screenshots {

namespace {
int shots = 0;
int shotsWithFindings = 0;
int findings = 0;
}  // namespace

bool saveShot(QQuickWindow* window, const QString& file) {
  // A failed save returns before the layout check and leaves the counters untouched.
  if (!window->grabWindow().save(file)) {
    std::fprintf(stderr, "velmora-screenshots: cannot write %s\n", qPrintable(file));
    return false;
  }
  std::printf("%s\n", qPrintable(file));
  const QStringList found = test::layoutFindings(window);
  for (const QString& finding : found) std::printf("  layout: %s\n", qPrintable(finding));
  ++shots;
  // Three findings in one shot add 1 here and 3 to `findings`.
  if (!found.isEmpty()) ++shotsWithFindings;
  findings += int(found.size());
  std::fflush(stdout);
  return true;
}

void printLayoutTotal() {
  std::printf("layout: %d findings in %d of %d shots\n", findings, shotsWithFindings, shots);
  std::fflush(stdout);
}

}  // namespace velmora::screenshots
