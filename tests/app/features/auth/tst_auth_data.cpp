// The auth data layer against a fake server and a fake identity layer: request bodies member by
// member, outcome mapping, and the messages each failure gives the student.
#include "app/features/auth/data/auth_repository_impl.h"
#include "app/features/auth/data/remote_auth_data_source.h"
#include "tests/app/features/data_rig.h"
#include "tests/fakes/settle.h"

#include <QtTest>

using namespace velmora;
using test::FakeHttpServer;
using Response = FakeHttpServer::Response;
using platform::GoogleSignInError;
using platform::GoogleSignInErrorCode;
using platform::IdentityError;

namespace tst_auth_data {

namespace {
// Runs the sign-in, registration, device-revoke and password calls of the real repository and its
// remote data source, with fakes in place of the server, identity service, Google client and
// messaging. A test builds its own rig, so recorded calls, canned answers and Google set-up state
// do not leak from one test to the next. Answers and preset failures must be in place before
// run(), which drives the task to its end. After that the test checks the result together with
// what the fakes recorded: which identity calls were made, which requests reached the server and
// in what order.
const QString kCancelled = "Sign-in was cancelled.";

// The base supplies the fakes and the helpers for reading requests; this adds the auth objects on
// top. Base members are constructed before and destroyed after the ones declared here, so the
// addresses handed to the data source stay valid for its use inside the rig.
struct AuthRig : test::DataRig {
  std::shared_ptr<RemoteAuthDataSource> source = std::make_shared<RemoteAuthDataSource>(
      RemoteAuthDataSource::Collaborators{.api = api,
                                          .identity = &identity,
                                          .google = &google,
                                          .messaging = &messaging,
                                          .packageInfo = &package,
                                          .deviceId = deviceIdProvider(),
                                          .googleClientId = "client-id",
                                          .googleServerClientId = "server-client-id"});
  // Built from `source`, so it has to stay declared below it: members are initialised in
  // declaration order.
  AuthRepositoryImpl repository{source};

  // The default answers let the calls succeed. A test that needs something else calls on() again
  // for the same method and path and relies on the later answer replacing this one.
  AuthRig() {
    server.on("POST", "/auth/session", Response::json({{"outcome", "signed_in"}}));
    server.on("GET", "/auth/device", Response::json({{"revokes_used", 1}, {"revokes_max", 2}}));
    server.on("POST", "/auth/device/revoke", Response::json({{"revokes_used", 2}, {"revokes_max", 2}}));
    server.on("POST", "/auth/device/revoke-requests", Response::empty(204));
    server.on("POST", "/auth/sign-up",
              Response::json({{"roll_no", "21CS042"}, {"name", "Asha"}, {"email", "asha@example.com"}}));
  }

  // Settles the coroutine and copies its result out. A task that has not finished becomes a
  // failure with the text "still running", so a hang is reported by the check that follows instead
  // of being read as a value that is not there.
  template <class T>
  Result<T> run(QCoro::Task<Result<T>> task) {
    auto s = test::settle(std::move(task));
    if (!s.done) return Err{ServerFailure("still running")};
    return *s.value;
  }
  // The message of a failed result, or "ok".
  template <class T>
  static QString messageOf(const Result<T>& r) {
    // One string for both cases lets a table hold "ok" and error texts in the same column, as
    // setPassword does, and lets QVERIFY2 print the reason when a call that should succeed fails.
    return r.isErr() ? r.failure().message() : QStringLiteral("ok");
  }
  // With no request to the path it gives the JSON text "none", which equals no expected object, so
  // the comparison fails cleanly instead of taking last() of an empty list.
  Json lastBodyTo(const QString& path) const {
    const auto r = requestsTo(path);
    return r.isEmpty() ? Json("none") : r.last().json();
  }
};

}  // namespace

// Qt Test runs the private slots as tests; one with a partner named *_data runs once per row of
// that table, with QFETCH reading the columns by name.
class TestAuthData : public QObject {
  Q_OBJECT

