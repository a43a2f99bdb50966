#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace velmora::devserver {

// The identity behind a request, as its ID token names it.
struct TokenIdentity {
  std::string uid;
  std::string email;
  std::string name;
  std::string picture;
};

// Checks the identity tokens the app sends. Real tokens are signed by the identity service; this
// stand-in only accepts the emulator's unsigned ones, and only when it runs in emulator mode, so
// a token is never trusted without a check of who issued it, for whom, and until when.
class IdentityTokenCheck {
 public:
  IdentityTokenCheck(std::string projectId, bool emulatorMode);

  // The identity of a valid "Bearer <token>" header value at the given time (seconds since the
  // epoch); nothing when the token is missing, malformed, signed in a way we cannot check,
  // issued for another project, expired, or without a subject.
  std::optional<TokenIdentity> check(const std::string& authorizationHeader, std::int64_t now) const;

  const std::string& projectId() const { return projectId_; }
  std::string issuer() const;

 private:
  std::string projectId_;
  bool emulatorMode_;
};

// Base64url without padding, as the three parts of a token are written.
std::optional<std::string> base64UrlDecode(const std::string& in);
std::string base64UrlEncode(const std::string& in);

}  // namespace velmora::devserver
