// Start-up: the time from starting the program to its first frame with content (the splash),
// against a bare Qt Quick window with the same fonts, started in turn with it in the same run.
// Both print a line when their first frame is on screen; the ratio is taken pair by pair and the
// median reported, so load on the machine cancels out. Also the CPU time each process used until
// then (from /proc), as a second, load-independent view.
//
// Run under a display (Xvfb), with a private HOME so no kept session applies:
//   bench_startup <velmora program> <bare window program> <fonts folder> [pairs]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Start {
  double wallMs = 0;
  double cpuMs = 0;
  bool ok = false;
};

// The CPU time (user and system) of a running process, in milliseconds.
double cpuMsOf(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return 0;
  const QByteArray line = stat.readAll();
  const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
  // utime and stime are fields 14 and 15 of the line, 12 and 13 after the name.
  if (fields.size() < 13) return 0;
  const double ticks = fields[11].toDouble() + fields[12].toDouble();
  return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

Start run(const QString& program, const QStringList& args, const QByteArray& marker, const QProcessEnvironment& env) {
  QProcess process;
  process.setProcessEnvironment(env);
  process.setProcessChannelMode(QProcess::MergedChannels);
  QElapsedTimer clock;
  clock.start();
  process.start(program, args);
  Start start;
  QByteArray seen;
  while (clock.elapsed() < 20000) {
    if (!process.waitForReadyRead(50)) {
      if (process.state() == QProcess::NotRunning) break;
      continue;
    }
    seen += process.readAll();
    if (seen.contains(marker)) {
      start.wallMs = double(clock.nsecsElapsed()) / 1e6;
      start.cpuMs = cpuMsOf(process.processId());
      start.ok = true;
      break;
    }
  }
  process.kill();
  process.waitForFinished(5000);
  if (!start.ok) std::fprintf(stderr, "%s gave no first frame:\n%s\n", qPrintable(program), seen.constData());
  return start;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc < 4) {
    std::fprintf(stderr, "usage: bench_startup <velmora program> <bare window program> <fonts folder> [pairs]\n");
    return 2;
  }
  const QString velmora = QString::fromLocal8Bit(argv[1]);
  const QString bare = QString::fromLocal8Bit(argv[2]);
  const QString fonts = QString::fromLocal8Bit(argv[3]);
  const int pairs = argc > 4 ? std::max(1, atoi(argv[4])) : 20;

  QTemporaryDir home;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), home.path());
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
  env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
  env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
  env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("velmora.startup.info=true"));

  std::vector<double> appWall, bareWall, appCpu, bareCpu, wallRatio, cpuRatio;
  // One of each first, not counted: the disk cache warms up.
  run(bare, {fonts, home.path()}, "first-frame", env);
  run(velmora, {}, "first frame", env);
  for (int i = 0; i < pairs; ++i) {
    const Start b = run(bare, {fonts, home.path()}, "first-frame", env);
    const Start a = run(velmora, {}, "first frame", env);
    if (!a.ok || !b.ok) return 1;
    appWall.push_back(a.wallMs);
    bareWall.push_back(b.wallMs);
    appCpu.push_back(a.cpuMs);
    bareCpu.push_back(b.cpuMs);
    wallRatio.push_back(a.wallMs / b.wallMs);
    if (b.cpuMs > 0) cpuRatio.push_back(a.cpuMs / b.cpuMs);
  }
  std::printf("pairs: %d\n", pairs);
  std::printf("first frame, wall: app %.0f ms, bare %.0f ms (medians); ratio %.2f (median of pairs)\n", median(appWall),
              median(bareWall), median(wallRatio));
  std::printf("CPU until then: app %.0f ms, bare %.0f ms (medians); ratio %.2f (median of pairs)\n", median(appCpu),
              median(bareCpu), median(cpuRatio));
  return 0;
}
