// The identity service against a programmed stand-in of the identity REST API: error mapping,
// token renewal timing, the kept session, and the secret store.
#include "platform/identity/identity_error.h"
#include "platform/identity/secret_store.h"
#include "platform/services/identity_service.h"
#include "platform/services/messaging_service.h"
#include "tests/fakes/fake_http_server.h"
#include "tests/fakes/memory_secret_store.h"
#include "tests/fakes/test_support.h"
#include "tests/platform/identity_test_support.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora::platform;
using namespace velmora::test;

namespace {

// Drives IdentityService through sign-in, renewal, restart and sign-out against an HTTP server
// inside the test, and checks the codes, tokens, signals and stored bytes that come out.
// FakeIdentityApi holds the answers and counts the requests, its config() points a service at that
// server's port, and Clock lets a case move the time by hand. Where two services must see the same
// kept session, both are built on copies of one MemorySecretStore. Sign-in hands out id-0 and
// renewals id-1 onwards, so the token's text shows which endpoint it came from. The error table,
// MessagingService and the two on-disk or keychain stores are checked without the fake API.
const QString kToolkit = QStringLiteral("/identitytoolkit.googleapis.com/v1/");
const QString kToken = QStringLiteral("/securetoken.googleapis.com/v1/token");

FakeHttpServer::Response json(const QByteArray& body, int status = 200) {
  return FakeHttpServer::Response::raw(status, body);
}

// A stand-in identity API with one account (uid "u1") whose refresh hands out numbered tokens.
struct FakeIdentityApi {
  FakeHttpServer server;
  int issued = 0;
  // Set by a case after sign-in, so the session starts well and only its renewal is refused.
  QByteArray refreshAnswer;  // when set, the refresh endpoint answers this with status 400

  // Registers the three endpoints the service calls. The renewal handler captures this, so the
  // object must stay where it was built while its server can still answer.
  FakeIdentityApi() {
    server.on("POST", kToolkit + "accounts:signInWithPassword", [](const FakeHttpServer::Request& r) {
      // The body is matched as raw text, so the service has to send compact JSON; a space after
      // the colon would be answered as a wrong password.
      if (!r.body.contains("\"password\":\"secret1\""))
        return json(R"({"error":{"code":400,"message":"INVALID_PASSWORD"}})", 400);
      // The lifetime comes as text, not as a number: 3600 seconds from the moment of sign-in on
      // the service's clock.
      return json(R"({"idToken":"id-0","refreshToken":"refresh-1","expiresIn":"3600","localId":"u1"})");
    });
    // Answers the same profile whatever token is sent; the profile comes from here because the
    // sign-in answer carries only the uid.
    server.on("POST", kToolkit + "accounts:lookup", [](const FakeHttpServer::Request&) {
      return json(
          R"({"users":[{"localId":"u1","email":"ada@example.test","displayName":"Ada","photoUrl":"https://img.example.test/a.png","providerUserInfo":[{"providerId":"password","rawId":"ada@example.test","email":"ada@example.test"}]}]})");
    });
    server.on("POST", kToken, [this](const FakeHttpServer::Request&) {
      if (!refreshAnswer.isEmpty()) return json(refreshAnswer, 400);
      // Counted before the answer is built, so the first renewal gives id-1 and can't be mistaken
      // for the id-0 of sign-in. A refused renewal returns earlier and uses up no number.
      ++issued;
      return json(QByteArray(R"({"id_token":"id-)") + QByteArray::number(issued) +
                  R"(","refresh_token":"refresh-1","expires_in":"3600","user_id":"u1"})");
    });
  }

  // Only the host changes from the defaults. The service then puts the real host's name at the
  // front of the path, which is why the routes above begin with it.
  AppConfig config() const {
    AppConfig c = AppConfig::defaults();
    c.authEmulatorHost = QStringLiteral("127.0.0.1:%1").arg(server.port());
    return c;
  }
};

// A time that stands still until a case moves it. It starts at 09:00 UTC, so a token from sign-in
// runs out at 10:00.
struct Clock {
  QDateTime now = QDateTime(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC);
  IdentityClock fn() {
    // Reads now through this at every call, so a later change reaches the service at once. The
    // Clock must outlive the service, which is why the cases declare it first.
    return [this] { return now; };
  }
};

}  // namespace

