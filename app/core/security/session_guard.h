#pragma once

#include <QCoro/QCoroTask>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace velmora {

class PageContext;

// Ends the session on this machine, and forces a sign-out when the server says the account now
// belongs to another device. One per running app.
class SessionGuard {
 public:
  using Step = std::function<QCoro::Task<void>()>;

  // The steps of a local sign-out: the Google sign-out, the identity sign-out, and clearing the
  // view cache.
  struct Steps {
    Step googleSignOut;
    Step identitySignOut;
    std::function<void()> clearViewCache;
  };

  // `pages` takes the student to the login page and shows the forced sign-out's message.
  explicit SessionGuard(PageContext& pages, Steps steps = {});
  SessionGuard(const SessionGuard&) = delete;
  SessionGuard& operator=(const SessionGuard&) = delete;

  // Set once at start, when the services are known.
  void configure(Steps steps) { steps_ = std::move(steps); }

  // Never fails: each step's failure is ignored and the next one runs. The session ends once the
  // identity sign-out has run.
  QCoro::Task<void> signOutLocally();
  // One at a time: a call while one runs returns at once. `session` is the session the server's
  // verdict is about (a request's, see `session()`); a verdict about a session that has ended
  // since is an old answer, not a new device change, and is ignored. None means the current one.
  QCoro::Task<void> endBecauseOtherDevice(std::optional<quint64> session = std::nullopt);
  bool isBusy() const { return busy_; }

  // The current session: a number that grows by one at every sign-out. A request records it when
  // it is sent.
  quint64 session() const { return session_; }
  // Ends the current session for the requests already sent: run by the local sign-out, and by the
  // app for a sign-out that does not go through the guard (the profile's own).
  void endSession() { ++session_; }

  static constexpr const char* kOtherDeviceMessage =
      "You were signed out because this account is now signed in on another device.";

 private:
  PageContext& pages_;
  Steps steps_;
  bool busy_ = false;
  quint64 session_ = 0;
};

// Credentials a desktop Google sign-in keeps; this system keeps none.
QCoro::Task<void> clearDesktopGoogleCredentials();

}  // namespace velmora
