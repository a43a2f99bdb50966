#pragma once

#include "app/features/auth/domain/auth_user.h"
#include "app/features/auth/domain/device_revoke_status.h"
#include "app/features/auth/domain/sign_in_outcome.h"
#include "app/features/auth/domain/signed_in_identity.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace velmora {

// The auth operations as plain values; failures are thrown (`ApiException` for the ones the
// student is meant to read).
class AuthDataSource {
 public:
  virtual ~AuthDataSource() = default;
  virtual QCoro::Task<SignInOutcome> signInWithGoogle() = 0;
  virtual QCoro::Task<SignInOutcome> signInWithApple() = 0;
  virtual QCoro::Task<SignInOutcome> signInWithEmail(QString email, QString password) = 0;
  virtual QCoro::Task<AuthUser> registerStudent(QString invitedBy, QString name, QString rollNo) = 0;
  virtual QCoro::Task<void> setPassword(QString password) = 0;
  virtual QCoro::Task<SignedInIdentity> signedInIdentity() = 0;
  virtual QCoro::Task<DeviceRevokeStatus> getRevokeStatus() = 0;
  virtual QCoro::Task<DeviceRevokeStatus> revokeDevice() = 0;
  virtual QCoro::Task<void> submitRevokeRequest(QString reason) = 0;
};

}  // namespace velmora
