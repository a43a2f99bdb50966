#include "app/features/auth/presentation/cubit/signup_cubit.h"

#include <QPointer>

namespace velmora {

SignUpCubit::SignUpCubit(std::shared_ptr<RegisterStudent> registerStudent,
                         std::shared_ptr<GetSignedInIdentity> identity, QObject* parent)
    : Cubit(SignUpState{}, parent), register_(std::move(registerStudent)), identity_(std::move(identity)) {}

QCoro::Task<void> SignUpCubit::load() {
  QPointer<SignUpCubit> self(this);
  auto useCase = identity_;
  auto read = useCase->call();
  const Result<SignedInIdentity> result = co_await std::move(read);
  if (!self || result.isErr()) co_return;
  // Whatever was typed meanwhile stays.
  self->emitState(
      self->state().copyWith({.viaApple = result.value().viaApple, .appleName = result.value().displayName}));
}

void SignUpCubit::nameChanged(const QString& name) { emitState(state().copyWith({.name = name})); }

void SignUpCubit::rollChanged(const QString& rollNo) { emitState(state().copyWith({.rollNo = rollNo})); }

void SignUpCubit::invitedByChanged(const QString& invitedBy) { emitState(state().copyWith({.invitedBy = invitedBy})); }

QCoro::Task<void> SignUpCubit::submit() {
  if (!state().canSubmit()) co_return;
  QPointer<SignUpCubit> self(this);
  auto useCase = register_;
  emitState(state().copyWith({.submitting = true}));

  const SignUpState& s = state();
  // An Apple account registers under its own name; the name field is not shown for it.
  QString name = s.name.trimmed();
  if (s.viaApple) {
    name = s.appleName.trimmed();
    if (name.isEmpty()) name = QString::fromLatin1(fallbackName);
  }
  RegisterStudentParams params{s.invitedBy.trimmed(), name, s.rollNo.trimmed()};
  auto registration = useCase->call(std::move(params));
  const Result<AuthUser> result = co_await std::move(registration);
  if (!self) co_return;
  if (result.isOk())
    self->emitState(self->state().copyWith({.submitting = false, .done = true}));
  else
    self->emitState(self->state().copyWith({.submitting = false, .error = result.failure().message()}));
}

}  // namespace velmora
