#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "platform/config/app_config.h"

class QNetworkAccessManager;

namespace velmora::platform {

class LoopbackRedirectListener;

// Why a Google sign-in did not give an account. The names are the codes the app shows.
enum class GoogleSignInErrorCode {
  unknownError,
  canceled,
  interrupted,
  clientConfigurationError,
  providerConfigurationError,
  uiUnavailable,
  userMismatch,
};

class GoogleSignInError : public std::exception {
 public:
  GoogleSignInError(GoogleSignInErrorCode code, QString description);
  GoogleSignInErrorCode code() const { return code_; }
  // The code's name: "canceled", "clientConfigurationError", …
  QString codeName() const;
  const QString& description() const { return description_; }
  const char* what() const noexcept override { return what_.c_str(); }

  static QString nameOf(GoogleSignInErrorCode code);

 private:
  GoogleSignInErrorCode code_;
  QString description_;
  std::string what_;
};

// The Google account a sign-in gave. `idToken` is empty when Google gave none.
struct GoogleSignInAccount {
  QString id;
  QString email;
  QString displayName;
  QString photoUrl;
  QString idToken;
  QString accessToken;
  bool operator==(const GoogleSignInAccount&) const = default;
};

// Google sign-in in the system browser: OAuth 2.0 authorisation code flow with PKCE (S256), a
// checked `state` and a one-shot loopback redirect on 127.0.0.1. The client id (and the secret
// Google requires of desktop clients) come from the configuration. Nothing is stored: each sign-in
// asks the browser, where Google remembers the student's choice.
class GoogleSignIn : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* key = "google_sign_in";
  using BrowserOpener = std::function<bool(const QUrl&)>;
  static constexpr std::chrono::minutes defaultTimeout{5};

  explicit GoogleSignIn(QObject* parent = nullptr);
  explicit GoogleSignIn(const AppConfig& config, QObject* parent = nullptr);
  ~GoogleSignIn() override;

  // Opens authorisation pages; the default hands them to the desktop's browser.
  void setBrowserOpener(BrowserOpener opener) { openBrowser_ = std::move(opener); }
  // How long the flow waits for the browser to come back before it counts as cancelled.
  void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }

  // Sets the client ids; empty ones keep the configured value. The server client id is kept for
  // callers that ask for it: the desktop flow's ID token is issued to `clientId`.
  virtual QCoro::Task<void> initialize(QString clientId, QString serverClientId);
  bool isInitialized() const { return initialized_; }

  // Runs the interactive sign-in. Throws `GoogleSignInError`.
  virtual QCoro::Task<GoogleSignInAccount> authenticate(QStringList scopes = {});
  // Gives up a sign-in under way; it ends with `canceled`.
  void cancel();
  // Forgets the account of the last sign-in. Nothing is kept beyond the process.
  virtual QCoro::Task<void> signOut();
  std::optional<GoogleSignInAccount> currentAccount() const { return account_; }

  // The authorisation page's address for the given redirect, PKCE challenge and state.
  QUrl authorizationUrl(const QUrl& redirectUri, const QString& challenge, const QString& state,
                        const QStringList& scopes) const;

 private:
  QCoro::Task<GoogleSignInAccount> exchange(QString code, QUrl redirectUri, QString verifier);

  AppConfig config_;
  QString clientId_;
  QString serverClientId_;
  bool initialized_ = false;
  BrowserOpener openBrowser_;
  std::chrono::milliseconds timeout_ = defaultTimeout;
  QNetworkAccessManager* network_;
  QPointer<LoopbackRedirectListener> listener_;
  std::optional<GoogleSignInAccount> account_;
};

}  // namespace velmora::platform
