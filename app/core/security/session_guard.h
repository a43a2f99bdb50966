#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>

#include <functional>

namespace velmora {

class SnackBarHost;

// Ends the session on this machine, and forces a sign-out when the server says the account now
// belongs to another device.
class SessionGuard {
 public:
  using Step = std::function<QCoro::Task<void>()>;

  // The steps of a local sign-out, set once at start: the Google sign-out, the identity
  // sign-out, and clearing the view cache.
  struct Steps {
    Step googleSignOut;
    Step identitySignOut;
    std::function<void()> clearViewCache;
  };
  static void configure(Steps steps);

  // The host of the app's snack bars; none while the app's view is not shown.
  static QPointer<SnackBarHost>& messenger();

  // Never fails: each step's failure is ignored and the next one runs.
  static QCoro::Task<void> signOutLocally();
  // One at a time: a call while one runs returns at once.
  static QCoro::Task<void> endBecauseOtherDevice();
  static bool isBusy();

  static constexpr const char* kOtherDeviceMessage =
      "You were signed out because this account is now signed in on another device.";
};

// Credentials a desktop Google sign-in keeps; this system keeps none.
QCoro::Task<void> clearDesktopGoogleCredentials();

}  // namespace velmora
