// Idle memory: the program's resident memory once it has sat for a while on the login screen (no
// kept session) and on home (a registered student's kept session), against a bare Qt Quick window
// with the same fonts (bench_bare_window) idling as long, the three started in turn in each round
// so that the machine's state touches them alike. The ratio is taken round by round and the median
// reported. Each process is read from /proc: resident (Rss), proportional (Pss), private
// (Private_Clean + Private_Dirty) and anonymous memory.
//
// Run under a display (Xvfb, QT_QPA_PLATFORM=xcb), from the build folder, with the identity
// emulator named by FIREBASE_AUTH_EMULATOR_HOST (scripts/emulator starts one); without it only the
// login screen is measured:
//   bench_idle_memory <velmora program> <bare window program> <fonts folder> [rounds] [idle seconds]
// With BENCH_SMAPS=1 it also lists, for the last round, the mappings where the program's resident
// memory on each screen exceeds the bare window's most, and with BENCH_SMAPS_DIR=<folder> it keeps
// each process's whole /proc/<pid>/smaps there.
#include "bench/bench_stats.h"
#include "platform/config/app_config.h"
#include "platform/identity/secret_store.h"
#include "platform/services/identity_service.h"
#include "shell/app_identity.h"
#include "tests/fakes/e2e_backend.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

using namespace velmora;
using bench::median;

namespace {

struct Memory {
  double resident = 0;
  double proportional = 0;
  double privateMb = 0;
  double anonymous = 0;
  QMap<QByteArray, double> byMapping;  // resident kB per mapping name, anonymous ones together
};

double kbOf(const QByteArray& line) { return line.mid(line.indexOf(':') + 1).trimmed().split(' ').first().toDouble(); }

Memory memoryOf(qint64 pid, bool mappings) {
  Memory m;
  QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
  if (rollup.open(QIODevice::ReadOnly))
    for (const QByteArray& line : rollup.readAll().split('\n')) {
      if (line.startsWith("Rss:")) m.resident = kbOf(line) / 1024;
      if (line.startsWith("Pss:")) m.proportional = kbOf(line) / 1024;
      if (line.startsWith("Private_Clean:") || line.startsWith("Private_Dirty:")) m.privateMb += kbOf(line) / 1024;
      if (line.startsWith("Anonymous:")) m.anonymous = kbOf(line) / 1024;
    }
  if (mappings) m.byMapping = bench::kbByMapping(QStringLiteral("/proc/%1/smaps").arg(pid), "Rss:");
  return m;
}

// Runs the event loop for `ms`.
void runFor(int ms) {
  QElapsedTimer t;
  t.start();
  QTimer wake;
  wake.start(20);
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

// Starts a program, waits for `marker` on its output, lets it idle `idleMs` and reads its memory.
std::optional<Memory> idleRun(const QString& program, const QStringList& args, const QStringList& env,
                              const QByteArray& marker, int idleMs, bool mappings) {
  QProcess process;
  process.setEnvironment(env);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, args);
  QElapsedTimer clock;
  clock.start();
  QByteArray seen;
  while (!seen.contains(marker)) {
    if (clock.elapsed() > 60000 || (!process.waitForReadyRead(50) && process.state() == QProcess::NotRunning)) {
      std::fprintf(stderr, "%s never reached \"%s\":\n%s\n", qPrintable(program), marker.constData(), seen.constData());
      return std::nullopt;
    }
    seen += process.readAll();
  }
  runFor(idleMs);
  const Memory m = memoryOf(process.processId(), mappings);
  // BENCH_SMAPS_DIR: the whole map of the process as it idles, for a closer look.
  const QString dir = qEnvironmentVariable("BENCH_SMAPS_DIR");
  if (mappings && !dir.isEmpty()) {
    QFile smaps(QStringLiteral("/proc/%1/smaps").arg(process.processId()));
    QFile copy(dir + QLatin1Char('/') +
               QString::fromLatin1(marker).remove(QRegularExpression(QStringLiteral("[^a-z]"))) +
               QStringLiteral(".smaps"));
    if (smaps.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly)) copy.write(smaps.readAll());
  }
  process.kill();
  process.waitForFinished(5000);
  return m;
}

// Signs the student in once through the identity service, as the program would, so that its
// session is kept in the user folders the program is then pointed at.
bool keepSession(const test::E2eBackend& backend, const QString& email, const QString& password) {
  backend.applyToThisProcess();
  const platform::AppConfig config = platform::AppConfig::load();
  platform::IdentityService identity(config, platform::KeychainSecretStore::createDefault());
  identity.configure(config.firebase);
  try {
    QCoro::waitFor(identity.signInWithEmailAndPassword(email, password));
  } catch (...) {
    return false;
  }
  return identity.currentUser().has_value();
}

struct Side {
  const char* name;
  std::vector<double> resident, proportional, privateMb, anonymous, ratio;
  void add(const Memory& m, const Memory& bare) {
    resident.push_back(m.resident);
    proportional.push_back(m.proportional);
    privateMb.push_back(m.privateMb);
    anonymous.push_back(m.anonymous);
    if (bare.resident > 0) ratio.push_back(m.resident / bare.resident);
  }
  void print() const {
    if (resident.empty()) return;
    std::printf("%-13s resident %6.1f MB, proportional %6.1f MB, private %6.1f MB, anonymous %6.1f MB", name,
                median(resident), median(proportional), median(privateMb), median(anonymous));
    if (!ratio.empty())
      std::printf("; resident ratio %.2f (rounds %.2f to %.2f)", median(ratio), bench::percentile(ratio, 0),
                  bench::percentile(ratio, 1));
    std::printf("\n");
  }
};

