#pragma once

#include <QString>

#include <optional>

namespace velmora {

// The sign-up form as the student fills it in, and the registration's progress.
struct SignUpState {
  QString name;       // as typed
  QString rollNo;     // as typed
  QString invitedBy;  // as typed, or as filled from an invite on the clipboard
  bool viaApple = false;
  QString appleName;  // the account's display name, trimmed
  bool submitting = false;
  bool done = false;
  // The message of the last failed registration; every other change clears it.
  std::optional<QString> error;

  // The fields to change; `error` is cleared unless given.
  struct Change {
    std::optional<QString> name;
    std::optional<QString> rollNo;
    std::optional<QString> invitedBy;
    std::optional<bool> viaApple;
    std::optional<QString> appleName;
    std::optional<bool> submitting;
    std::optional<bool> done;
    std::optional<QString> error;
  };

  SignUpState copyWith(const Change& c) const {
    return SignUpState{c.name.value_or(name),           c.rollNo.value_or(rollNo),
                       c.invitedBy.value_or(invitedBy), c.viaApple.value_or(viaApple),
                       c.appleName.value_or(appleName), c.submitting.value_or(submitting),
                       c.done.value_or(done),           c.error};
  }

  // A name (unless the Apple account gives one) and a roll number, and nothing running.
  bool canSubmit() const {
    return (viaApple || !name.trimmed().isEmpty()) && !rollNo.trimmed().isEmpty() && !submitting;
  }

  bool operator==(const SignUpState&) const = default;
};

}  // namespace velmora
