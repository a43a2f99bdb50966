#pragma once

#include "app/core/view_state/result.h"
#include "app/features/auth/domain/auth_user.h"
#include "app/features/auth/domain/device_revoke_status.h"
#include "app/features/auth/domain/sign_in_outcome.h"
#include "app/features/auth/domain/signed_in_identity.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace velmora {

// Signing in, up and out under the one-device rule. Every operation returns a `Result` and never
// throws; a failure's message is what the student is shown.
class AuthRepository {
 public:
  virtual ~AuthRepository() = default;
  virtual QCoro::Task<Result<SignInOutcome>> signInWithGoogle() = 0;
  virtual QCoro::Task<Result<SignInOutcome>> signInWithApple() = 0;
  virtual QCoro::Task<Result<SignInOutcome>> signInWithEmail(QString email, QString password) = 0;
  // Registers the signed-in account as a student (`register` is a C++ keyword).
  virtual QCoro::Task<Result<AuthUser>> registerStudent(QString invitedBy, QString name, QString rollNo) = 0;
  virtual QCoro::Task<Result<void>> setPassword(QString password) = 0;
  virtual QCoro::Task<Result<SignedInIdentity>> signedInIdentity() = 0;
  virtual QCoro::Task<Result<DeviceRevokeStatus>> getRevokeStatus() = 0;
  // Revokes the other device and binds the account to this one.
  virtual QCoro::Task<Result<DeviceRevokeStatus>> revokeDevice() = 0;
  // True once the request was sent.
  virtual QCoro::Task<Result<bool>> submitRevokeRequest(QString reason) = 0;
};

}  // namespace velmora
