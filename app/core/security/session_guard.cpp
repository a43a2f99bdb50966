#include "app/core/security/session_guard.h"

#include "app/core/router/page_context.h"

namespace velmora {

namespace {
QCoro::Task<void> runIgnoringFailure(const SessionGuard::Step& step) {
  if (!step) co_return;
  try {
    co_await step();
  } catch (...) {
  }
}
}  // namespace

SessionGuard::SessionGuard(PageContext& pages, Steps steps) : pages_(pages), steps_(std::move(steps)) {}

QCoro::Task<void> clearDesktopGoogleCredentials() { co_return; }

QCoro::Task<void> SessionGuard::signOutLocally() {
  // Copies: a step may run while the steps are configured anew.
  const Steps steps = steps_;
  co_await runIgnoringFailure(steps.googleSignOut);
  // A named step, not a temporary: g++ 12 mishandles temporaries inside a co_await.
  const Step clearCredentials = []() { return clearDesktopGoogleCredentials(); };
  co_await runIgnoringFailure(clearCredentials);
  co_await runIgnoringFailure(steps.identitySignOut);
  // Requests sent from here on carry no token of the session that ended; the ones sent before
  // carry its number.
  endSession();
  try {
    if (steps.clearViewCache) steps.clearViewCache();
  } catch (...) {
  }
}

QCoro::Task<void> SessionGuard::endBecauseOtherDevice(std::optional<quint64> session) {
  if (busy_ || (session && *session != session_)) co_return;
  busy_ = true;
  try {
    co_await signOutLocally();
    pages_.go(QStringLiteral("/login"));
    pages_.showSnackBar(QString::fromUtf8(kOtherDeviceMessage));
  } catch (...) {
    busy_ = false;
    throw;
  }
  busy_ = false;
}

}  // namespace velmora
