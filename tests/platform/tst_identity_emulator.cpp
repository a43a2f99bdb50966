// The identity service and Google sign-in against the Firebase Authentication emulator: the real
// peer. Accounts get unique e-mail addresses, since other tests may share the same emulator.
#include "platform/identity/identity_rest_client.h"
#include "platform/identity/secret_store.h"
#include "platform/services/google_sign_in.h"
#include "platform/services/identity_service.h"
#include "tests/fakes/memory_secret_store.h"
#include "tests/fakes/test_support.h"
#include "tests/platform/fake_google.h"
#include "tests/platform/identity_test_support.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <memory>

using namespace velmora::platform;
using namespace velmora::test;

namespace tst_identity_emulator {

// Each test makes its own account, then drives one or more IdentityService objects against the
// shared emulator. A second service stands for a client with no session in memory, which separates
// what the emulator holds from what the first service remembers.
class TestIdentityEmulator : public QObject {
  Q_OBJECT

  std::unique_ptr<EmulatorHost> emulator_;
  QNetworkAccessManager network_;
  // The clock of every service made by service(). It stands still unless a test moves it, and a
  // move stays in force for the tests after it.
  QDateTime now_ = QDateTime::currentDateTimeUtc();

  AppConfig config() const {
    AppConfig c = AppConfig::defaults();
    c.authEmulatorHost = emulator_->host();
    return c;
  }

  // Needs emulator_, so it can't be called before initTestCase. Each call without a store gets a
  // new one of its own. The clock looks up now_ at each reading, so later changes reach services
  // already made.
  std::unique_ptr<IdentityService> service(std::unique_ptr<SecretStore> store = std::make_unique<MemorySecretStore>()) {
    auto s = std::make_unique<IdentityService>(config(), std::move(store));
    s->setClock([this] { return now_; });
    return s;
  }

  static QString uniqueEmail() {
    return QStringLiteral("s-%1@example.test").arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
  }

  void createUser(const QString& email, const QString& password) {
    IdentityRestClient rest(&network_, AppConfig::defaults().firebase.apiKey, emulator_->host());
    const nlohmann::json body = {
        {"email", email.toStdString()}, {"password", password.toStdString()}, {"returnSecureToken", true}};
    const auto created = await(rest.call(QStringLiteral("accounts:signUp"), body));
    QVERIFY2(!created.error, qPrintable(created.code()));
  }

 private slots:
  void initTestCase() {
    isolateUserFolders();
    emulator_ = std::make_unique<EmulatorHost>();
    QVERIFY2(!emulator_->host().isEmpty(), qPrintable("the identity emulator did not start: " + emulator_->error()));
  }

  // Stops the emulator if EmulatorHost started it; one named by the environment keeps running.
  void cleanupTestCase() { emulator_.reset(); }

  void passwordSignInAndItsRefusals() {
    const QString email = uniqueEmail();
    createUser(email, "first-pass");
    auto identity = service();

    const auto user = await(identity->signInWithEmailAndPassword(email, "first-pass"));
    QVERIFY2(!user.error, qPrintable(user.code()));
    QCOMPARE(identity->currentUser()->email, email);
    QVERIFY(!identity->currentUser()->uid.isEmpty());
    QVERIFY(identity->currentUser()->hasProvider("password"));
    const auto token = await(identity->idToken());
    // Two optionals: the outer is set when the task ended without an error, the inner when there
    // is a token. Two dots separate the three parts of a JWT.
    QVERIFY(token.value && token.value->has_value() && (*token.value)->count('.') == 2);

    auto other = service();
    const QString wrong = await(other->signInWithEmailAndPassword(email, "not-it")).code();
    // Which code comes back depends on e-mail enumeration protection, which hides whether the
    // address exists, so both are accepted here and below.
    QVERIFY2(wrong == "wrong-password" || wrong == "invalid-credential", qPrintable(wrong));
    const QString unknown = await(other->signInWithEmailAndPassword(uniqueEmail(), "whatever")).code();
    QVERIFY2(unknown == "user-not-found" || unknown == "invalid-credential", qPrintable(unknown));
    QVERIFY(!other->currentUser());
  }

  void tokenIsRenewedWhenDue() {
    const QString email = uniqueEmail();
    createUser(email, "first-pass");
    auto identity = service();
    QVERIFY(!await(identity->signInWithEmailAndPassword(email, "first-pass")).error);
    const QString first = **await(identity->idToken()).value;
    QCOMPARE(**await(identity->idToken()).value, first);

    // This is real time, apart from now_: a token renewed within the same second could equal the
    // first and fail the comparison below.
    QTest::qWait(1100);  // the emulator stamps tokens by the second
    // Firebase ID tokens last 3600 seconds, so this step makes the first one due.
    now_ = now_.addSecs(3600);
    const auto renewed = await(identity->idToken());
    QVERIFY2(!renewed.error, qPrintable(renewed.code()));
    QVERIFY(**renewed.value != first);
    QVERIFY(identity->currentUser());
  }

  void passwordUpdate() {
    const QString email = uniqueEmail();
    createUser(email, "first-pass");
    auto identity = service();
    QVERIFY(!await(identity->signInWithEmailAndPassword(email, "first-pass")).error);
    const auto updated = await(identity->updatePassword("second-pass"));
    QVERIFY2(!updated.error, qPrintable(updated.code()));
    // The session goes on with the tokens the update returned.
    QVERIFY(await(identity->idToken()).value->has_value());

    // A new service has to ask the emulator, so this shows that the password changed there: the
    // old one is refused, the new one accepted.
    auto fresh = service();
    QVERIFY(await(fresh->signInWithEmailAndPassword(email, "first-pass")).error);
    QVERIFY(!await(fresh->signInWithEmailAndPassword(email, "second-pass")).error);
  }

