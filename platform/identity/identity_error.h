#pragma once

#include <QString>

#include <exception>
#include <string>

namespace velmora::platform {

// A refusal or failure of the identity service. `code` is the identity client's error code
// ("wrong-password", "network-request-failed", "requires-recent-login", …), `message` a text a
// student can read. Neither ever holds a token, a password or an e-mail address.
class IdentityError : public std::exception {
 public:
  IdentityError(QString code, QString message);

  const QString& code() const { return code_; }
  const QString& message() const { return message_; }
  const char* what() const noexcept override { return what_.c_str(); }

  // The error for a failure to reach the service at all.
  static IdentityError network();

  // Maps the error text the identity REST API answers with ("INVALID_PASSWORD",
  // "WEAK_PASSWORD : Password should be at least 6 characters", …) to the client's code and message.
  static IdentityError fromServer(const QString& serverMessage);

  // The client code for a server error text; "internal-error" for one we do not know.
  static QString codeForServer(const QString& serverMessage);

 private:
  QString code_;
  QString message_;
  std::string what_;
};

}  // namespace velmora::platform