void printGrowth(const Memory& app, const Memory& bare) {
  QList<std::pair<double, QByteArray>> grown;
  for (auto it = app.byMapping.cbegin(); it != app.byMapping.cend(); ++it) {
    const double d = it.value() - bare.byMapping.value(it.key());
    if (d > 512) grown.append({d, it.key()});
  }
  std::sort(grown.begin(), grown.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [kb, name] : grown) std::printf("    +%6.1f MB resident  %s\n", kb / 1024, name.constData());
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // The program's own name and organisation: the kept session lies where the program looks.
  QCoreApplication::setApplicationName(QString::fromLatin1(shell::kAppId));
  QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
  if (argc < 4) {
    std::fprintf(stderr,
                 "usage: bench_idle_memory <velmora program> <bare window program> <fonts folder> [rounds] "
                 "[idle seconds]\n");
    return 2;
  }
  const QString velmora = QString::fromLocal8Bit(argv[1]);
  const QString bare = QString::fromLocal8Bit(argv[2]);
  const QString fonts = QString::fromLocal8Bit(argv[3]);
  const int rounds = argc > 4 ? std::max(1, std::atoi(argv[4])) : 3;
  const int idleMs = 1000 * (argc > 5 ? std::max(1, std::atoi(argv[5])) : 10);
  const bool smaps = qEnvironmentVariableIsSet("BENCH_SMAPS");

  // The bare window and the login screen run with empty user folders of their own.
  QTemporaryDir guest;
  QStringList guestEnv = QProcess::systemEnvironment();
  guestEnv << QStringLiteral("HOME=") + guest.path() << QStringLiteral("XDG_CONFIG_HOME=") + guest.filePath("config")
           << QStringLiteral("XDG_DATA_HOME=") + guest.filePath("data")
           << QStringLiteral("XDG_CACHE_HOME=") + guest.filePath("cache")
           << QStringLiteral("QT_LOGGING_RULES=velmora.router.debug=true");

  // Home: a registered student signed in once, whose session the program restores at each start.
  test::E2eBackend backend;
  QStringList homeEnv;
  if (qEnvironmentVariableIsSet("FIREBASE_AUTH_EMULATOR_HOST")) {
    if (!backend.start()) qFatal("backend: %s", qPrintable(backend.error()));
    const QString email = QStringLiteral("bench-%1@velmora.test").arg(QDateTime::currentMSecsSinceEpoch());
    const QString password = QStringLiteral("bench password 1");
    if (backend.createAccount(email, password).isEmpty() || !backend.seedStudent(email, "Bench Student", "BENCH01"))
      qFatal("could not register the bench student");
    if (!keepSession(backend, email, password)) qFatal("could not sign the bench student in");
    homeEnv = QProcess::systemEnvironment();
    homeEnv << QStringLiteral("HOME=") + backend.homePath() << backend.environment()
            << QStringLiteral("QT_LOGGING_RULES=velmora.router.debug=true");
    guestEnv << QStringLiteral("VELMORA_CONFIG=") + backend.configPath();
  }

  Side bareSide{"bare window", {}, {}, {}, {}, {}};
  Side login{"login screen", {}, {}, {}, {}, {}};
  Side home{"home", {}, {}, {}, {}, {}};
  // One start of each first, not counted: the disk cache and the shader cache warm up.
  idleRun(bare, {fonts, guest.path()}, guestEnv, "first-frame", 1000, false);
  idleRun(velmora, {}, guestEnv, "location \"/login\"", 1000, false);
  for (int r = 0; r < rounds; ++r) {
    const bool last = smaps && r == rounds - 1;
    const auto b = idleRun(bare, {fonts, guest.path()}, guestEnv, "first-frame", idleMs, last);
    const auto l = idleRun(velmora, {}, guestEnv, "location \"/login\"", idleMs, last);
    if (!b || !l) return 1;
    bareSide.add(*b, {});
    login.add(*l, *b);
    std::optional<Memory> h;
    if (!homeEnv.isEmpty()) {
      h = idleRun(velmora, {}, homeEnv, "location \"/home\"", idleMs, last);
      if (!h) return 1;
      home.add(*h, *b);
    }
    std::printf("round %d: resident bare %.1f MB, login %.1f MB, home %s MB\n", r + 1, b->resident, l->resident,
                h ? qPrintable(QString::number(h->resident, 'f', 1)) : "-");
    if (last) {
      std::printf("  where the login screen exceeds the bare window (resident, by mapping):\n");
      printGrowth(*l, *b);
      if (h) {
        std::printf("  where home exceeds the bare window (resident, by mapping):\n");
        printGrowth(*h, *b);
      }
    }
  }
  std::printf("%d rounds, %d s idle after the screen is reached (medians)\n", rounds, idleMs / 1000);
  bareSide.print();
  login.print();
  home.print();
  std::printf("target: resident memory on login and on home at most 1.5 times the bare window's\n");
  return 0;
}
