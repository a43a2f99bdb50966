// Google sign-in in the browser: PKCE, the checked state, the one-shot loopback listener and the
// outcomes of the whole flow against stand-in authorisation and token endpoints.
#include "platform/identity/loopback_redirect_listener.h"
#include "platform/identity/pkce.h"
#include "platform/services/google_sign_in.h"
#include "tests/fakes/fake_http_server.h"
#include "tests/fakes/test_support.h"
#include "tests/platform/fake_google.h"
#include "tests/platform/identity_test_support.h"

#include <QTcpSocket>
#include <QtTest>

using namespace velmora::platform;
using namespace velmora::test;

namespace {

// Sends one raw request to the listener; gives the status line, or "" when the connection failed.
QByteArray send(quint16 port, const QByteArray& request) {
  // The nested loop, unlike a blocking wait, lets a listener on this same thread accept and answer
  // while the client waits.
  QTcpSocket socket;
  QEventLoop loop;
  QObject::connect(&socket, &QTcpSocket::connected, [&] { socket.write(request); });
  QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
  // A refused connection never emits disconnected, so this signal ends the wait at once instead of
  // after three seconds.
  QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
  QTimer::singleShot(3000, &loop, &QEventLoop::quit);
  socket.connectToHost(QHostAddress::LocalHost, port);
  loop.exec();
  const QByteArray answer = socket.readAll();
  const qsizetype end = answer.indexOf("\r\n");
  // For "HTTP/1.1 200 OK" the line end is at 15, so the first 15 bytes are returned. Without a
  // line end, whatever arrived is returned.
  return end < 0 ? answer : answer.left(end);
}

}  // namespace

