/*
 * Signs a user in with Google through the system browser and turns the token endpoint's answer
 * into an account. authenticate drives the flow: it starts a loopback listener, opens the address
 * built by authorizationUrl, waits for the redirect, then has exchange trade the code for tokens.
 * The verifier, state and redirect address belong to one attempt and live in its coroutine, while
 * the object keeps the client ids, the current listener and the last account. cancel reaches a
 * waiting attempt through listener_, and a new attempt uses it to end the one before.
 */
#include "platform/services/google_sign_in.h"

#include "platform/identity/json_text.h"
#include "platform/identity/loopback_redirect_listener.h"
#include "platform/identity/pkce.h"

#include <QCoroNetworkReply>
#include <QDesktopServices>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

#include <nlohmann/json.hpp>

#include <memory>

namespace velmora::platform {

namespace {

using nlohmann::json;

// The claims of a JWT, read without checking its signature: they only label the account here;
// the identity service checks the token itself.
json claimsOf(const QString& jwt) {
  // A JWT has the form header.payload.signature, so index 1 is the payload. An empty token splits
  // into one part and gives an empty object.
  const QStringList parts = jwt.split(QLatin1Char('.'));
  if (parts.size() < 2) return json::object();
  const QByteArray payload = QByteArray::fromBase64(parts[1].toLatin1(), QByteArray::Base64UrlEncoding);
  // With exceptions off, malformed JSON becomes a discarded value, which is not an object, so the
  // next line turns it into empty claims instead of throwing.
  json claims = json::parse(payload.constData(), payload.constData() + payload.size(), nullptr, false);
  return claims.is_object() ? claims : json::object();
}

// Codes and the client secret travel to the token endpoint: only over TLS, or to this machine
// (the development stand-in).
bool safeEndpoint(const QUrl& url) {
  if (!url.isValid() || url.host().isEmpty()) return false;
  if (url.scheme() == QLatin1String("https")) return true;
  const QHostAddress host(url.host());
  return url.scheme() == QLatin1String("http") && (host.isLoopback() || url.host() == QLatin1String("localhost"));
}

}  // namespace

// what_ holds the code's name, not the description. It is a member because what() hands out a
// pointer into it, which must stay valid as long as the exception.
GoogleSignInError::GoogleSignInError(GoogleSignInErrorCode code, QString description)
    : code_(code), description_(std::move(description)), what_(nameOf(code).toStdString()) {}

QString GoogleSignInError::codeName() const { return nameOf(code_); }

QString GoogleSignInError::nameOf(GoogleSignInErrorCode code) {
  switch (code) {
    case GoogleSignInErrorCode::unknownError:
      return QString::fromUtf8("unknownError");
    case GoogleSignInErrorCode::canceled:
      return QString::fromUtf8("canceled");
    case GoogleSignInErrorCode::interrupted:
      return QString::fromUtf8("interrupted");
    case GoogleSignInErrorCode::clientConfigurationError:
      return QString::fromUtf8("clientConfigurationError");
    case GoogleSignInErrorCode::providerConfigurationError:
      return QString::fromUtf8("providerConfigurationError");
    case GoogleSignInErrorCode::uiUnavailable:
      return QString::fromUtf8("uiUnavailable");
    case GoogleSignInErrorCode::userMismatch:
      return QString::fromUtf8("userMismatch");
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return QString::fromUtf8("unknownError");
}

GoogleSignIn::GoogleSignIn(QObject* parent) : GoogleSignIn(AppConfig::load(), parent) {}

// clientId_ starts with the configured id, so authorizationUrl has one before initialize runs. The
// network manager is a child of this object and is deleted with it.
GoogleSignIn::GoogleSignIn(const AppConfig& config, QObject* parent)
    : QObject(parent),
      config_(config),
      clientId_(config.googleClientId),
      openBrowser_([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      network_(new QNetworkAccessManager(this)) {}

GoogleSignIn::~GoogleSignIn() = default;

// Never suspends; the co_return makes it a coroutine, so a missing client id reaches the caller as
// an exception when the task is awaited. In that case initialized_ keeps its earlier value.
QCoro::Task<void> GoogleSignIn::initialize(QString clientId, QString serverClientId) {
  clientId_ = clientId.isEmpty() ? config_.googleClientId : clientId;
  serverClientId_ = serverClientId;
  if (clientId_.isEmpty())
    throw GoogleSignInError(GoogleSignInErrorCode::clientConfigurationError,
                            QString::fromUtf8("No Google client id is set."));
  initialized_ = true;
  co_return;
}

QUrl GoogleSignIn::authorizationUrl(const QUrl& redirectUri, const QString& challenge, const QString& state,
                                    const QStringList& scopes) const {
  QUrl url(config_.googleAuthEndpoint);
  // Starting from the endpoint's own query keeps parameters already present in the configured
  // address.
  QUrlQuery query(url);
  QStringList allScopes{QString::fromUtf8("openid"), QString::fromUtf8("email"), QString::fromUtf8("profile")};
  // The three basic scopes come first and repeats are dropped: asking for "email" and "calendar"
  // gives "openid email profile calendar".
  for (const QString& s : scopes)
    if (!allScopes.contains(s)) allScopes << s;
  query.addQueryItem(QString::fromUtf8("client_id"), clientId_);
  query.addQueryItem(QString::fromUtf8("redirect_uri"), redirectUri.toString());
  query.addQueryItem(QString::fromUtf8("response_type"), QString::fromUtf8("code"));
  query.addQueryItem(QString::fromUtf8("scope"), allScopes.join(QLatin1Char(' ')));
  // Only the hash of the verifier passes through the browser. The verifier itself goes to the
  // token endpoint in exchange.
  query.addQueryItem(QString::fromUtf8("code_challenge"), challenge);
  query.addQueryItem(QString::fromUtf8("code_challenge_method"), QString::fromUtf8("S256"));
  query.addQueryItem(QString::fromUtf8("state"), state);
  query.addQueryItem(QString::fromUtf8("prompt"), QString::fromUtf8("select_account"));
  // QUrlQuery leaves "+" alone, which servers read as a space: encode it.
  url.setQuery(query.toString(QUrl::FullyEncoded).replace(QLatin1Char('+'), QString::fromUtf8("%2B")),
               QUrl::StrictMode);
  return url;
}

void GoogleSignIn::cancel() {
  // listener_ is a QPointer and becomes null once the listener is deleted, so a call with no
  // listener left does nothing.
  if (listener_) listener_->cancel();
}

QCoro::Task<GoogleSignInAccount> GoogleSignIn::authenticate(QStringList scopes) {
  // Empty ids make initialize fall back to the configured client id, so callers may skip that
  // step.
  if (!initialized_) co_await initialize(QString(), QString());
  if (!safeEndpoint(QUrl(config_.googleAuthEndpoint)) || !safeEndpoint(QUrl(config_.googleTokenEndpoint)))
    throw GoogleSignInError(GoogleSignInErrorCode::clientConfigurationError,
                            QString::fromUtf8("The Google endpoints must be HTTPS addresses."));
  // One sign-in at a time: a new one ends the one before.
  cancel();

  const QString verifier = pkce::newVerifier();
  // The same state goes to the listener and into the authorisation address, so that the redirect
  // can be matched to this attempt.
  const QString state = pkce::randomUrlSafe(24);
  // Deleted later, not at once: its own signal may still be on the stack when the wait ends.
  std::unique_ptr<LoopbackRedirectListener, void (*)(LoopbackRedirectListener*)> listener(
      new LoopbackRedirectListener(state), [](LoopbackRedirectListener* l) { l->deleteLater(); });
  // Listening has to come before redirectUri is read, because the address names the local port the
  // listener obtained.
  if (!listener->listen())
    throw GoogleSignInError(GoogleSignInErrorCode::unknownError, QString::fromUtf8("No local port for the sign-in."));
  listener_ = listener.get();
  const QUrl redirectUri = listener->redirectUri();
  // setBrowserOpener accepts an empty function, and calling one would throw, hence the first test.
  if (!openBrowser_ || !openBrowser_(authorizationUrl(redirectUri, pkce::challengeFor(verifier), state, scopes)))
    throw GoogleSignInError(GoogleSignInErrorCode::uiUnavailable,
                            QString::fromUtf8("The browser could not be opened."));

  // The wait can last minutes, and this object may be destroyed meanwhile. Members may be touched
  // after it only once self has been checked.
  QPointer<GoogleSignIn> self(this);
  const LoopbackRedirect redirect = co_await listener->waitForRedirect(timeout_);
  listener.reset();
  if (!self) throw GoogleSignInError(GoogleSignInErrorCode::canceled, QString::fromUtf8("Sign-in was cancelled."));
  // Denial, timeout and cancellation all count as the user not going ahead and share one code. A
  // refused redirect is reported as interrupted, with the listener's own text.
  switch (redirect.status) {
    case LoopbackRedirect::Status::Code:
      break;
    case LoopbackRedirect::Status::Denied:
    case LoopbackRedirect::Status::TimedOut:
    case LoopbackRedirect::Status::Cancelled:
      throw GoogleSignInError(GoogleSignInErrorCode::canceled, QString::fromUtf8("Sign-in was cancelled."));
    case LoopbackRedirect::Status::Refused:
      throw GoogleSignInError(GoogleSignInErrorCode::interrupted, redirect.error);
  }
  GoogleSignInAccount account = co_await exchange(redirect.code, redirectUri, verifier);
  if (self) account_ = account;
  co_return account;
}

// The parameters are taken by value so that they live in the coroutine frame across the await.
// OAuth requires redirect_uri to equal the one sent in the authorisation request.
QCoro::Task<GoogleSignInAccount> GoogleSignIn::exchange(QString code, QUrl redirectUri, QString verifier) {
  QUrlQuery form;
  form.addQueryItem(QString::fromUtf8("grant_type"), QString::fromUtf8("authorization_code"));
  form.addQueryItem(QString::fromUtf8("code"), code);
  form.addQueryItem(QString::fromUtf8("redirect_uri"), redirectUri.toString());
  form.addQueryItem(QString::fromUtf8("client_id"), clientId_);
  if (!config_.googleClientSecret.isEmpty())
    form.addQueryItem(QString::fromUtf8("client_secret"), config_.googleClientSecret);
  form.addQueryItem(QString::fromUtf8("code_verifier"), verifier);

  QNetworkRequest request{QUrl(config_.googleTokenEndpoint)};
  request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
  request.setRawHeader("Accept", "application/json");
  request.setTransferTimeout(30'000);
  // In a form body a bare "+" means a space, so a code containing "a+b" must be sent as "a%2Bb".
  QByteArray body = form.toString(QUrl::FullyEncoded).replace(QLatin1Char('+'), QString::fromUtf8("%2B")).toUtf8();
  std::unique_ptr<QNetworkReply> reply(network_->post(request, body));
  co_await qCoro(reply.get()).waitForFinished();

  // The attribute is invalid when no HTTP response arrived, which separates an unreachable server
  // from one that answered with an error.
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (!status.isValid())
    throw GoogleSignInError(GoogleSignInErrorCode::unknownError, QString::fromUtf8("Google could not be reached."));
  const QByteArray payload = reply->readAll();
  const json answer = json::parse(payload.constData(), payload.constData() + payload.size(), nullptr, false);
  if (status.toInt() >= 400 || !answer.is_object()) {
    const QString error = jsonText(answer, "error");
    // These two codes point at the client's setup. Others, such as "invalid_grant", become
    // unknownError with the server's code as the description.
    const bool client = error == QLatin1String("invalid_client") || error == QLatin1String("unauthorized_client");
    throw GoogleSignInError(
        client ? GoogleSignInErrorCode::clientConfigurationError : GoogleSignInErrorCode::unknownError,
        error.isEmpty() ? QString::fromUtf8("The token exchange failed.") : error);
  }
  GoogleSignInAccount account;
  account.idToken = jsonText(answer, "id_token");
  account.accessToken = jsonText(answer, "access_token");
  const json claims = claimsOf(account.idToken);
  account.id = jsonText(claims, "sub");
  account.email = jsonText(claims, "email");
  account.displayName = jsonText(claims, "name");
  account.photoUrl = jsonText(claims, "picture");
  co_return account;
}

QCoro::Task<void> GoogleSignIn::signOut() {
  // Ends a waiting sign-in first, so that it does not set account_ again after the reset.
  cancel();
  account_.reset();
  co_return;
}

}  // namespace velmora::platform
