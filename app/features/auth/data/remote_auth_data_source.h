#pragma once

#include "app/core/network/api_client.h"
#include "app/features/auth/data/auth_data_source.h"

#include <memory>

namespace velmora::platform {
class GoogleSignIn;
struct GoogleSignInAccount;
class IdentityService;
class MessagingService;
class PackageInfo;
}  // namespace velmora::platform

namespace velmora {

// Sign-in over the identity service and Google sign-in, then the server's session call, which
// binds the account to this device; registration, device revokes and revoke requests over REST.
// One instance lives for the whole process, so the Google client is set up at most once.
class RemoteAuthDataSource : public AuthDataSource {
 public:
  struct Collaborators {
    std::shared_ptr<ApiClient> api;
    platform::IdentityService* identity = nullptr;
    platform::GoogleSignIn* google = nullptr;
    platform::MessagingService* messaging = nullptr;
    platform::PackageInfo* packageInfo = nullptr;
    ApiClient::DeviceIdProvider deviceId;
    // The app's OAuth client ids; empty ones keep the Google client's configured values.
    QString googleClientId;
    QString googleServerClientId;
  };

  explicit RemoteAuthDataSource(Collaborators collaborators);

  QCoro::Task<SignInOutcome> signInWithGoogle() override;
  QCoro::Task<SignInOutcome> signInWithApple() override;
  QCoro::Task<SignInOutcome> signInWithEmail(QString email, QString password) override;
  QCoro::Task<AuthUser> registerStudent(QString invitedBy, QString name, QString rollNo) override;
  QCoro::Task<void> setPassword(QString password) override;
  QCoro::Task<SignedInIdentity> signedInIdentity() override;
  QCoro::Task<DeviceRevokeStatus> getRevokeStatus() override;
  QCoro::Task<DeviceRevokeStatus> revokeDevice() override;
  QCoro::Task<void> submitRevokeRequest(QString reason) override;

  // The server's `outcome` text as a sign-in outcome; anything unknown counts as exhausted.
  static SignInOutcome outcomeFrom(const Json& answer);

 private:
  QCoro::Task<SignInOutcome> session();
  QCoro::Task<void> firebaseWithGoogle();
  QCoro::Task<platform::GoogleSignInAccount> googleAccount();
  QCoro::Task<Json> call(QString method, QString path, std::optional<Json> body = std::nullopt);
  QString photoUrl() const;

  Collaborators c_;
  bool googleInitialized_ = false;
};

}  // namespace velmora
