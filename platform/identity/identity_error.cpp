/*
 * Turns the identity server's error texts into the client's codes and readable messages.
 * `fromServer` and `codeForServer` both cut the text down to its leading code with `head` and look
 * it up in one shared table, so they give the same code for the same text. A text without an entry
 * becomes "internal-error". `network` covers the case where no server answer exists to translate.
 */
#include "platform/identity/identity_error.h"

#include <QHash>

namespace velmora::platform {

namespace {

// Holds plain pointers, so entries must be string literals or other text that lives as long as the
// program. They become QStrings only when an error is made.
struct Mapping {
  const char* code;
  const char* message;
};

// Server error texts of the Identity Toolkit and Secure Token APIs and what the client makes of
// them. The codes are the ones the app's auth layer tests for.
const QHash<QString, Mapping>& table() {
  // Built on the first call, which C++ makes thread-safe, and then only read. Keys are matched
  // exactly, including case. Several server codes may share one client code: TOKEN_EXPIRED and
  // INVALID_REFRESH_TOKEN both give "user-token-expired", so callers handle them alike.
  static const QHash<QString, Mapping> t = {
      {QStringLiteral("EMAIL_NOT_FOUND"), {"user-not-found", "There is no account with this e-mail address."}},
      {QStringLiteral("INVALID_PASSWORD"), {"wrong-password", "The password is wrong."}},
      {QStringLiteral("INVALID_LOGIN_CREDENTIALS"), {"invalid-credential", "The e-mail address or password is wrong."}},
      {QStringLiteral("INVALID_IDP_RESPONSE"), {"invalid-credential", "The sign-in credential is not valid."}},
      {QStringLiteral("INVALID_CREDENTIAL"), {"invalid-credential", "The sign-in credential is not valid."}},
      {QStringLiteral("MISSING_PASSWORD"), {"missing-password", "Enter a password."}},
      {QStringLiteral("INVALID_EMAIL"), {"invalid-email", "The e-mail address is not valid."}},
      {QStringLiteral("MISSING_EMAIL"), {"invalid-email", "Enter an e-mail address."}},
      {QStringLiteral("USER_DISABLED"), {"user-disabled", "This account has been disabled."}},
      {QStringLiteral("USER_NOT_FOUND"), {"user-token-expired", "You were signed out. Sign in again."}},
      {QStringLiteral("TOKEN_EXPIRED"), {"user-token-expired", "You were signed out. Sign in again."}},
      {QStringLiteral("INVALID_REFRESH_TOKEN"), {"user-token-expired", "You were signed out. Sign in again."}},
      {QStringLiteral("INVALID_GRANT_TYPE"), {"internal-error", "Something went wrong. Try again."}},
      {QStringLiteral("MISSING_REFRESH_TOKEN"), {"user-token-expired", "You were signed out. Sign in again."}},
      {QStringLiteral("INVALID_ID_TOKEN"), {"invalid-user-token", "Your sign-in is no longer valid. Sign in again."}},
      {QStringLiteral("CREDENTIAL_TOO_OLD_LOGIN_AGAIN"),
       {"requires-recent-login", "For your security, sign in again before doing this."}},
      {QStringLiteral("WEAK_PASSWORD"), {"weak-password", "The password must be at least 6 characters long."}},
      {QStringLiteral("EMAIL_EXISTS"),
       {"email-already-in-use", "This e-mail address is already used by another account."}},
      {QStringLiteral("CREDENTIAL_MISMATCH"), {"user-mismatch", "The credential belongs to another account."}},
      {QStringLiteral("FEDERATED_USER_ID_ALREADY_LINKED"),
       {"credential-already-in-use", "This credential is already linked to another account."}},
      {QStringLiteral("PROVIDER_ALREADY_LINKED"),
       {"provider-already-linked", "This sign-in method is already linked."}},
      {QStringLiteral("OPERATION_NOT_ALLOWED"), {"operation-not-allowed", "This sign-in method is not enabled."}},
      {QStringLiteral("PASSWORD_LOGIN_DISABLED"), {"operation-not-allowed", "This sign-in method is not enabled."}},
      {QStringLiteral("TOO_MANY_ATTEMPTS_TRY_LATER"),
       {"too-many-requests", "Too many attempts. Wait a moment and try again."}},
      {QStringLiteral("API_KEY_INVALID"), {"invalid-api-key", "The app's identity configuration is not valid."}},
      {QStringLiteral("INVALID_API_KEY"), {"invalid-api-key", "The app's identity configuration is not valid."}},
      {QStringLiteral("PROJECT_NOT_FOUND"), {"invalid-api-key", "The app's identity configuration is not valid."}},
  };
  return t;
}

// The server writes "CODE : details" for some errors; only the code before the colon selects.
QString head(const QString& serverMessage) {
  const qsizetype colon = serverMessage.indexOf(QLatin1Char(':'));
  // For "WEAK_PASSWORD : Password should be…" the part before the colon is "WEAK_PASSWORD " with a
  // trailing space; without trimming, the lookup would miss. A text without a colon is used whole.
  return (colon < 0 ? serverMessage : serverMessage.left(colon)).trimmed();
}

}  // namespace

// `what_` is built from the member `message_`, since the parameter has been moved from by then.
// This relies on `message_` being declared before `what_` in the header, because members are
// initialised in declaration order. Keeping the UTF-8 copy lets `what` return a pointer without
// allocating or throwing.
IdentityError::IdentityError(QString code, QString message)
    : code_(std::move(code)), message_(std::move(message)), what_(message_.toStdString()) {}

// Takes no argument, so the cause of the connection failure does not reach the text a student
// sees.
IdentityError IdentityError::network() {
  return {QStringLiteral("network-request-failed"),
          QStringLiteral("The identity service could not be reached. Check your connection.")};
}

QString IdentityError::codeForServer(const QString& serverMessage) {
  const auto it = table().constFind(head(serverMessage));
  // Uses the same fallback code as `fromServer`; the two must stay equal if either changes.
  return it == table().constEnd() ? QStringLiteral("internal-error") : QString::fromLatin1(it->code);
}

IdentityError IdentityError::fromServer(const QString& serverMessage) {
  const auto it = table().constFind(head(serverMessage));
  // Neither the unknown server text nor the details after a colon are copied into the error. Only
  // fixed texts come out, which keeps the header's promise that no token, password or address is
  // held.
  if (it == table().constEnd())
    return {QStringLiteral("internal-error"), QStringLiteral("Something went wrong. Try again.")};
  // Codes are plain ASCII, so Latin-1 is enough; messages are read as UTF-8, so an entry may use
  // other characters.
  return {QString::fromLatin1(it->code), QString::fromUtf8(it->message)};
}

}  // namespace velmora::platform
