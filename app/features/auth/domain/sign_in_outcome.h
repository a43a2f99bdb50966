#pragma once

namespace velmora {

// What the server says about this device after a sign-in.
enum class SignInOutcome {
  signedIn,
  needsSignUp,
  // Bound to another device; self-service revokes may be left.
  deviceExists,
  // Bound to another device and no revoke is left (also any outcome the app does not know).
  deviceExhausted,
};

}  // namespace velmora
