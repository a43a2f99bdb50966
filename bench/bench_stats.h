#pragma once

// What the benchmarks report: percentiles of their timings and the memory the process holds.
#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace velmora::bench {

// The value at fraction `p` (0 to 1) of the sorted timings, the nearest rank; 0 when none.
inline double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
  return v[i];
}
inline double median(std::vector<double> v) { return percentile(std::move(v), 0.5); }

// Resident memory of the process, in MB; 0 where /proc does not say.
inline double residentMb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
  return 0;
}

// The kB a figure of /proc/<pid>/smaps gives ("Rss:", "Private_Dirty:", …) per mapping name,
// the anonymous mappings together under "[anonymous]"; empty where the file cannot be read.
inline QMap<QByteArray, double> kbByMapping(const QString& smapsPath, const QByteArray& figure) {
  QMap<QByteArray, double> out;
  QFile smaps(smapsPath);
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
    } else if (line.startsWith(figure)) {
      out[name] += line.mid(figure.size()).trimmed().split(' ').first().toDouble();
    }
  }
  return out;
}

}  // namespace velmora::bench
