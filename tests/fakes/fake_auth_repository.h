#pragma once

#include "app/features/auth/domain/auth_repository.h"
#include "tests/fakes/fake_clock.h"

#include <QCoro/QCoroSignal>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <optional>

namespace velmora::test {

// An auth repository with programmed answers. While `held`, every operation waits for `release`.
class FakeAuthRepository : public QObject, public AuthRepository {
  Q_OBJECT
 public:
  std::optional<Result<SignInOutcome>> signInAnswer{Ok{SignInOutcome::signedIn}};
  std::optional<Result<AuthUser>> registerAnswer{Ok{AuthUser{"Asha", "21CS042", "asha@example.com"}}};
  std::optional<Result<SignedInIdentity>> identityAnswer{Ok{SignedInIdentity{}}};
  std::optional<Result<DeviceRevokeStatus>> statusAnswer{Ok{DeviceRevokeStatus{1, 2}}};
  std::optional<Result<DeviceRevokeStatus>> revokeAnswer{Ok{DeviceRevokeStatus{2, 2}}};
  std::optional<Result<bool>> requestAnswer{Ok{true}};
  bool held = false;
  QStringList calls;

  void release() {
    held = false;
    emit released();
    drainEvents();
  }

  QCoro::Task<Result<SignInOutcome>> signInWithGoogle() override { return give("google", signInAnswer); }
  QCoro::Task<Result<SignInOutcome>> signInWithApple() override { return give("apple", signInAnswer); }
  QCoro::Task<Result<SignInOutcome>> signInWithEmail(QString email, QString password) override {
    return give(QStringLiteral("email:[%1]:[%2]").arg(email, password), signInAnswer);
  }
  QCoro::Task<Result<AuthUser>> registerStudent(QString invitedBy, QString name, QString rollNo) override {
    return give(QStringLiteral("register:[%1]:[%2]:[%3]").arg(invitedBy, name, rollNo), registerAnswer);
  }
  QCoro::Task<Result<void>> setPassword(QString) override {
    return give("password", std::optional<Result<void>>(Ok<void>{}));
  }
  QCoro::Task<Result<SignedInIdentity>> signedInIdentity() override { return give("identity", identityAnswer); }
  QCoro::Task<Result<DeviceRevokeStatus>> getRevokeStatus() override { return give("status", statusAnswer); }
  QCoro::Task<Result<DeviceRevokeStatus>> revokeDevice() override { return give("revoke", revokeAnswer); }
  QCoro::Task<Result<bool>> submitRevokeRequest(QString reason) override {
    return give(QStringLiteral("request:[%1]").arg(reason), requestAnswer);
  }

 signals:
  void released();

 private:
  template <class T>
  QCoro::Task<Result<T>> give(QString call, std::optional<Result<T>> answer) {
    calls << call;
    QPointer<FakeAuthRepository> self(this);
    while (self && self->held) co_await qCoro(this, &FakeAuthRepository::released);
    co_return Result<T>(*answer);
  }
};

}  // namespace velmora::test
