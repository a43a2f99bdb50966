#pragma once

#include <QCoro/QCoroTask>

namespace velmora {

// The identity side of leaving the account on this machine: the Google session, the identity
// service's session and its current user. Each step throws when it really fails.
class AccountSession {
 public:
  virtual ~AccountSession() = default;
  virtual QCoro::Task<void> googleSignOut() = 0;
  virtual QCoro::Task<void> identitySignOut() = 0;
  // Deletes the signed-in user at the identity service; nothing when nobody is signed in.
  virtual QCoro::Task<void> deleteCurrentUser() = 0;
};

}  // namespace velmora
