#pragma once

#include "app/features/auth/domain/device_revoke_status.h"

#include <QString>

#include <optional>
#include <variant>

namespace velmora {

enum class SignInMethod { google, apple, email };

// Nothing runs and no sheet shows.
struct LoginIdle {
  bool operator==(const LoginIdle&) const = default;
};
// A sign-in with `method` runs, or (no method) a device revoke; every sign-in control is disabled.
struct LoginLoading {
  std::optional<SignInMethod> method;
  bool operator==(const LoginLoading&) const = default;
};
// The last sign-in or revoke failed; the message is shown.
struct LoginFailed {
  QString message;
  bool operator==(const LoginFailed&) const = default;
};
// Bound to another device with revokes left: the revoke sheet.
struct LoginDeviceExists {
  DeviceRevokeStatus status;
  bool operator==(const LoginDeviceExists&) const = default;
};
// Bound to another device with none left (or their number unreadable): the request-for-revoke sheet.
struct LoginDeviceExhausted {
  bool operator==(const LoginDeviceExhausted&) const = default;
};
// The revoke-request form. `error` holds why the last request could not be sent ("" when none),
// so the student can read it and send again.
struct LoginRevokeForm {
  QString error;
  bool operator==(const LoginRevokeForm&) const = default;
};
// The request-under-review sheet.
struct LoginRevokeProcessing {
  bool operator==(const LoginRevokeProcessing&) const = default;
};
// Signed in: on to sign-up when `needsSignUp`, else to the home tab.
struct LoginSucceeded {
  bool needsSignUp = false;
  bool operator==(const LoginSucceeded&) const = default;
};

using LoginState = std::variant<LoginIdle, LoginLoading, LoginFailed, LoginDeviceExists, LoginDeviceExhausted,
                                LoginRevokeForm, LoginRevokeProcessing, LoginSucceeded>;

}  // namespace velmora