 private slots:
  void outcomes_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("outcome");
    QTest::newRow("signed in") << R"({"outcome":"signed_in"})" << int(SignInOutcome::signedIn);
    QTest::newRow("needs sign-up") << R"({"outcome":"needs_sign_up"})" << int(SignInOutcome::needsSignUp);
    QTest::newRow("device exists") << R"({"outcome":"device_exists"})" << int(SignInOutcome::deviceExists);
    QTest::newRow("device exhausted") << R"({"outcome":"device_exhausted"})" << int(SignInOutcome::deviceExhausted);
    // An outcome the client does not know, an absent one and one of the wrong type all count as
    // deviceExhausted. The call still succeeds, but a strange answer is not taken for a completed
    // sign-in.
    QTest::newRow("unknown") << R"({"outcome":"later"})" << int(SignInOutcome::deviceExhausted);
    QTest::newRow("missing") << R"({})" << int(SignInOutcome::deviceExhausted);
    QTest::newRow("not a text") << R"({"outcome":1})" << int(SignInOutcome::deviceExhausted);
  }
  void outcomes() {
    QFETCH(QString, answer);
    QFETCH(int, outcome);
    AuthRig rig;
    // Sent as raw text so that the row decides exactly what arrives, including the malformed
    // answers; it replaces the rig's signed_in default.
    rig.server.on("POST", "/auth/session", Response::raw(200, answer.toUtf8()));
    const auto r = rig.run(rig.repository.signInWithEmail("asha@example.com", "pw"));
    QVERIFY2(r.isOk(), qPrintable(AuthRig::messageOf(r)));
    QCOMPARE(int(r.value()), outcome);
  }

  // In `body`, %1 is filled with the rig's device id. Version and build are joined with a plus, so
  // build 37 gives 1.4.0+37, while an empty build drops the plus as well. The photo member is left
  // out when the user has no photo, not sent empty.
  void sessionBodyAfterASignIn_data() {
    QTest::addColumn<QString>("build");
    QTest::addColumn<QString>("photo");
    QTest::addColumn<QString>("body");
    QTest::newRow("version and build") << "37"
                                       << ""
                                       << R"({"device_id":"%1","app_version":"1.4.0+37"})";
    QTest::newRow("empty build") << ""
                                 << ""
                                 << R"({"device_id":"%1","app_version":"1.4.0"})";
    QTest::newRow("with a photo")
        << "37"
        << "https://p.example/a.png"
        << R"({"device_id":"%1","app_version":"1.4.0+37","photo_url":"https://p.example/a.png"})";
  }
  void sessionBodyAfterASignIn() {
    QFETCH(QString, build);
    QFETCH(QString, photo);
    QFETCH(QString, body);
    AuthRig rig;
    rig.package.build = build;
    // The session body takes its photo from the user that the sign-in yields, so this has to be
    // set before the call.
    rig.identity.nextUser.photoUrl = photo;
    QVERIFY(rig.run(rig.repository.signInWithEmail("  asha@example.com \n", "  pw ")).isOk());
    // The e-mail is trimmed, the password is not.
    QCOMPARE(rig.identity.calls, QStringList{"email:asha@example.com:  pw "});
    // Comparing parsed JSON ignores spacing but still fails on an extra or missing member, such as
    // an empty photo_url.
    QCOMPARE(rig.lastBodyTo("/auth/session"), Json::parse(body.arg(test::DataRig::deviceId).toStdString()));
    const auto request = rig.requestsTo("/auth/session").last();
    // The session request is authorised with the ID token of the user who has just signed in. The
    // device id goes in the body, and the header check below keeps it from being sent a second
    // time.
    QCOMPARE(request.header("authorization"), QByteArray("Bearer id-token-1"));
    QVERIFY(!request.hasHeader("x-device-id"));
  }

