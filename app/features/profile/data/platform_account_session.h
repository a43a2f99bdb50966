#pragma once

#include "app/features/profile/data/account_session.h"

#include <QPointer>

namespace velmora::platform {
class GoogleSignIn;
class IdentityService;
}  // namespace velmora::platform

namespace velmora {

// The account session over the registered Google sign-in and identity services; a service the
// host does not have counts as signed out.
class PlatformAccountSession : public AccountSession {
 public:
  PlatformAccountSession(platform::GoogleSignIn* google, platform::IdentityService* identity);
  QCoro::Task<void> googleSignOut() override;
  QCoro::Task<void> identitySignOut() override;
  QCoro::Task<void> deleteCurrentUser() override;

 private:
  QPointer<platform::GoogleSignIn> google_;
  QPointer<platform::IdentityService> identity_;
};

}  // namespace velmora
