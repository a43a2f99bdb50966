#pragma once

#include "app/features/auth/data/auth_data_source.h"
#include "app/features/auth/domain/auth_repository.h"

#include <memory>

namespace velmora {

class AuthRepositoryImpl : public AuthRepository {
 public:
  explicit AuthRepositoryImpl(std::shared_ptr<AuthDataSource> dataSource) : dataSource_(std::move(dataSource)) {}

  QCoro::Task<Result<SignInOutcome>> signInWithGoogle() override;
  QCoro::Task<Result<SignInOutcome>> signInWithApple() override;
  QCoro::Task<Result<SignInOutcome>> signInWithEmail(QString email, QString password) override;
  QCoro::Task<Result<AuthUser>> registerStudent(QString invitedBy, QString name, QString rollNo) override;
  QCoro::Task<Result<void>> setPassword(QString password) override;
  QCoro::Task<Result<SignedInIdentity>> signedInIdentity() override;
  QCoro::Task<Result<DeviceRevokeStatus>> getRevokeStatus() override;
  QCoro::Task<Result<DeviceRevokeStatus>> revokeDevice() override;
  QCoro::Task<Result<bool>> submitRevokeRequest(QString reason) override;

 private:
  QCoro::Task<bool> sendRevokeRequest(QString reason);
  std::shared_ptr<AuthDataSource> dataSource_;
};

}  // namespace velmora
