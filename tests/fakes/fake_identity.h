#pragma once

#include "platform/config/app_config.h"
#include "platform/identity/identity_error.h"
#include "platform/services/google_sign_in.h"
#include "platform/services/identity_service.h"
#include "tests/fakes/memory_secret_store.h"

#include <QStringList>

#include <exception>
#include <optional>

namespace velmora::test {

// An identity service that never leaves the process: sign-ins succeed with `nextUser` unless
// `failWith` is set; every call is recorded in `calls`.
class FakeIdentityService : public platform::IdentityService {
 public:
  explicit FakeIdentityService(QObject* parent = nullptr)
      : IdentityService(platform::AppConfig::defaults(), std::make_unique<MemorySecretStore>(), parent) {}

  std::optional<platform::IdentityUser> user;
  platform::IdentityUser nextUser{
      QStringLiteral("uid-1"), QStringLiteral("asha@example.com"), QStringLiteral("Asha"), {}, {}};
  std::optional<platform::IdentityError> failWith;
  QStringList calls;
  QString token = QStringLiteral("id-token-1");

  std::optional<platform::IdentityUser> currentUser() const override { return user; }
  QCoro::Task<std::optional<QString>> idToken() override {
    if (!user) co_return std::nullopt;
    // Copies: QCoro 0.8 moves from a non-const lvalue handed to co_return.
    co_return QString(token);
  }
  QCoro::Task<platform::IdentityUser> signInWithEmailAndPassword(QString email, QString password) override {
    calls << QStringLiteral("email:%1:%2").arg(email, password);
    co_return signIn();
  }
  QCoro::Task<platform::IdentityUser> signInWithGoogleIdToken(QString googleIdToken) override {
    calls << QStringLiteral("google:%1").arg(googleIdToken);
    co_return signIn();
  }
  QCoro::Task<platform::IdentityUser> signInWithApple(QStringList scopes) override {
    calls << QStringLiteral("apple:%1").arg(scopes.join(QLatin1Char(',')));
    co_return signIn();
  }
  QCoro::Task<void> updatePassword(QString newPassword) override {
    calls << QStringLiteral("update-password:%1").arg(newPassword);
    if (failWith) throw *failWith;
    co_return;
  }
  QCoro::Task<platform::IdentityUser> linkWithEmailCredential(QString email, QString password) override {
    calls << QStringLiteral("link:%1:%2").arg(email, password);
    if (failWith) throw *failWith;
    co_return platform::IdentityUser(*user);
  }
  QCoro::Task<void> signOut() override {
    calls << QStringLiteral("sign-out");
    user.reset();
    co_return;
  }

 private:
  platform::IdentityUser signIn() {
    if (failWith) throw *failWith;
    user = nextUser;
    return *user;
  }
};

// A Google sign-in that answers at once: with `account`, or throws `failWith` (or `other`).
class FakeGoogleSignIn : public platform::GoogleSignIn {
 public:
  platform::GoogleSignInAccount account{QStringLiteral("g-1"),
                                        QStringLiteral("asha@example.com"),
                                        QStringLiteral("Asha"),
                                        {},
                                        QStringLiteral("google-id-token"),
                                        {}};
  std::optional<platform::GoogleSignInError> failWith;
  std::exception_ptr other;
  bool failInitialize = false;
  int initializations = 0;
  int authentications = 0;
  QStringList initializedWith;

  QCoro::Task<void> initialize(QString clientId, QString serverClientId) override {
    ++initializations;
    if (failInitialize)
      throw platform::GoogleSignInError(platform::GoogleSignInErrorCode::clientConfigurationError,
                                        QStringLiteral("No Google client id is configured."));
    initializedWith = {clientId, serverClientId};
    co_return;
  }
  QCoro::Task<platform::GoogleSignInAccount> authenticate(QStringList) override {
    ++authentications;
    if (failWith) throw *failWith;
    if (other) std::rethrow_exception(other);
    co_return platform::GoogleSignInAccount(account);
  }
};

}  // namespace velmora::test
