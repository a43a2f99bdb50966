/*
 * Forwards each step to its platform service; the QPointers turn null when a service is destroyed,
 * and the step then completes without doing anything.
 */
#include "app/features/profile/data/platform_account_session.h"

#include "platform/services/google_sign_in.h"
#include "platform/services/identity_service.h"

namespace velmora {

PlatformAccountSession::PlatformAccountSession(platform::GoogleSignIn* google, platform::IdentityService* identity)
    : google_(google), identity_(identity) {}

QCoro::Task<void> PlatformAccountSession::googleSignOut() {
  if (google_) co_await google_->signOut();
}

QCoro::Task<void> PlatformAccountSession::identitySignOut() {
  if (identity_) co_await identity_->signOut();
}

QCoro::Task<void> PlatformAccountSession::deleteCurrentUser() {
  // currentUser() is asked when the task runs, so an earlier sign-out is taken into account.
  if (identity_ && identity_->currentUser()) co_await identity_->deleteUser();
}

}  // namespace velmora