  void emailFailures_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("no network") << "network-request-failed"
                                << "No connection. Try again.";
    // A wrong password and an unknown user give the same text, so the message does not tell
    // whether the address has an account.
    QTest::newRow("wrong password") << "wrong-password"
                                    << "That email and password don\u2019t match.";
    QTest::newRow("no such user") << "user-not-found"
                                  << "That email and password don\u2019t match.";
  }
  void emailFailures() {
    QFETCH(QString, code);
    QFETCH(QString, message);
    AuthRig rig;
    // The service's own text must not surface for these codes: the expected messages are the app's
    // wording, chosen by code.
    rig.identity.failWith = IdentityError(code, "service text");
    QCOMPARE(AuthRig::messageOf(rig.run(rig.repository.signInWithEmail("a@b.c", "pw"))), message);
    // A refused sign-in ends before the server is asked for a session.
    QVERIFY(rig.requestsTo("/auth/session").isEmpty());
  }

  void googleSignIn() {
    AuthRig rig;
    const auto first = rig.run(rig.repository.signInWithGoogle());
    QVERIFY2(first.isOk(), qPrintable(AuthRig::messageOf(first)));
    QCOMPARE(rig.google.initializedWith, (QStringList{"client-id", "server-client-id"}));
    // Checked before the second sign-in because the fake keeps adding to this list; afterwards it
    // would hold two entries.
    QCOMPARE(rig.identity.calls, QStringList{"google:google-id-token"});
    const auto second = rig.run(rig.repository.signInWithGoogle());
    QVERIFY2(second.isOk(), qPrintable(AuthRig::messageOf(second)));
    QCOMPARE(rig.google.initializations, 1);  // once per process
    // Only the client's set-up is shared between sign-ins: the session request is sent again for
    // the second one.
    QCOMPARE(rig.requestsTo("/auth/session").size(), 2);
  }

  // The number selects which fake setting googleFailures() changes, so a new kind needs a row here
  // and a matching line there.
  void googleFailures_data() {
    // 0 cancelled, 1 other client error, 2 no ID token, 3 other error, 4 the client's set-up fails,
    // 5 no web browser to open the sign-in page in
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("cancelled") << 0 << kCancelled;
    // The message carries the name of the error code; the description "x" that the fake error also
    // holds does not appear.
    QTest::newRow("client error") << 1 << "Google sign-in failed (interrupted). Try again.";
    QTest::newRow("no ID token") << 2
                                 << "Google didn\u2019t return an ID token. Check the web client id configuration.";
    // An exception that is not a Google sign-in error keeps its own text, here the what() of a
    // runtime_error.
    QTest::newRow("other error passes on") << 3 << "browser gone";
    QTest::newRow("no client id") << 4 << "Google sign-in failed (clientConfigurationError). Try again.";
    QTest::newRow("no web browser") << 5
                                    << "Google sign-in opens in your web browser, and none could be opened. Install a "
                                       "web browser and try again.";
  }
  // The same messages from a sign-in and from a registration that has to sign in with Google first.
  void googleFailures() {
    QFETCH(int, kind);
    QFETCH(QString, message);
    for (const bool registration : {false, true}) {
      // A new rig for each pass, so the registration starts with no calls, no requests and no
      // Google set-up left by the sign-in before it.
      AuthRig rig;
      if (kind == 0) rig.google.failWith = GoogleSignInError(GoogleSignInErrorCode::canceled, "x");
      if (kind == 1) rig.google.failWith = GoogleSignInError(GoogleSignInErrorCode::interrupted, "x");
      // Here Google itself succeeds and the account comes back without a token, so the failure
      // arises in the data source, before the identity layer is called.
      if (kind == 2) rig.google.account.idToken.clear();
      if (kind == 3) rig.google.other = std::make_exception_ptr(std::runtime_error("browser gone"));
      if (kind == 4) rig.google.failInitialize = true;
      if (kind == 5) rig.google.failWith = GoogleSignInError(GoogleSignInErrorCode::uiUnavailable, "x");
      QString got;
      FailureKind failure = FailureKind::other;
      if (registration) {
        // No signIn() on the rig, so there is no current user and the registration has to go
        // through Google.
        const auto result = rig.run(rig.repository.registerStudent("", "Asha", "1"));
        QVERIFY(result.isErr());
        got = AuthRig::messageOf(result);
        failure = result.failure().kind();
      } else {
        const auto result = rig.run(rig.repository.signInWithGoogle());
        QVERIFY(result.isErr());
        got = AuthRig::messageOf(result);
        failure = result.failure().kind();
      }
      QCOMPARE(got, message);
      // Only a cancelled sign-in is told apart, by its kind, never by its text.
      QCOMPARE(failure == FailureKind::cancelled, kind == 0);
      // All these failures happen before a Google token is exchanged, so neither the identity
      // layer nor the server may have been reached.
      QVERIFY(rig.identity.calls.isEmpty());
      QVERIFY(rig.server.requests().isEmpty());
    }
  }

  // Set-up counts as done only once it has succeeded. The count of 2 includes the failed attempt;
  // remembering that attempt as finished would leave it at 1, as in googleSignIn, and Google
  // sign-in would stay broken until a restart.
  void aFailedGoogleSetUpIsTriedAgain() {
    AuthRig rig;
    rig.google.failInitialize = true;
    QVERIFY(rig.run(rig.repository.signInWithGoogle()).isErr());
    rig.google.failInitialize = false;
    QVERIFY(rig.run(rig.repository.signInWithGoogle()).isOk());
    QCOMPARE(rig.google.initializations, 2);
  }

  // Two different codes mean that the student backed out, and both replace the service's text "x"
  // with the cancelled message. Other codes show the service's text, or a general sentence when
  // that is empty.
  void appleFailures_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("serviceMessage");
    QTest::addColumn<QString>("message");
    QTest::newRow("canceled") << "canceled"
                              << "x" << kCancelled;
    QTest::newRow("web context canceled") << "web-context-canceled"
                                          << "x" << kCancelled;
    QTest::newRow("other with a message") << "operation-not-allowed"
                                          << "Not here."
                                          << "Not here.";
    QTest::newRow("other without") << "operation-not-allowed"
                                   << ""
                                   << "Apple sign-in failed. Try again.";
  }
  void appleFailures() {
    QFETCH(QString, code);
    QFETCH(QString, serviceMessage);
    QFETCH(QString, message);
    AuthRig rig;
    rig.identity.failWith = IdentityError(code, serviceMessage);
    const auto result = rig.run(rig.repository.signInWithApple());
    QCOMPARE(AuthRig::messageOf(result), message);
    // The suffix matches both "canceled" and "web-context-canceled" but not
    // "operation-not-allowed". Reading failure() is allowed here because the message check above
    // has already ruled out a success.
    QCOMPARE(result.failure().kind() == FailureKind::cancelled, code.endsWith("canceled"));
    QCOMPARE(rig.identity.calls, QStringList{"apple:email,name"});
  }

  // The name is sent as typed, spaces included, and the two optional members are left out of the
  // body when they are empty.
  void registration_data() {
    QTest::addColumn<QString>("invitedBy");
    QTest::addColumn<QString>("photo");
    QTest::addColumn<QString>("body");
    QTest::newRow("all members")
        << "ravi_k"
        << "https://p.example/a.png"
        << R"({"name":" Asha ","roll_number":"21CS042","device_id":"%1","invited_by":"ravi_k","photo_url":"https://p.example/a.png"})";
    QTest::newRow("no inviter, no photo") << ""
                                          << ""
                                          << R"({"name":" Asha ","roll_number":"21CS042","device_id":"%1"})";
  }
  void registration() {
    QFETCH(QString, invitedBy);
    QFETCH(QString, photo);
    QFETCH(QString, body);
    AuthRig rig;
    // With a user already present the registration skips Google and takes the photo from that
    // user.
    rig.signIn(photo);
    const auto r = rig.run(rig.repository.registerStudent(invitedBy, " Asha ", "21CS042"));
    QVERIFY2(r.isOk(), qPrintable(AuthRig::messageOf(r)));
    // The returned user comes from the server's answer, not from the arguments: the name is "Asha"
    // although " Asha " was sent.
    QCOMPARE(r.value(), (AuthUser{"Asha", "21CS042", "asha@example.com"}));
    QCOMPARE(rig.lastBodyTo("/auth/sign-up"), Json::parse(body.arg(test::DataRig::deviceId).toStdString()));
    QVERIFY(!rig.requestsTo("/auth/sign-up").last().hasHeader("x-device-id"));
    QVERIFY(rig.requestsTo("/auth/session").isEmpty());  // no session call follows
  }

  void registrationWithoutAUserSignsInWithGoogleFirst() {
    AuthRig rig;
    rig.google.failWith = GoogleSignInError(GoogleSignInErrorCode::canceled, "x");
    QCOMPARE(AuthRig::messageOf(rig.run(rig.repository.registerStudent("", "Asha", "1"))), kCancelled);
    QVERIFY(rig.server.requests().isEmpty());

    rig.google.failWith.reset();
    QVERIFY(rig.run(rig.repository.registerStudent("", "Asha", "1")).isOk());
    // One entry after two attempts: the cancelled one never got as far as the identity layer, and
    // the second signed in once before registering.
    QCOMPARE(rig.identity.calls, QStringList{"google:google-id-token"});
  }

  // A roll number that arrives as a JSON number fails the call; it is not converted to text.
  void aMalformedSignUpAnswerFails() {
    AuthRig rig;
    rig.signIn();
    rig.server.on("POST", "/auth/sign-up", Response::json({{"roll_no", 42}, {"name", "Asha"}, {"email", "a@b.c"}}));
    QVERIFY(rig.run(rig.repository.registerStudent("", "Asha", "1")).isErr());
  }

  // Numbers with a fraction are accepted and rounded, so 1.5 becomes 2. A missing member or a
  // number sent as text fails the whole call, unlike a bad sign-in outcome, which falls back to a
  // default.
  void revokeStatus_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("want");  // "used/max" or "failed"
    QTest::newRow("whole numbers") << R"({"revokes_used":1,"revokes_max":2})"
                                   << "1/2";
    QTest::newRow("half rounds away from zero") << R"({"revokes_used":1.5,"revokes_max":2.0})"
                                                << "2/2";
    QTest::newRow("missing") << R"({"revokes_used":1})"
                             << "failed";
    QTest::newRow("text") << R"({"revokes_used":"1","revokes_max":2})"
                          << "failed";
  }
  void revokeStatus() {
    QFETCH(QString, answer);
    QFETCH(QString, want);
    AuthRig rig;
    rig.signIn();
    rig.server.on("GET", "/auth/device", Response::raw(200, answer.toUtf8()));
    const auto r = rig.run(rig.repository.getRevokeStatus());
    // Folds the result into one string to compare with the row; value() is read only when the call
    // succeeded.
    QCOMPARE(r.isOk() ? QString("%1/%2").arg(r.value().used).arg(r.value().max) : QString("failed"), want);
    QVERIFY(!rig.server.lastRequest().hasHeader("x-device-id"));
  }

  void revokeCallsRevokeThenSessionAndGivesTheRevokeAllowance() {
    AuthRig rig;
    rig.signIn();
    // An outcome other than signed_in shows that the session answer does not affect the result:
    // the allowance of 2 out of 2 comes from the revoke answer.
    rig.server.on("POST", "/auth/session", Response::json({{"outcome", "device_exists"}}));  // not consulted
    const auto r = rig.run(rig.repository.revokeDevice());
    QVERIFY2(r.isOk(), qPrintable(AuthRig::messageOf(r)));
    QCOMPARE(r.value(), (DeviceRevokeStatus{2, 2}));
    // The order matters: the old device is revoked first, then the session is requested for this
    // one. The list also shows that rig.signIn() sends no request of its own.
    QCOMPARE(rig.paths(), (QStringList{"POST /auth/device/revoke", "POST /auth/session"}));
    QVERIFY(rig.server.requests().first().body.isEmpty());
    QVERIFY(rig.lastBodyTo("/auth/session").contains("app_version"));  // the full form
  }

  // The reason is sent untrimmed. A messaging token that cannot be had is no reason to fail: the
  // request goes out without the fcm_token member.
  void revokeRequest_data() {
    QTest::addColumn<bool>("tokenFails");
    QTest::addColumn<QString>("body");
    QTest::newRow("with a token") << false << R"({"reason":"  lost my laptop","fcm_token":"fake-messaging-token"})";
    QTest::newRow("token unavailable") << true << R"({"reason":"  lost my laptop"})";
  }
  void revokeRequest() {
    QFETCH(bool, tokenFails);
    QFETCH(QString, body);
    AuthRig rig;
    rig.signIn();
    rig.messaging.failToken = tokenFails;
    const auto r = rig.run(rig.repository.submitRevokeRequest("  lost my laptop"));
    QVERIFY2(r.isOk() && r.value(), qPrintable(AuthRig::messageOf(r)));
    QCOMPARE(rig.lastBodyTo("/auth/device/revoke-requests"), Json::parse(body.toStdString()));

    // The second half swaps in a server error and expects its message to reach the student
    // unchanged.
    rig.server.on("POST", "/auth/device/revoke-requests", Response::error(500, "internal", "Try later."));
    QCOMPARE(AuthRig::messageOf(rig.run(rig.repository.submitRevokeRequest("x"))), QString("Try later."));
  }

  // The user's provider decides the call: a Google account gets the password linked to its e-mail
  // address, while an account that already has a password gets it updated.
  void setPassword_data() {
    QTest::addColumn<QString>("provider");  // "" for no user
    QTest::addColumn<QString>("failCode");
    QTest::addColumn<QString>("failMessage");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("result");
    QTest::newRow("google account links") << "google.com"
                                          << ""
                                          << ""
                                          << "link:asha@example.com:secret1"
                                          << "ok";
    QTest::newRow("password account updates") << "password"
                                              << ""
                                              << ""
                                              << "update-password:secret1"
                                              << "ok";
    // Without a user the call fails before the identity layer is touched, hence the empty `call`
    // column.
    QTest::newRow("nobody signed in") << ""
                                      << ""
                                      << ""
                                      << ""
                                      << "Sign in first.";
    // For this code the message is the code itself and the service's sentence is dropped, unlike
    // the weak-password row below, where the sentence is passed on.
    QTest::newRow("recent sign-in needed") << "password"
                                           << "requires-recent-login"
                                           << "Sign in again."
                                           << "update-password:secret1"
                                           << "requires-recent-login";
    QTest::newRow("other with a message") << "google.com"
                                          << "weak-password"
                                          << "Too short."
                                          << "link:asha@example.com:secret1"
                                          << "Too short.";
    QTest::newRow("other without") << "google.com"
                                   << "internal-error"
                                   << ""
                                   << "link:asha@example.com:secret1"
                                   << "We couldn\u2019t save the password. Try again.";
  }
  void setPassword() {
    QFETCH(QString, provider);
    QFETCH(QString, failCode);
    QFETCH(QString, failMessage);
    QFETCH(QString, call);
    QFETCH(QString, result);
    AuthRig rig;
    if (!provider.isEmpty()) {
      rig.signIn();
      // Replaces the whole provider list with a single entry, so the row alone decides between
      // linking and updating.
      rig.identity.user->providerData = {{provider, "p-1", "", "asha@example.com", ""}};
    }
    if (!failCode.isEmpty()) rig.identity.failWith = IdentityError(failCode, failMessage);
    QCOMPARE(AuthRig::messageOf(rig.run(rig.repository.setPassword("secret1"))), result);
    // The exact list also rules out a second attempt: a failing row expects its one call to be
    // recorded and nothing after it.
    QCOMPARE(rig.identity.calls, call.isEmpty() ? QStringList{} : QStringList{call});
    QVERIFY(rig.server.requests().isEmpty());
  }

  // The name on the user comes first, trimmed. If it is empty, an Apple account falls back to the
  // name on its provider entry, so "  Asha R " gives "Asha R"; a Google account does not, and "G"
  // is ignored in favour of an empty name.
  void signedInIdentity_data() {
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("provider");
    QTest::addColumn<QString>("providerName");
    QTest::addColumn<bool>("viaApple");
    QTest::addColumn<QString>("name");
    QTest::newRow("nobody") << false << ""
                            << ""
                            << "" << false << "";
    QTest::newRow("apple, name on the entry") << true << ""
                                              << "apple.com"
                                              << "  Asha R " << true << "Asha R";
    QTest::newRow("apple, name on the user") << true << " Asha "
                                             << "apple.com"
                                             << "Other" << true << "Asha";
    QTest::newRow("google") << true << "Asha"
                            << "google.com"
                            << "G" << false << "Asha";
    QTest::newRow("google without a name") << true << ""
                                           << "google.com"
                                           << "G" << false << "";
  }
  void signedInIdentity() {
    QFETCH(bool, signedIn);
    QFETCH(QString, userName);
    QFETCH(QString, provider);
    QFETCH(QString, providerName);
    QFETCH(bool, viaApple);
    QFETCH(QString, name);
    AuthRig rig;
    // For the "nobody" row the rig keeps no user, and the result must still be a success holding
    // false and an empty name, not a failure.
    if (signedIn) {
      rig.signIn();
      rig.identity.user->displayName = userName;
      rig.identity.user->providerData = {{provider, "p-1", providerName, "", ""}};
    }
    const auto r = rig.run(rig.repository.signedInIdentity());
    QVERIFY(r.isOk());
    QCOMPARE(r.value(), (SignedInIdentity{viaApple, name}));
  }
};

// No GUI application is needed, since nothing in these tests draws a window.
QTEST_GUILESS_MAIN(TestAuthData)

}  // namespace tst_auth_data

#include "tst_auth_data.moc"
