#pragma once

#include <QString>

namespace velmora {

// Who is signed in, as far as sign-up needs to know.
struct SignedInIdentity {
  bool viaApple = false;  // the account has an Apple sign-in linked
  QString displayName;    // trimmed; "" when there is none
  bool operator==(const SignedInIdentity&) const = default;
};

}  // namespace velmora