// Checks the PKCE functions and the listener alone, then the whole sign-in against FakeGoogle,
// which records what it was sent. Qt Test feeds each test that has a function of the same name
// ending in _data with that function's rows, one call per row.
class TestGoogleSignIn : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { isolateUserFolders(); }

  void pkceFollowsS256() {
    // The example of the PKCE standard (RFC 7636, appendix B).
    QCOMPARE(pkce::challengeFor("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
             QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
    const QString a = pkce::newVerifier();
    // 43 is the shortest verifier the standard allows, and the length of 32 bytes in base64url
    // without padding.
    QCOMPARE(a.size(), 43);
    QVERIFY(a != pkce::newVerifier());
    QVERIFY(QRegularExpression("^[A-Za-z0-9_-]+$").match(a).hasMatch());
  }

  void listenerAnswersOneRequest_data() {
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("statusLine");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("code");
    // The %2F must come back decoded as a slash. The QByteArray wrappers matter: Qt Test stores a
    // bare literal as a QString, which wouldn't fit the first two columns.
    QTest::newRow("code") << QByteArray("GET /?code=c%2F1&state=s-1 HTTP/1.1\r\nHost: x\r\n\r\n")
                          << QByteArray("HTTP/1.1 200 OK") << int(LoopbackRedirect::Status::Code) << "c/1";
    QTest::newRow("wrong state") << QByteArray("GET /?code=c1&state=s-2 HTTP/1.1\r\nHost: x\r\n\r\n")
                                 << QByteArray("HTTP/1.1 400 Bad Request") << int(LoopbackRedirect::Status::Refused)
                                 << "";
    QTest::newRow("no state") << QByteArray("GET /?code=c1 HTTP/1.1\r\n\r\n") << QByteArray("HTTP/1.1 400 Bad Request")
                              << int(LoopbackRedirect::Status::Refused) << "";
    // The state matches here, so the error counts as the user's refusal: Denied, not Refused,
    // though the status line is the same 400.
    QTest::newRow("declined") << QByteArray("GET /?error=access_denied&state=s-1 HTTP/1.1\r\n\r\n")
                              << QByteArray("HTTP/1.1 400 Bad Request") << int(LoopbackRedirect::Status::Denied) << "";
    // Code and state are both right in this row and the next; the path alone, then the method
    // alone, causes the refusal.
    QTest::newRow("other path") << QByteArray("GET /evil?code=c1&state=s-1 HTTP/1.1\r\n\r\n")
                                << QByteArray("HTTP/1.1 400 Bad Request") << int(LoopbackRedirect::Status::Refused)
                                << "";
    QTest::newRow("not a GET") << QByteArray("POST /?code=c1&state=s-1 HTTP/1.1\r\n\r\n")
                               << QByteArray("HTTP/1.1 400 Bad Request") << int(LoopbackRedirect::Status::Refused)
                               << "";
  }

  void listenerAnswersOneRequest() {
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, statusLine);
    QFETCH(int, status);
    QFETCH(QString, code);
    LoopbackRedirectListener listener(QStringLiteral("s-1"));
    QVERIFY(listener.listen());
    QVERIFY(listener.redirectUri().toString().startsWith("http://127.0.0.1:"));
    // A spare connection that sends nothing does not use up the one request.
    QTcpSocket idle;
    idle.connectToHost(QHostAddress::LocalHost, listener.port());
    QTRY_COMPARE(idle.state(), QAbstractSocket::ConnectedState);

    QCOMPARE(send(listener.port(), request), statusLine);
    QVERIFY(listener.isFinished());
    QVERIFY2(int(listener.result().status) == status, qPrintable(listener.result().error));
    QCOMPARE(listener.result().code, code);
    // The listener is closed: a second request finds no one.
    QCOMPARE(send(listener.port(), "GET /?code=c2&state=s-1 HTTP/1.1\r\n\r\n"), QByteArray());
    // The second request carried a valid state and the code c2, so a listener still taking
    // requests would replace the first outcome.
    QCOMPARE(listener.result().code, code);
    // Waiting after the end gives the same outcome each time and leaves it in place.
    for (int i = 0; i < 2; ++i)
      QCOMPARE(QCoro::waitFor(listener.waitForRedirect(std::chrono::milliseconds(50))).code, code);
    QCOMPARE(listener.result().code, code);
  }

  // One await drives the whole round: the opener loads /authorize, the 302 leads FakeBrowser to
  // the loopback listener with the code, and the client posts that code to /token.
  void signsInThroughTheBrowser() {
    FakeGoogle google;
    FakeBrowser browser;
    GoogleSignIn signIn(google.config());
    signIn.setBrowserOpener(browser.opener());
    const auto account = await(signIn.authenticate());
    QVERIFY2(!account.error, qPrintable(account.code()));
    QCOMPARE(account.value->email, QStringLiteral("ada@example.test"));
    QCOMPARE(account.value->displayName, QStringLiteral("Ada L"));
    // A JWT starts with the base64url of its JSON header, and an opening brace followed by a quote
    // encodes to "ey".
    QVERIFY(account.value->idToken.startsWith("ey"));
    QCOMPARE(signIn.currentAccount(), account.value);

    const QUrlQuery& auth = google.authorization;
    QCOMPARE(auth.queryItemValue("client_id"), QStringLiteral("desktop-client.apps.example"));
    QCOMPARE(auth.queryItemValue("response_type"), QStringLiteral("code"));
    QCOMPARE(auth.queryItemValue("code_challenge_method"), QStringLiteral("S256"));
    QVERIFY(auth.queryItemValue("state").size() >= 32);
    const QString redirectUri = auth.queryItemValue("redirect_uri", QUrl::FullyDecoded);
    QVERIFY(redirectUri.startsWith("http://127.0.0.1:"));

    const QUrlQuery& form = google.tokenForm;
    QCOMPARE(form.queryItemValue("grant_type"), QStringLiteral("authorization_code"));
    QCOMPARE(form.queryItemValue("code"), QStringLiteral("the-code"));
    QCOMPARE(form.queryItemValue("redirect_uri", QUrl::FullyDecoded), redirectUri);
    QCOMPARE(form.queryItemValue("client_secret"), QStringLiteral("desktop-secret"));
    // Ties the two requests together: hashing the verifier sent to /token must give the challenge
    // sent earlier to /authorize.
    QCOMPARE(pkce::challengeFor(form.queryItemValue("code_verifier")), auth.queryItemValue("code_challenge"));

    await(signIn.signOut());
    QVERIFY(!signIn.currentAccount());
  }

  void failuresGiveTheirCodes_data() {
    // Each scenario string must match one compared in the test body. A misspelt one would change
    // nothing, and the ordinary sign-in would end with the code "" and fail the row.
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("code");
    QTest::newRow("wrong state") << "wrong state"
                                 << "interrupted";
    QTest::newRow("declined") << "declined"
                              << "canceled";
    QTest::newRow("page closed") << "no answer"
                                 << "canceled";
    QTest::newRow("app cancels") << "cancel"
                                 << "canceled";
    QTest::newRow("no browser") << "no browser"
                                << "uiUnavailable";
    QTest::newRow("bad client") << "invalid_client"
                                << "clientConfigurationError";
    QTest::newRow("clear-text endpoint") << "http endpoint"
                                         << "clientConfigurationError";
    QTest::newRow("no client id") << "no client id"
                                  << "clientConfigurationError";
  }

  void failuresGiveTheirCodes() {
    QFETCH(QString, scenario);
    QFETCH(QString, code);
    FakeGoogle google;
    FakeBrowser browser;
    AppConfig config = google.config();
    // The config is changed before GoogleSignIn receives it; redirect and tokenAnswer can be
    // changed later, because FakeGoogle reads them only when a request arrives.
    if (scenario == "http endpoint") config.googleTokenEndpoint = QStringLiteral("http://accounts.example.test/token");
    if (scenario == "no client id") config.googleClientId.clear();
    GoogleSignIn signIn(config);
    signIn.setBrowserOpener(browser.opener());
    // Both limits stay below the 30 seconds of await, whose own timeout would report "timed out"
    // instead of the sign-in's code.
    signIn.setTimeout(std::chrono::milliseconds(scenario == "no answer" ? 300 : 10000));
    if (scenario == "wrong state")
      google.redirect = [](const QUrlQuery&) { return QStringLiteral("?code=c&state=forged"); };
    if (scenario == "declined")
      google.redirect = [](const QUrlQuery& q) { return "?error=access_denied&state=" + q.queryItemValue("state"); };
    // Returning true claims that the page opened, yet nothing ever answers: one scenario then
    // waits for the 300 ms limit, the other for the cancel at 100 ms.
    if (scenario == "no answer" || scenario == "cancel") signIn.setBrowserOpener([](const QUrl&) { return true; });
    if (scenario == "no browser") signIn.setBrowserOpener([](const QUrl&) { return false; });
    if (scenario == "invalid_client") google.tokenAnswer = {401, R"({"error":"invalid_client"})"};
    if (scenario == "cancel") QTimer::singleShot(100, &signIn, [&] { signIn.cancel(); });

    const auto outcome = await(signIn.authenticate());
    QCOMPARE(outcome.code(), code);
    QVERIFY(!signIn.currentAccount());
    // In these two the flow must stop at the redirect, before any code is exchanged.
    if (scenario == "wrong state" || scenario == "declined") QCOMPARE(google.server.count("/token"), 0);
  }
};

QTEST_GUILESS_MAIN(TestGoogleSignIn)
#include "tst_google_sign_in.moc"