  void googleSignInEndToEndThenLinkAnEmailPassword() {
    const QString email = uniqueEmail();
    FakeGoogle google;
    // Set before authenticate(), as the /token handler returns whatever tokenAnswer holds at that
    // moment. email.left(14) is the part before the @, "s-" and 12 digits, so each account also
    // gets its own sub, such as g-s-0123456789ab.
    google.tokenAnswer.body =
        "{\"id_token\":\"" +
        unsignedJwt("{\"sub\":\"g-" + email.left(14).toUtf8() + "\",\"email\":\"" + email.toUtf8() +
                    "\",\"email_verified\":true,\"name\":\"Ada Google\",\"picture\":"
                    "\"https://img.example.test/ada.png\",\"iss\":\"https://accounts.google.com\","
                    "\"aud\":\"desktop-client.apps.example\"}") +
        "\",\"access_token\":\"at-1\"}";
    FakeBrowser browser;
    GoogleSignIn googleSignIn(google.config());
    googleSignIn.setBrowserOpener(browser.opener());
    QVERIFY(!await(googleSignIn.initialize({}, "server-client.apps.example")).error);
    const auto account = await(googleSignIn.authenticate());
    QVERIFY2(!account.error, qPrintable(account.code()));

    auto identity = service();
    // The emulator accepts this unsigned token; the real service would demand Google's signature.
    const auto user = await(identity->signInWithGoogleIdToken(account.value->idToken));
    QVERIFY2(!user.error, qPrintable(user.code() + ": " + user.message()));
    QCOMPARE(user.value->email, email);
    QCOMPARE(user.value->displayName, QStringLiteral("Ada Google"));
    QCOMPARE(user.value->photoUrl, QStringLiteral("https://img.example.test/ada.png"));
    QVERIFY(user.value->hasProvider("google.com"));
    QVERIFY(!user.value->hasProvider("password"));

    const auto linked = await(identity->linkWithEmailCredential(email, "linked-pass"));
    QVERIFY2(!linked.error, qPrintable(linked.code() + ": " + linked.message()));
    QVERIFY(identity->currentUser()->hasProvider("password"));
    QVERIFY(identity->currentUser()->hasProvider("google.com"));
    // The refused second link must leave the first password in force, which the sign-in with
    // linked-pass below confirms.
    QCOMPARE(await(identity->linkWithEmailCredential(email, "again-pass")).code(),
             QStringLiteral("provider-already-linked"));

    auto byPassword = service();
    const auto again = await(byPassword->signInWithEmailAndPassword(email, "linked-pass"));
    QVERIFY2(!again.error, qPrintable(again.code()));
    // The same uid proves that the password was added to the Google account and no second account
    // was made.
    QCOMPARE(again.value->uid, user.value->uid);
  }

  void deletionEndsTheAccount() {
    const QString email = uniqueEmail();
    createUser(email, "first-pass");
    MemorySecretStore store;
    auto identity = service(std::make_unique<MemorySecretStore>(store));
    QVERIFY(!await(identity->signInWithEmailAndPassword(email, "first-pass")).error);
    const auto deleted = await(identity->deleteUser());
    QVERIFY2(!deleted.error, qPrintable(deleted.code()));
    QVERIFY(!identity->currentUser());
    QVERIFY(store.contents().isEmpty());
    // Asks the emulator again, since an empty currentUser() alone would also follow from a mere
    // sign-out.
    const QString code = await(identity->signInWithEmailAndPassword(email, "first-pass")).code();
    QVERIFY2(code == "user-not-found" || code == "invalid-credential", qPrintable(code));
  }

  // Sign-in, a restart with the real secret store (its file fallback where no keyring runs), then
  // sign-out.
  void sessionSurvivesARestart() {
    const QString email = uniqueEmail();
    createUser(email, "first-pass");
    QTemporaryDir dir;
    // The process id keeps the keyring entries of parallel runs apart. This local hides the member
    // function of the same name, hence this->service below.
    const QString service = QStringLiteral("velmora-test-%1").arg(QCoreApplication::applicationPid());
    // Each call builds new store objects over the same name and file, so only what was saved can
    // pass from one service to the next.
    auto realStore = [&] {
      return std::make_unique<KeychainSecretStore>(service, std::make_unique<FileSecretStore>(dir.filePath("s")));
    };
    QString uid;
    {
      auto first = this->service(realStore());
      QVERIFY(!await(first->signInWithEmailAndPassword(email, "first-pass")).error);
      uid = first->currentUser()->uid;
    }
    auto second = this->service(realStore());
    QSignalSpy changed(second.get(), &IdentityService::currentUserChanged);
    await(second->restoreSession());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(second->currentUser()->uid, uid);
    QCOMPARE(second->currentUser()->email, email);
    const auto token = await(second->idToken());
    QVERIFY2(!token.error, qPrintable(token.code()));
    QVERIFY(token.value->has_value());

    await(second->signOut());
    QVERIFY(!second->currentUser());
    // Shows that signing out also removed the saved session, not just the user in memory.
    auto third = this->service(realStore());
    await(third->restoreSession());
    QVERIFY(!third->currentUser());
  }
};

QTEST_GUILESS_MAIN(TestIdentityEmulator)

}  // namespace tst_identity_emulator

#include "tst_identity_emulator.moc"
