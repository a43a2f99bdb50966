#include "app/core/security/session_guard.h"

#include "app/core/router/app_router.h"
#include "app/core/widgets/snack_bar_host.h"

namespace velmora {

namespace {
SessionGuard::Steps& steps() {
  static SessionGuard::Steps s;
  return s;
}
bool g_busy = false;

QCoro::Task<void> runIgnoringFailure(const SessionGuard::Step& step) {
  if (!step) co_return;
  try {
    co_await step();
  } catch (...) {
  }
}
}  // namespace

void SessionGuard::configure(Steps s) { steps() = std::move(s); }

QPointer<SnackBarHost>& SessionGuard::messenger() {
  static QPointer<SnackBarHost> host;
  return host;
}

bool SessionGuard::isBusy() { return g_busy; }

QCoro::Task<void> clearDesktopGoogleCredentials() { co_return; }

QCoro::Task<void> SessionGuard::signOutLocally() {
  co_await runIgnoringFailure(steps().googleSignOut);
  // A named step, not a temporary: g++ 12 mishandles temporaries inside a co_await.
  const Step clearCredentials = []() { return clearDesktopGoogleCredentials(); };
  co_await runIgnoringFailure(clearCredentials);
  co_await runIgnoringFailure(steps().identitySignOut);
  try {
    if (steps().clearViewCache) steps().clearViewCache();
  } catch (...) {
  }
}

QCoro::Task<void> SessionGuard::endBecauseOtherDevice() {
  if (g_busy) co_return;
  g_busy = true;
  try {
    co_await signOutLocally();
    appRouter().go(QStringLiteral("/login"));
    if (auto host = messenger()) host->show(QString::fromUtf8(kOtherDeviceMessage));
  } catch (...) {
    g_busy = false;
    throw;
  }
  g_busy = false;
}

}  // namespace velmora
