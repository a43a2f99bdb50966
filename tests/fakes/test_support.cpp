#include "tests/fakes/test_support.h"

#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtGlobal>

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

namespace velmora::test {

namespace {
QMutex g_mutex;
QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
    QMutexLocker lock(&g_mutex);
    QString line = message;
    if (context.file) line = QString::fromUtf8(context.file) + QStringLiteral(": ") + message;
    g_warnings << line;
  }
  if (g_previous) g_previous(type, context, message);
}
}  // namespace

WarningGuard::WarningGuard() { g_previous = qInstallMessageHandler(handler); }

WarningGuard::~WarningGuard() { qInstallMessageHandler(g_previous); }

QStringList WarningGuard::warnings() const {
  QMutexLocker lock(&g_mutex);
  return g_warnings;
}

QStringList WarningGuard::qmlWarnings() const {
  QStringList out;
  for (const QString& w : warnings())
    if (w.contains(QLatin1String(".qml")) || w.contains(QLatin1String("qrc:")) || w.contains(QLatin1String("QML ")))
      out << w;
  return out;
}

void WarningGuard::clear() {
  QMutexLocker lock(&g_mutex);
  g_warnings.clear();
}

void isolateUserFolders() {
  static QTemporaryDir dir;
  qputenv("XDG_CONFIG_HOME", (dir.path() + QStringLiteral("/config")).toUtf8());
  qputenv("XDG_DATA_HOME", (dir.path() + QStringLiteral("/data")).toUtf8());
  qputenv("XDG_CACHE_HOME", (dir.path() + QStringLiteral("/cache")).toUtf8());
  qunsetenv("VELMORA_CONFIG");
}

QString sourceDir() { return qEnvironmentVariable("VELMORA_SOURCE_DIR"); }

void endWithThisProgram(QProcess& process) {
  const pid_t parent = ::getpid();
  process.setChildProcessModifier([parent] {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have gone before the line above took effect.
    if (::getppid() != parent) ::_exit(127);
  });
}

}  // namespace velmora::test
