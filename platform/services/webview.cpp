#include "platform/services/webview.h"

#include <QCoreApplication>

#include <unistd.h>

namespace velmora::platform {

namespace {
const QString kNoSandbox = QStringLiteral("--no-sandbox");
}  // namespace

WebViewService::Environment WebViewService::processEnvironment() {
  Environment e;
  e.root = ::geteuid() == 0;
  e.sandboxDisabledByEnv = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
  e.chromiumFlags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  if (QCoreApplication::instance()) e.arguments = QCoreApplication::arguments();
  return e;
}

bool WebViewService::canStart(const Environment& environment) {
  if (!environment.root || environment.sandboxDisabledByEnv) return true;
  const QStringList flags =
      QString::fromLocal8Bit(environment.chromiumFlags).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (flags.contains(kNoSandbox)) return true;
  // The web engine takes its switches from the command line after "--webEngineArgs".
  const qsizetype engineArgs = environment.arguments.indexOf(QStringLiteral("--webEngineArgs"));
  return engineArgs >= 0 && environment.arguments.indexOf(kNoSandbox, engineArgs + 1) > engineArgs;
}

WebViewService::WebViewService(QObject* parent) : QObject(parent), available_(canStart(processEnvironment())) {}

}  // namespace velmora::platform
