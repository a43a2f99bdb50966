#pragma once

#include "app/core/view_state/cubit.h"
#include "app/features/auth/domain/auth_use_cases.h"
#include "app/features/auth/presentation/cubit/signup_state.h"

#include <memory>

namespace velmora {

// The sign-up page's state holder: follows the form's fields and registers the student.
class SignUpCubit : public Cubit<SignUpState> {
  Q_OBJECT
 public:
  // Used when an Apple account gives no name.
  static constexpr const char* fallbackName = "Velmora Student";

  SignUpCubit(std::shared_ptr<RegisterStudent> registerStudent, std::shared_ptr<GetSignedInIdentity> identity,
              QObject* parent = nullptr);

  // Reads whether the account came through Apple, and under which name. A failure changes nothing.
  QCoro::Task<void> load();
  void nameChanged(const QString& name);
  void rollChanged(const QString& rollNo);
  void invitedByChanged(const QString& invitedBy);
  QCoro::Task<void> submit();

 private:
  std::shared_ptr<RegisterStudent> register_;
  std::shared_ptr<GetSignedInIdentity> identity_;
};

}  // namespace velmora
