#pragma once

// The auth feature's operations, one use case each, every one forwarding to the repository.

#include "app/core/usecase/use_case.h"
#include "app/features/auth/domain/auth_repository.h"

#include <memory>

namespace velmora {

struct SignInWithEmailParams {
  QString email;
  QString password;
  bool operator==(const SignInWithEmailParams&) const = default;
};

struct RegisterStudentParams {
  QString invitedBy;
  QString name;
  QString rollNo;
  bool operator==(const RegisterStudentParams&) const = default;
};

// Holds the repository every auth use case forwards to.
class AuthUseCaseBase {
 public:
  explicit AuthUseCaseBase(std::shared_ptr<AuthRepository> repository) : repository_(std::move(repository)) {}

 protected:
  std::shared_ptr<AuthRepository> repository_;
};

class SignInWithGoogle : public UseCase<SignInOutcome, NoParams>, AuthUseCaseBase {
 public:
  using AuthUseCaseBase::AuthUseCaseBase;
  QCoro::Task<Result<SignInOutcome>> call(NoParams = {}) override { return repository_->signInWithGoogle(); }
};

class SignInWithApple : public UseCase<SignInOutcome, NoParams>, AuthUseCaseBase {
 public:
  using AuthUseCaseBase::AuthUseCaseBase;
  QCoro::Task<Result<SignInOutcome>> call(NoParams = {}) override { return repository_->signInWithApple(); }
};

class SignInWithEmail : public UseCase<SignInOutcome, SignInWithEmailParams>, AuthUseCaseBase {
 public:
  using AuthUseCaseBase::AuthUseCaseBase;
  QCoro::Task<Result<SignInOutcome>> call(SignInWithEmailParams p) override {
    return repository_->signInWithEmail(std::move(p.email), std::move(p.password));
  }
};

class RegisterStudent : public UseCase<AuthUser, RegisterStudentParams>, AuthUseCaseBase {
 public:
  using AuthUseCaseBase::AuthUseCaseBase;
  QCoro::Task<Result<AuthUser>> call(RegisterStudentParams p) override {
    return repository_->registerStudent(std::move(p.invitedBy), std::move(p.name), std::move(p.rollNo));
  }
};

class SetPassword : public UseCase<void, QString>, AuthUseCaseBase {
 public:
  using AuthUseCaseBase::AuthUseCaseBase;
  QCoro::Task<Result<void>> call(QString password) override { return repository_->setPassword(std::move(password)); }
};

class GetSignedInIdentity : public UseCase<SignedInIdentity, NoParams>, AuthUseCaseBase {
 public:
  using AuthUseCaseBase::AuthUseCaseBase;
  QCoro::Task<Result<SignedInIdentity>> call(NoParams = {}) override { return repository_->signedInIdentity(); }
};

class RevokeDevice : public UseCase<DeviceRevokeStatus, NoParams>, AuthUseCaseBase {
 public:
  using AuthUseCaseBase::AuthUseCaseBase;
  QCoro::Task<Result<DeviceRevokeStatus>> call(NoParams = {}) override { return repository_->revokeDevice(); }
};

class GetRevokeStatus : public UseCase<DeviceRevokeStatus, NoParams>, AuthUseCaseBase {
 public:
  using AuthUseCaseBase::AuthUseCaseBase;
  QCoro::Task<Result<DeviceRevokeStatus>> call(NoParams = {}) override { return repository_->getRevokeStatus(); }
};

class SubmitRevokeRequest : public UseCase<bool, QString>, AuthUseCaseBase {
 public:
  using AuthUseCaseBase::AuthUseCaseBase;
  QCoro::Task<Result<bool>> call(QString reason) override {
    return repository_->submitRevokeRequest(std::move(reason));
  }
};

}  // namespace velmora
