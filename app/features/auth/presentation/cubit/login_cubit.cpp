#include "app/features/auth/presentation/cubit/login_cubit.h"

#include <QPointer>

namespace velmora {

LoginCubit::LoginCubit(UseCases useCases, std::shared_ptr<SignInFlag> signInInProgress, QObject* parent)
    : Cubit(LoginIdle{}, parent), u_(std::move(useCases)), flag_(std::move(signInInProgress)) {}

QCoro::Task<void> LoginCubit::signIn() {
  auto useCase = u_.signInWithGoogle;
  return run(SignInMethod::google, [useCase] { return useCase->call(); });
}

QCoro::Task<void> LoginCubit::signInWithEmail(QString email, QString password) {
  auto useCase = u_.signInWithEmail;
  return run(SignInMethod::email, [useCase, params = SignInWithEmailParams{std::move(email), std::move(password)}] {
    return useCase->call(params);
  });
}

// The flag is written even when the state holder has gone meanwhile: it outlives the page, and a
// flag left raised would stop the foreground check for good.
QCoro::Task<void> LoginCubit::run(SignInMethod method, SignInBody body) {
  QPointer<LoginCubit> self(this);
  const auto getRevokeStatus = u_.getRevokeStatus;
  const auto flag = flag_;
  emitState(LoginLoading{method});
  flag->set(true);

  auto signIn = body();
  const Result<SignInOutcome> result = co_await std::move(signIn);

  LoginState next = LoginIdle{};
  if (result.isErr()) {
    // A sign-in the student cancelled shows nothing.
    if (result.failure().kind() != FailureKind::cancelled) next = LoginFailed{result.failure().message()};
  } else {
    switch (result.value()) {
      case SignInOutcome::signedIn:
        next = LoginSucceeded{false};
        break;
      case SignInOutcome::needsSignUp:
        next = LoginSucceeded{true};
        break;
      case SignInOutcome::deviceExists: {
        auto read = getRevokeStatus->call();
        const Result<DeviceRevokeStatus> status = co_await std::move(read);
        // An unreadable allowance counts as none left; its message is not shown.
        if (status.isOk() && status.value().used < status.value().max)
          next = LoginDeviceExists{status.value()};
        else
          next = LoginDeviceExhausted{};
        break;
      }
      case SignInOutcome::deviceExhausted:
        next = LoginDeviceExhausted{};
        break;
    }
  }
  flag->set(std::holds_alternative<LoginDeviceExists>(next));
  if (self) self->emitState(std::move(next));
}

QCoro::Task<void> LoginCubit::revokeDevice() {
  QPointer<LoginCubit> self(this);
  auto useCase = u_.revokeDevice;
  const auto flag = flag_;
  emitState(LoginLoading{std::nullopt});
  flag->set(true);
  auto revoke = useCase->call();
  const Result<DeviceRevokeStatus> result = co_await std::move(revoke);
  flag->set(false);
  // A revoke always leads home: the session call after it is not consulted.
  LoginState next =
      result.isOk() ? LoginState(LoginSucceeded{false}) : LoginState(LoginFailed{result.failure().message()});
  if (self) self->emitState(std::move(next));
}

void LoginCubit::openRevokeForm() { emitState(LoginRevokeForm{}); }

QCoro::Task<void> LoginCubit::submitRevokeRequest(QString reason) {
  QPointer<LoginCubit> self(this);
  auto useCase = u_.submitRevokeRequest;
  emitState(LoginRevokeProcessing{});
  auto send = useCase->call(std::move(reason));
  const Result<bool> result = co_await std::move(send);
  // A request that did not go out is not shown as sent: back to the form with the reason why.
  if (result.isErr() && self) self->emitState(LoginRevokeForm{result.failure().message()});
}

void LoginCubit::dismiss() {
  flag_->set(false);
  emitState(LoginIdle{});
}

}  // namespace velmora
