#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <exception>
#include <memory>
#include <optional>

#include "platform/config/app_config.h"
#include "platform/identity/id_token_cache.h"
#include "platform/identity/identity_error.h"
#include "platform/identity/identity_user.h"

#include <nlohmann/json.hpp>

class QNetworkAccessManager;

namespace velmora::platform {

class IdentityRestClient;
class SecretStore;

// The identity service: the signed-in user and their ID tokens, over the Firebase Authentication
// REST API (or its emulator, named by FIREBASE_AUTH_EMULATOR_HOST). The session's refresh token and
// the user's profile are kept in the secret store so that a restart keeps the student signed in;
// ID tokens live in memory only. Every failure is thrown as `IdentityError`.
class IdentityService : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* key = "firebase_auth";

  explicit IdentityService(QObject* parent = nullptr);
  IdentityService(const AppConfig& config, std::unique_ptr<SecretStore> store, QObject* parent = nullptr);
  ~IdentityService() override;

  // The project's options; set by `FirebaseCore::initializeApp` before the first call.
  void configure(const FirebaseOptions& options);
  const FirebaseOptions& options() const { return options_; }
  // host:port of the emulator, empty for the real service.
  void setEmulatorHost(const QString& host);
  void setClock(IdentityClock clock) { clock_ = std::move(clock); }

  // Restores the session a previous run kept in the secret store. Never fails: an unreadable or
  // damaged entry leaves nobody signed in.
  virtual QCoro::Task<void> restoreSession();

  virtual std::optional<IdentityUser> currentUser() const { return user_; }

  // The current user's ID token from the cache, renewed first when it is due (never forced);
  // nothing when nobody is signed in. A renewal the service refuses signs the user out.
  virtual QCoro::Task<std::optional<QString>> idToken();

  virtual QCoro::Task<IdentityUser> signInWithEmailAndPassword(QString email, QString password);
  // Signs in with a Google credential made from a Google ID token alone.
  virtual QCoro::Task<IdentityUser> signInWithGoogleIdToken(QString googleIdToken);
  // Sign in with Apple is not offered on this platform: always fails.
  virtual QCoro::Task<IdentityUser> signInWithApple(QStringList scopes);

  // Changes the current user's password ("requires-recent-login" when the sign-in is too old).
  virtual QCoro::Task<void> updatePassword(QString newPassword);
  // Links an e-mail and password sign-in to the current user.
  virtual QCoro::Task<IdentityUser> linkWithEmailCredential(QString email, QString password);
  // Reads the current user's profile anew from the service.
  virtual QCoro::Task<IdentityUser> reload();
  // Deletes the current user's account, then signs out.
  virtual QCoro::Task<void> deleteUser();
  // Forgets the session here and in the secret store. Sends nothing to the service.
  virtual QCoro::Task<void> signOut();

 signals:
  // The signed-in user changed: signed in, signed out, or the profile changed.
  void currentUserChanged();

 private:
  QCoro::Task<IdentityUser> completeSignIn(nlohmann::json answer);
  QCoro::Task<void> renewToken();
  QCoro::Task<void> persist();
  void applyTokens(const QString& idToken, const QString& refreshToken, qint64 expiresIn);
  QString storeKey() const;
  QDateTime now() const { return clock_ ? clock_() : QDateTime::currentDateTimeUtc(); }
  void requireUser() const;
  void forget();

  AppConfig config_;
  FirebaseOptions options_;
  std::unique_ptr<SecretStore> store_;
  QNetworkAccessManager* network_ = nullptr;
  std::unique_ptr<IdentityRestClient> rest_;
  IdentityClock clock_;

  std::optional<IdentityUser> user_;
  QString refreshToken_;
  IdTokenCache token_;
  // Bumped at every sign-in and sign-out, so that an answer to an older session is dropped.
  quint64 generation_ = 0;
  // The renewal under way, shared with the callers that wait for it.
  struct Renewal {
    std::exception_ptr error;
  };
  std::shared_ptr<Renewal> renewal_;

 signals:
  // Internal: a token renewal ended; waiting callers read its outcome.
  void renewalFinished();
};

}  // namespace velmora::platform