class TestIdentityService : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { isolateUserFolders(); }

  // Each row pairs the server's text with the client's code. Text after a colon is detail and must
  // not stop the match; unknown or empty text falls to internal-error.
  void serverErrorsMapToClientCodes_data() {
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("code");
    QTest::newRow("wrong password") << "INVALID_PASSWORD"
                                    << "wrong-password";
    QTest::newRow("enumeration-safe refusal") << "INVALID_LOGIN_CREDENTIALS"
                                              << "invalid-credential";
    QTest::newRow("unknown e-mail") << "EMAIL_NOT_FOUND"
                                    << "user-not-found";
    QTest::newRow("old sign-in") << "CREDENTIAL_TOO_OLD_LOGIN_AGAIN"
                                 << "requires-recent-login";
    QTest::newRow("detail after colon") << "WEAK_PASSWORD : Password should be at least 6 characters"
                                        << "weak-password";
    QTest::newRow("throttled") << "TOO_MANY_ATTEMPTS_TRY_LATER : Try again later."
                               << "too-many-requests";
    QTest::newRow("expired session") << "TOKEN_EXPIRED"
                                     << "user-token-expired";
    QTest::newRow("linked elsewhere") << "FEDERATED_USER_ID_ALREADY_LINKED"
                                      << "credential-already-in-use";
    QTest::newRow("unknown") << "SOMETHING_NEW"
                             << "internal-error";
    QTest::newRow("empty") << ""
                           << "internal-error";
  }

  void serverErrorsMapToClientCodes() {
    QFETCH(QString, server);
    QFETCH(QString, code);
    const IdentityError e = IdentityError::fromServer(server);
    QCOMPARE(e.code(), code);
    QVERIFY(!e.message().isEmpty());
    // The raw server text must not reach the user. Every string contains the empty one, so the
    // empty row looks for a control character instead, or it would fail whatever the message was.
    QVERIFY(!e.message().contains(server.isEmpty() ? QStringLiteral("\x01") : server));
  }

  // Two ways to fail that must stay apart: an answer that says no, and no answer at all.
  void refusalsAndTransportFailures() {
    FakeIdentityApi api;
    IdentityService identity(api.config(), std::make_unique<MemorySecretStore>());
    QCOMPARE(await(identity.signInWithEmailAndPassword("ada@example.test", "nope")).code(),
             QStringLiteral("wrong-password"));
    QVERIFY(!identity.currentUser());

    AppConfig closed = AppConfig::defaults();
    // Nothing is expected to listen on port 1, so the connection itself fails. The password is the
    // right one, which leaves the transport as the only cause.
    closed.authEmulatorHost = QStringLiteral("127.0.0.1:1");
    IdentityService offline(closed, std::make_unique<MemorySecretStore>());
    QCOMPARE(await(offline.signInWithEmailAndPassword("ada@example.test", "secret1")).code(),
             QStringLiteral("network-request-failed"));
  }

  void signInReadsTheProfileAndSignals() {
    FakeIdentityApi api;
    MemorySecretStore store;
    IdentityService identity(api.config(), std::make_unique<MemorySecretStore>(store));
    // Watching starts before sign-in, so the count of one below covers the password call and the
    // profile lookup together.
    QSignalSpy changed(&identity, &IdentityService::currentUserChanged);
    // Sign-in takes two requests, one for the tokens and one for the profile, and the result is
    // ready only when both are done.
    const auto user = await(identity.signInWithEmailAndPassword("  ada@example.test", "secret1"));
    QVERIFY2(!user.error, qPrintable(user.code()));
    QCOMPARE(identity.currentUser()->uid, QStringLiteral("u1"));
    QCOMPARE(identity.currentUser()->photoUrl, QStringLiteral("https://img.example.test/a.png"));
    QVERIFY(identity.currentUser()->hasProvider("password"));
    QCOMPARE(changed.count(), 1);
    // The refresh token is kept in the store; the ID token never is.
    const QByteArray kept = store.contents().values().value(0);
    QVERIFY(kept.contains("refresh-1"));
    QVERIFY(!kept.contains("id-0"));
  }

  // The moment of renewal lies between four and six minutes before the end. At 09:54 the token
  // still serves without a request; at 09:56 it is exchanged first.
  void tokenIsRenewedOnlyWhenDue() {
    FakeIdentityApi api;
    Clock clock;
    IdentityService identity(api.config(), std::make_unique<MemorySecretStore>());
    identity.setClock(clock.fn());
    QVERIFY(!await(identity.signInWithEmailAndPassword("ada@example.test", "secret1")).error);

    clock.now = clock.now.addSecs(54 * 60);  // six minutes left: still good
    // The outer value is the call's result and the inner one the token, which can be absent
    // without an error.
    QCOMPARE(await(identity.idToken()).value->value(), QStringLiteral("id-0"));
    QCOMPARE(api.server.count(kToken), 0);

    clock.now = clock.now.addSecs(2 * 60);  // four minutes left: renewed first
    QCOMPARE(await(identity.idToken()).value->value(), QStringLiteral("id-1"));
    // The renewed token runs until 10:56, so asking again at 09:56 sends nothing and the count
    // stays at one.
    QCOMPARE(await(identity.idToken()).value->value(), QStringLiteral("id-1"));
    QCOMPARE(api.server.count(kToken), 1);
  }

  void concurrentCallersShareOneRenewal() {
    FakeIdentityApi api;
    Clock clock;
    IdentityService identity(api.config(), std::make_unique<MemorySecretStore>());
    identity.setClock(clock.fn());
    QVERIFY(!await(identity.signInWithEmailAndPassword("ada@example.test", "secret1")).error);
    // Exactly the token's lifetime, so neither caller can be served with id-0.
    clock.now = clock.now.addSecs(3600);

    std::optional<QString> a, b;
    // The lambdas have names because a coroutine reaches its captures through the lambda object; a
    // temporary one would be gone before the answer arrives.
    auto first = [&]() -> QCoro::Task<void> { a = co_await identity.idToken(); };
    auto second = [&]() -> QCoro::Task<void> { b = co_await identity.idToken(); };
    auto t1 = first();
    // Started before the event loop has run, so the first renewal is still waiting for its answer.
    // A second request would give one caller id-2 and raise the count.
    auto t2 = second();
    QTRY_VERIFY(a.has_value() && b.has_value());
    QCOMPARE(*a, QStringLiteral("id-1"));
    QCOMPARE(*b, QStringLiteral("id-1"));
    QCOMPARE(api.server.count(kToken), 1);
  }

  // A refusal from the server is final: the user goes, the stored session goes, and listeners hear
  // of it once.
  void refusedRenewalEndsTheSession() {
    FakeIdentityApi api;
    Clock clock;
    MemorySecretStore store;
    IdentityService identity(api.config(), std::make_unique<MemorySecretStore>(store));
    identity.setClock(clock.fn());
    QVERIFY(!await(identity.signInWithEmailAndPassword("ada@example.test", "secret1")).error);
    // Created after sign-in, so the one signal counted below is the end of the session.
    QSignalSpy changed(&identity, &IdentityService::currentUserChanged);

    api.refreshAnswer = R"({"error":{"code":400,"message":"INVALID_REFRESH_TOKEN"}})";
    clock.now = clock.now.addSecs(3600);
    QCOMPARE(await(identity.idToken()).code(), QStringLiteral("user-token-expired"));
    QVERIFY(!identity.currentUser());
    QVERIFY(store.contents().isEmpty());
    QCOMPARE(changed.count(), 1);
    // Once the session has ended, asking for a token is no longer an error: the call succeeds with
    // an empty token.
    QVERIFY(!await(identity.idToken()).value->has_value());
  }

  void sessionSurvivesARestartAndSignOutEndsIt() {
    FakeIdentityApi api;
    MemorySecretStore store;
    {
      IdentityService first(api.config(), std::make_unique<MemorySecretStore>(store));
      QVERIFY(!await(first.signInWithEmailAndPassword("ada@example.test", "secret1")).error);
    }
    IdentityService second(api.config(), std::make_unique<MemorySecretStore>(store));
    // Building a service restores nothing by itself; the user is there only after restoreSession
    // has finished.
    QVERIFY(!second.currentUser());
    await(second.restoreSession());
    QCOMPARE(second.currentUser()->email, QStringLiteral("ada@example.test"));
    // The ID token was not kept: the first one after a restart comes from a renewal.
    QCOMPARE(await(second.idToken()).value->value(), QStringLiteral("id-1"));

    await(second.signOut());
    QVERIFY(!second.currentUser());
    QVERIFY(store.contents().isEmpty());
    // A third start proves that sign-out holds beyond the running service: nothing is left to
    // restore.
    IdentityService third(api.config(), std::make_unique<MemorySecretStore>(store));
    await(third.restoreSession());
    QVERIFY(!third.currentUser());
  }

  void damagedStoredSessionIsIgnored() {
    FakeIdentityApi api;
    MemorySecretStore store;
    // Written before the service exists, as if an earlier run had left it. The text breaks off
    // inside an object, so it can't be parsed, and the restore must end without a user.
    await(store.write(QStringLiteral("identity-session-demo-velmora"), "{not json"));
    IdentityService identity(api.config(), std::make_unique<MemorySecretStore>(store));
    await(identity.restoreSession());
    QVERIFY(!identity.currentUser());
  }

  // Without a user, idToken succeeds with no token while the calls that change the account fail.
  // The request count shows that this is decided before anything is sent.
  void callsThatNeedAUserFailWithoutOne() {
    FakeIdentityApi api;
    IdentityService identity(api.config(), std::make_unique<MemorySecretStore>());
    QVERIFY(!await(identity.idToken()).value->has_value());
    QCOMPARE(await(identity.updatePassword("x12345")).code(), QStringLiteral("no-current-user"));
    QCOMPARE(await(identity.deleteUser()).code(), QStringLiteral("no-current-user"));
    QCOMPARE(api.server.requests().size(), 0);
  }

  // The refusal is made locally: it carries a message fit for the user, and the server sees no
  // request.
  void appleIsNotOfferedHere() {
    FakeIdentityApi api;
    IdentityService identity(api.config(), std::make_unique<MemorySecretStore>());
    const auto outcome = await(identity.signInWithApple({"email", "name"}));
    QVERIFY(outcome.error);
    QCOMPARE(outcome.message(), QStringLiteral("Apple sign-in failed. Try again."));
    QCOMPARE(api.server.requests().size(), 0);
  }

  // Both calls complete with a value: the permission is denied, and the token is an empty
  // optional, not an error.
  void messagingHasNoPermissionAndNoToken() {
    MessagingService messaging;
    QCOMPARE(*await(messaging.requestPermission()).value, MessagingAuthorizationStatus::denied);
    QVERIFY(!await(messaging.getToken()).value->has_value());
  }

  void fileStoreIsOwnerOnly() {
    QTemporaryDir dir;
    // The test only names this folder, so the first write has to create it, and with the narrow
    // rights checked below.
    const QString folder = dir.filePath("secrets");
    FileSecretStore store(folder);
    QVERIFY(*await(store.write("identity-session-x", "s3cret")).value);
    // Nothing for the group or others, on the folder or the file.
    constexpr auto kGroupOrOther = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                   QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Masking leaves just the bits that must be off, so the owner's own rights don't matter to the
    // comparison.
    QCOMPARE(QFileInfo(folder).permissions() & kGroupOrOther, QFileDevice::Permissions());
    QCOMPARE(QFileInfo(store.pathFor("identity-session-x")).permissions() & kGroupOrOther, QFileDevice::Permissions());
    QCOMPARE(*await(store.read("identity-session-x")).value, std::optional<QByteArray>("s3cret"));
    await(store.remove("identity-session-x"));
    // Reading a removed name succeeds with an empty optional; a missing secret is not a failure.
    QVERIFY(!await(store.read("identity-session-x")).value->has_value());
  }

  // Where no secret service runs (CI), the keychain store falls back to the owner-only file.
  void keychainStoreRoundTrip() {
    QTemporaryDir dir;
    // The process id keeps the entries of two runs apart, since a keychain is shared by all
    // programs of the user.
    KeychainSecretStore store(QStringLiteral("velmora-test-%1").arg(QCoreApplication::applicationPid()),
                              std::make_unique<FileSecretStore>(dir.filePath("secrets")));
    QVERIFY(*await(store.write("identity-session-t", "value-1")).value);
    QCOMPARE(*await(store.read("identity-session-t")).value, std::optional<QByteArray>("value-1"));
    await(store.remove("identity-session-t"));
    QVERIFY(!await(store.read("identity-session-t")).value->has_value());
  }
};

QTEST_GUILESS_MAIN(TestIdentityService)
#include "tst_identity_service.moc"
