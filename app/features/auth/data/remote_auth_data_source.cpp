#include "app/features/auth/data/remote_auth_data_source.h"

#include "app/core/network/api_exception.h"
#include "app/core/utils/json_read.h"
#include "platform/identity/identity_error.h"
#include "platform/services/google_sign_in.h"
#include "platform/services/identity_service.h"
#include "platform/services/messaging_service.h"
#include "platform/services/package_info.h"

// g++ 12 mishandles temporaries inside a co_await expression: every task below is made into a
// local first and then awaited.

namespace velmora {

namespace {
const QString kCancelled = QStringLiteral("Sign-in was cancelled.");
const QString kNoBrowser = QStringLiteral(
    "Google sign-in opens in your web browser, and none could be opened. Install a web browser and try again.");

std::string utf8(const QString& s) { return s.toStdString(); }

DeviceRevokeStatus statusFrom(const Json& answer) {
  json::object(answer, "device answer");
  return DeviceRevokeStatus{int(json::requireRounded(answer, "revokes_used")),
                            int(json::requireRounded(answer, "revokes_max"))};
}
}  // namespace

RemoteAuthDataSource::RemoteAuthDataSource(Collaborators collaborators) : c_(std::move(collaborators)) {}

SignInOutcome RemoteAuthDataSource::outcomeFrom(const Json& answer) {
  const Json* outcome = json::member(answer, "outcome");
  const std::string text = outcome && outcome->is_string() ? outcome->get<std::string>() : std::string();
  if (text == "signed_in") return SignInOutcome::signedIn;
  if (text == "needs_sign_up") return SignInOutcome::needsSignUp;
  if (text == "device_exists") return SignInOutcome::deviceExists;
  return SignInOutcome::deviceExhausted;
}

QString RemoteAuthDataSource::photoUrl() const {
  const auto user = c_.identity->currentUser();
  return user ? user->photoUrl : QString();
}

// Every auth call carries the identity token and no device header: the device travels in the body.
QCoro::Task<Json> RemoteAuthDataSource::call(QString method, QString path, std::optional<Json> body) {
  RequestOptions options;
  options.body = std::move(body);
  options.device = false;
  auto request = c_.api->request(std::move(method), std::move(path), std::move(options));
  co_return co_await std::move(request);
}

QCoro::Task<SignInOutcome> RemoteAuthDataSource::session() {
  auto deviceIdTask = c_.deviceId();
  const QString deviceId = co_await std::move(deviceIdTask);
  const QString version = c_.packageInfo->version();
  const QString build = c_.packageInfo->buildNumber();
  Json body = Json::object();
  body["device_id"] = utf8(deviceId);
  body["app_version"] = utf8(build.isEmpty() ? version : version + QLatin1Char('+') + build);
  if (const QString photo = photoUrl(); !photo.isEmpty()) body["photo_url"] = utf8(photo);
  auto request = call(QStringLiteral("POST"), QStringLiteral("/auth/session"), std::move(body));
  const Json answer = co_await std::move(request);
  json::object(answer, "session answer");
  co_return outcomeFrom(answer);
}

QCoro::Task<void> RemoteAuthDataSource::firebaseWithGoogle() {
  auto authenticate = googleAccount();
  const platform::GoogleSignInAccount account = co_await std::move(authenticate);
  if (account.idToken.isEmpty())
    throw ApiException(0, QStringLiteral("google"),
                       QStringLiteral("Google didn\u2019t return an ID token. Check the web client id configuration."));
  auto signIn = c_.identity->signInWithGoogleIdToken(account.idToken);
  co_await std::move(signIn);
}

// The Google client's own failures, its set-up's included, read the same to the student.
QCoro::Task<platform::GoogleSignInAccount> RemoteAuthDataSource::googleAccount() {
  try {
    if (!googleInitialized_) {
      auto init = c_.google->initialize(c_.googleClientId, c_.googleServerClientId);
      co_await std::move(init);
      // Only now: a set-up that failed is tried again at the next sign-in.
      googleInitialized_ = true;
    }
    auto authenticate = c_.google->authenticate();
    co_return co_await std::move(authenticate);
  } catch (const platform::GoogleSignInError& e) {
    if (e.code() == platform::GoogleSignInErrorCode::canceled)
      throw ApiException(0, QStringLiteral("cancelled"), kCancelled);
    // The sign-in page opens in the web browser: with none to open, say what is missing.
    if (e.code() == platform::GoogleSignInErrorCode::uiUnavailable)
      throw ApiException(0, QStringLiteral("google"), kNoBrowser);
    throw ApiException(0, QStringLiteral("google"),
                       QStringLiteral("Google sign-in failed (%1). Try again.").arg(e.codeName()));
  }
}

QCoro::Task<SignInOutcome> RemoteAuthDataSource::signInWithGoogle() {
  auto google = firebaseWithGoogle();
  co_await std::move(google);
  auto bind = session();
  co_return co_await std::move(bind);
}

QCoro::Task<SignInOutcome> RemoteAuthDataSource::signInWithApple() {
  std::optional<ApiException> failure;
  try {
    auto signIn = c_.identity->signInWithApple({QStringLiteral("email"), QStringLiteral("name")});
    co_await std::move(signIn);
  } catch (const platform::IdentityError& e) {
    if (e.code() == QLatin1String("canceled") || e.code() == QLatin1String("web-context-canceled"))
      failure.emplace(0, QStringLiteral("cancelled"), kCancelled);
    else
      failure.emplace(0, e.code(),
                      e.message().isEmpty() ? QStringLiteral("Apple sign-in failed. Try again.") : e.message());
  }
  if (failure) throw *failure;
  auto bind = session();
  co_return co_await std::move(bind);
}

QCoro::Task<SignInOutcome> RemoteAuthDataSource::signInWithEmail(QString email, QString password) {
  std::optional<ApiException> failure;
  try {
    auto signIn = c_.identity->signInWithEmailAndPassword(email.trimmed(), password);
    co_await std::move(signIn);
  } catch (const platform::IdentityError& e) {
    // The service's own reasons are not shown: they would tell which half was wrong.
    failure.emplace(0, e.code(),
                    e.code() == QLatin1String("network-request-failed")
                        ? QStringLiteral("No connection. Try again.")
                        : QStringLiteral("That email and password don\u2019t match."));
  }
  if (failure) throw *failure;
  auto bind = session();
  co_return co_await std::move(bind);
}

QCoro::Task<AuthUser> RemoteAuthDataSource::registerStudent(QString invitedBy, QString name, QString rollNo) {
  if (!c_.identity->currentUser()) {
    auto google = firebaseWithGoogle();
    co_await std::move(google);
  }
  auto deviceIdTask = c_.deviceId();
  const QString deviceId = co_await std::move(deviceIdTask);
  Json body = Json::object();
  body["name"] = utf8(name);
  body["roll_number"] = utf8(rollNo);
  body["device_id"] = utf8(deviceId);
  if (!invitedBy.isEmpty()) body["invited_by"] = utf8(invitedBy);
  if (const QString photo = photoUrl(); !photo.isEmpty()) body["photo_url"] = utf8(photo);
  auto request = call(QStringLiteral("POST"), QStringLiteral("/auth/sign-up"), std::move(body));
  const Json answer = co_await std::move(request);
  json::object(answer, "sign-up answer");
  co_return AuthUser{json::requireString(answer, "name"), json::requireString(answer, "roll_no"),
                     json::requireString(answer, "email")};
}

QCoro::Task<void> RemoteAuthDataSource::setPassword(QString password) {
  const auto user = c_.identity->currentUser();
  if (!user || user->email.isEmpty())
    throw ApiException(0, QStringLiteral("not_signed_in"), QStringLiteral("Sign in first."));
  std::optional<ApiException> failure;
  try {
    if (user->hasProvider(QStringLiteral("password"))) {
      auto update = c_.identity->updatePassword(password);
      co_await std::move(update);
    } else {
      auto link = c_.identity->linkWithEmailCredential(user->email, password);
      co_await std::move(link);
    }
  } catch (const platform::IdentityError& e) {
    // The set-password page looks for this code as the message to give its own advice.
    if (e.code() == QLatin1String("requires-recent-login"))
      failure.emplace(0, e.code(), e.code());
    else
      failure.emplace(
          0, e.code(),
          e.message().isEmpty() ? QStringLiteral("We couldn\u2019t save the password. Try again.") : e.message());
  }
  if (failure) throw *failure;
}

QCoro::Task<SignedInIdentity> RemoteAuthDataSource::signedInIdentity() {
  const auto user = c_.identity->currentUser();
  if (!user) co_return SignedInIdentity{};
  bool viaApple = false;
  QString name = user->displayName;
  for (const auto& provider : user->providerData) {
    if (provider.providerId != QLatin1String("apple.com")) continue;
    if (!viaApple && name.isEmpty()) name = provider.displayName;
    viaApple = true;
  }
  co_return SignedInIdentity{viaApple, name.trimmed()};
}

QCoro::Task<DeviceRevokeStatus> RemoteAuthDataSource::getRevokeStatus() {
  auto request = call(QStringLiteral("GET"), QStringLiteral("/auth/device"));
  const Json answer = co_await std::move(request);
  co_return statusFrom(answer);
}

QCoro::Task<DeviceRevokeStatus> RemoteAuthDataSource::revokeDevice() {
  auto request = call(QStringLiteral("POST"), QStringLiteral("/auth/device/revoke"));
  const Json answer = co_await std::move(request);
  // The session call binds this device; its outcome is not needed after a revoke.
  auto bind = session();
  co_await std::move(bind);
  co_return statusFrom(answer);
}

QCoro::Task<void> RemoteAuthDataSource::submitRevokeRequest(QString reason) {
  std::optional<QString> token;
  try {
    auto getToken = c_.messaging->getToken();
    token = co_await std::move(getToken);
  } catch (...) {
    // The request goes without a token: the reviewers then simply cannot notify this device.
    token.reset();
  }
  Json body = Json::object();
  body["reason"] = utf8(reason);
  if (token && !token->isEmpty()) body["fcm_token"] = utf8(*token);
  auto request = call(QStringLiteral("POST"), QStringLiteral("/auth/device/revoke-requests"), std::move(body));
  co_await std::move(request);
}

}  // namespace velmora
