#include "app/features/auth/data/auth_repository_impl.h"

#include "app/core/usecase/guard.h"

namespace velmora {

QCoro::Task<Result<SignInOutcome>> AuthRepositoryImpl::signInWithGoogle() {
  return guard(dataSource_->signInWithGoogle());
}

QCoro::Task<Result<SignInOutcome>> AuthRepositoryImpl::signInWithApple() {
  return guard(dataSource_->signInWithApple());
}

QCoro::Task<Result<SignInOutcome>> AuthRepositoryImpl::signInWithEmail(QString email, QString password) {
  return guard(dataSource_->signInWithEmail(std::move(email), std::move(password)));
}

QCoro::Task<Result<AuthUser>> AuthRepositoryImpl::registerStudent(QString invitedBy, QString name, QString rollNo) {
  return guard(dataSource_->registerStudent(std::move(invitedBy), std::move(name), std::move(rollNo)));
}

QCoro::Task<Result<void>> AuthRepositoryImpl::setPassword(QString password) {
  return guard(dataSource_->setPassword(std::move(password)));
}

QCoro::Task<Result<SignedInIdentity>> AuthRepositoryImpl::signedInIdentity() {
  return guard(dataSource_->signedInIdentity());
}

QCoro::Task<Result<DeviceRevokeStatus>> AuthRepositoryImpl::getRevokeStatus() {
  return guard(dataSource_->getRevokeStatus());
}

QCoro::Task<Result<DeviceRevokeStatus>> AuthRepositoryImpl::revokeDevice() {
  return guard(dataSource_->revokeDevice());
}

QCoro::Task<Result<bool>> AuthRepositoryImpl::submitRevokeRequest(QString reason) {
  return guard(sendRevokeRequest(std::move(reason)));
}

QCoro::Task<bool> AuthRepositoryImpl::sendRevokeRequest(QString reason) {
  auto send = dataSource_->submitRevokeRequest(std::move(reason));
  co_await std::move(send);
  co_return true;
}

}  // namespace velmora
