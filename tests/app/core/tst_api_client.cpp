// The REST client against an in-process server: headers, answers, error mapping, the device id and
// transport failures.
#include "app/core/error/exceptions.h"
#include "app/core/network/api_client.h"
#include "app/core/network/api_exception.h"
#include "platform/services/device_info.h"
#include "platform/services/package_info.h"
#include "platform/services/preferences.h"
#include "tests/fakes/fake_http_server.h"
#include "tests/fakes/settle.h"
#include "tests/fakes/test_support.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace velmora;
using velmora::test::FakeHttpServer;
using velmora::test::settle;
using Response = FakeHttpServer::Response;

namespace tst_api_client {

namespace {

// The exception class keeps its texts as UTF-16 constants; they are converted once here so that
// they can be compared with, and put in rows as, QString values.
const QString kNetwork = QString::fromUtf16(ApiException::networkMessage);
const QString kGeneric = QString::fromUtf16(ApiException::genericMessage);

class FakePackageInfo : public platform::PackageInfo {
 public:
  // The fields are open so that a test can change them before or after the client is built, which
  // shows when the client reads them.
  QString versionText = "2.3.1";
  QString build = "41";
  QString version() const override { return versionText; }
  QString buildNumber() const override { return build; }
};

class FakeDeviceInfo : public platform::DeviceInfo {
 public:
  QString modelText = "LENOVO ThinkPad X1";
  QString model() const override { return modelText; }
  QString systemName() const override { return "Debian GNU/Linux"; }
  // Three parts, while the header test expects "Debian GNU/Linux 12.4": the last part must be cut
  // off before x-os is sent.
  QString systemVersion() const override { return "12.4.1"; }
};

// One client and its collaborators, pointed at one fake server.
struct Rig {
  // The order of the members matters: prefs takes its path from dir, so dir must be built first.
  // Destruction runs backwards, so the network manager goes before the server and prefs goes
  // before its folder.
  FakeHttpServer server;
  QTemporaryDir dir;
  platform::Preferences prefs{dir.filePath("preferences.ini")};
  FakePackageInfo package;
  FakeDeviceInfo device;
  QNetworkAccessManager network;
  std::optional<QString> token = QStringLiteral("id-token-1");

  // The options hold pointers to this rig's members and a provider that captures `this`, so the
  // rig must stay in place and outlive the client made from them. The provider reads `token` when
  // it is called, so changing the field affects later requests.
  ApiClient::Options options(std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
    return ApiClient::Options{
        .baseUrl = server.origin(),
        .tokenProvider = [this]() -> QCoro::Task<std::optional<QString>> { co_return std::optional<QString>(token); },
        .preferences = &prefs,
        .deviceInfo = &device,
        .packageInfo = &package,
        .network = &network,
        .headerTimeout = timeout,
    };
  }
};

// Checks that a settled request failed with exactly this ApiException. text() must equal the
// message, with no class name in front. The check macros return only from this helper, or from the
// lambda inside it, so a calling test carries on after a failure here and is still marked as
// failed.
void verifyApiException(const test::Settled<Json>& s, int status, const QString& code, const QString& message) {
  QVERIFY2(s.done, "request did not end");
  const bool matched = s.threw<ApiException>([&](const ApiException& e) {
    QCOMPARE(e.status(), status);
    QCOMPARE(e.code(), code);
    QCOMPARE(e.message(), message);
    QCOMPARE(e.text(), message);
  });
  QVERIFY2(matched, "expected an ApiException");
}

}  // namespace

class TestApiClient : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this once before the first test function, so it is done before any rig creates
  // its preferences.
  void initTestCase() { test::isolateUserFolders(); }

  void successfulAnswersDecodeToAnyValue_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("expected");  // dump of the decoded value
    // A container that sorts its keys would give "a" before "b"; the dump must repeat the order of
    // the body.
    QTest::newRow("object keeps member order")
        << 200 << QByteArray(R"({"b":1,"a":2})") << QByteArray(R"({"b":1,"a":2})");
    QTest::newRow("array") << 200 << QByteArray("[1,2]") << QByteArray("[1,2]");
    QTest::newRow("text") << 200 << QByteArray(R"("hi")") << QByteArray(R"("hi")");
    QTest::newRow("fraction stays a fraction") << 200 << QByteArray("2.0") << QByteArray("2.0");
    QTest::newRow("201") << 201 << QByteArray("true") << QByteArray("true");
    QTest::newRow("204 gives nothing") << 204 << QByteArray() << QByteArray("null");
    QTest::newRow("empty 200 gives nothing") << 200 << QByteArray() << QByteArray("null");
  }
  void successfulAnswersDecodeToAnyValue() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, expected);
    Rig rig;
    rig.server.on("GET", "/x", Response::raw(status, body));
    ApiClient api(rig.options());
    const auto s = settle(api.get("/x"));
    // `error` is checked before `value` is used, since a failed request has no value to dump.
    QVERIFY(s.done && !s.error);
    QCOMPARE(QByteArray::fromStdString(s.value->dump()), expected);
    // The dump alone shows only text. This checks the decoded type too: 2.0 must stay a
    // floating-point number, and the other rows must not become one.
    QVERIFY(s.value->is_number_float() == (body == "2.0"));
  }

  void errorAnswersMapToApiException_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("envelope") << 400 << QByteArray(R"({"error":{"code":"bad_input","message":"Check the form."}})")
                              << "bad_input"
                              << "Check the form.";
    // With an error object present, a missing message becomes the text "null", not the generic
    // message. The generic one is kept for bodies that have no error object.
    QTest::newRow("code without message") << 422 << QByteArray(R"({"error":{"code":"invalid"}})") << "invalid"
                                          << "null";
    // A code that is not text is turned into text, so the number 7 is reported as "7"; an explicit
    // null message reads the same as a missing one.
    QTest::newRow("numeric code, null message") << 403 << QByteArray(R"({"error":{"code":7,"message":null}})") << "7"
                                                << "null";
    QTest::newRow("401 with envelope") << 401
                                       << QByteArray(R"({"error":{"code":"unauthenticated","message":"Sign in."}})")
                                       << "unauthenticated"
                                       << "Sign in.";
    // From here on the body holds no usable error object. The code falls back to "error" and the
    // message to the generic one, but the HTTP status is kept.
    QTest::newRow("error is a text") << 500 << QByteArray(R"({"error":"boom"})") << "error" << kGeneric;
    QTest::newRow("empty body") << 503 << QByteArray() << "error" << kGeneric;
    QTest::newRow("not an object") << 404 << QByteArray("[1]") << "error" << kGeneric;
    QTest::newRow("no error member") << 409 << QByteArray(R"({"detail":"x"})") << "error" << kGeneric;
  }
  void errorAnswersMapToApiException() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, code);
    QFETCH(QString, message);
    Rig rig;
    rig.server.on("POST", "/x", Response::raw(status, body));
    ApiClient api(rig.options());
    verifyApiException(settle(api.post("/x")), status, code, message);
  }

  void undecodableBodiesPassTheDecodingErrorOn_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("bad JSON, success") << 200 << QByteArray("{nope");
    QTest::newRow("bad UTF-8, success") << 200 << QByteArray("\"\xff\xfe\"");
    // This row and the next follow the lead-and-continuation byte pattern of UTF-8 but are
    // forbidden by it, so a decoder that checks the pattern alone would accept them.
    QTest::newRow("overlong UTF-8 in a string") << 200 << QByteArray("\"\xc0\xaf\"");
    QTest::newRow("UTF-16 surrogate in a string") << 200 << QByteArray("\"\xed\xa0\x80\"");
    // Decoding comes before the mapping of the status, so a 500 with an HTML page ends as a
    // FormatException and not as an ApiException. An empty body is different: the 503 row above
    // maps to the generic error.
    QTest::newRow("bad JSON, error status") << 500 << QByteArray("<html>oops</html>");
    QTest::newRow("bad UTF-8 outside a string, error status") << 400 << QByteArray("\xc3");
  }
  void undecodableBodiesPassTheDecodingErrorOn() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    Rig rig;
    rig.server.on("GET", "/x", Response::raw(status, body));
    ApiClient api(rig.options());
    const auto s = settle(api.get("/x"));
    QVERIFY(s.done);
    QVERIFY(
        s.threw<FormatException>([](const FormatException& e) { QVERIFY(e.text().startsWith("FormatException: ")); }));
  }

  // The hook hears of the session the request was sent in, though another began meanwhile.
  void deviceMismatchCallsTheHookOnceAndStillFails() {
    Rig rig;
    quint64 session = 7;
    // The handler runs while the request is under way and moves the session from 7 to 8. A client
    // that read the session only when the answer arrived would pass 8 to the hook.
    rig.server.on("GET", "/me", [&session](const FakeHttpServer::Request&) {
      ++session;
      return Response::error(409, "device_mismatch", "Signed in elsewhere.");
    });
    int calls = 0;
    quint64 heard = 0;
    ApiClient::Options options = rig.options();
    options.session = [&session] { return session; };
    options.onDeviceMismatch = [&calls, &heard](quint64 of) -> QCoro::Task<void> {
      ++calls;
      heard = of;
      // The co_return below is never reached, but it makes the lambda a coroutine. The exception
      // is therefore stored in the returned task and appears when that task is awaited, not at the
      // call itself.
      throw std::runtime_error("a failing hook must not reach the caller");
      co_return;
    };
    ApiClient api(std::move(options));
    // The caller must see the server's 409 and not the hook's runtime_error.
    verifyApiException(settle(api.get("/me")), 409, "device_mismatch", "Signed in elsewhere.");
    QCOMPARE(calls, 1);
    QCOMPARE(heard, quint64(7));

    // Other codes leave the hook alone.
    rig.server.on("GET", "/me", Response::error(409, "conflict", "No."));
    // The status is again 409, so it is the code "device_mismatch" and not the status that
    // triggers the hook; the count stays at 1.
    verifyApiException(settle(api.get("/me")), 409, "conflict", "No.");
    QCOMPARE(calls, 1);
  }

  void everyRequestCarriesTheHeaderTable() {
    Rig rig;
    rig.server.on("GET", "/courses", Response::json(Json::array()));
    ApiClient api(rig.options());
    QVERIFY(!settle(api.get("/courses")).error);
    const auto req = rig.server.lastRequest();
    // Sent even though this GET has no body.
    QCOMPARE(req.header("content-type"), QByteArray("application/json"));
    QCOMPARE(req.header("accept"), QByteArray("application/json"));
    QCOMPARE(req.header("authorization"), QByteArray("Bearer id-token-1"));
    QCOMPARE(req.header("x-platform"), QByteArray("linux"));
    QCOMPARE(req.header("x-app-version"), QByteArray("2.3.1"));
    QCOMPARE(req.header("x-app-build"), QByteArray("41"));
    QCOMPARE(req.header("x-device-model"), QByteArray("LENOVO ThinkPad X1"));
    QCOMPARE(req.header("x-os"), QByteArray("Debian GNU/Linux 12.4"));
    // The id is made at run time, so only its form can be checked: 32 lower-case hex digits.
    QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(QString::fromLatin1(req.header("x-device-id"))).hasMatch());
  }

  void versionCheckCarriesNoIdentityNorDeviceId() {
    Rig rig;
    rig.server.on("GET", "/version", Response::json({{"update_required", false}}));
    ApiClient api(rig.options());
    // The two switches work separately: `auth` drops the authorization header and `device` drops
    // the device id. The headers that describe the app and the system stay, as the loop below
    // checks.
    QVERIFY(!settle(api.get("/version", {.auth = false, .device = false})).error);
    const auto req = rig.server.lastRequest();
    QVERIFY(!req.hasHeader("authorization"));
    QVERIFY(!req.hasHeader("x-device-id"));
    for (const char* h : {"x-platform", "x-app-version", "x-app-build", "x-device-model", "x-os"})
      QVERIFY2(req.hasHeader(h), h);
  }

  void noTokenSendsNoAuthorization() {
    Rig rig;
    rig.token.reset();
    rig.server.on("POST", "/auth/session", Response::json({{"outcome", "signed_out"}}));
    ApiClient api(rig.options());
    // `auth` is left on here, so the missing authorization header comes from the provider giving
    // no token. The device id header is missing because `device` is off; this call carries an id
    // in its body instead.
    QVERIFY(!settle(api.post("/auth/session", {.body = Json{{"device_id", "d"}}, .device = false})).error);
    QVERIFY(!rig.server.lastRequest().hasHeader("authorization"));
    QVERIFY(!rig.server.lastRequest().hasHeader("x-device-id"));
  }

  void aFailingTokenProviderFailsTheRequestUnsent() {
    Rig rig;
    auto options = rig.options();
    options.tokenProvider = []() -> QCoro::Task<std::optional<QString>> {
      // As the lambda is a coroutine, this surfaces where the client awaits the token.
      throw Exception("identity service down");
      co_return std::nullopt;
    };
    ApiClient api(std::move(options));
    const auto s = settle(api.get("/x"));
    // The provider's exception comes through with its own type and message; it is not turned into
    // the network exception.
    QVERIFY(s.threw<Exception>([](const Exception& e) { QCOMPARE(e.message(), QString("identity service down")); }));
    // No request reached the server, so the token has to be awaited before anything is sent.
    // Sending first would put out a request without an identity.
    QCOMPARE(rig.server.requests().size(), 0);
  }

  void deviceContextFollowsWhatThePlatformGives() {
    Rig rig;
    // An empty build number must leave the header out altogether, not send it with an empty value.
    rig.package.build = "";
    rig.device.modelText = QString::fromUtf8("  Caf\u00e9 Book\u2122 ") + QString(80, 'x');
    rig.server.on("GET", "/x", Response::empty());
    ApiClient api(rig.options());
    QVERIFY(!settle(api.get("/x")).error);
    const auto req = rig.server.lastRequest();
    QVERIFY(!req.hasHeader("x-app-build"));
    QCOMPARE(req.header("x-app-version"), QByteArray("2.3.1"));
    // The accented letter and the trade mark sign are dropped and the outer spaces trimmed, which
    // leaves "Caf Book " and 80 x. The first part has 9 characters, so the cut at 60 keeps 51 of
    // the x.
    QCOMPARE(req.header("x-device-model"), ("Caf Book " + QByteArray(80, 'x')).left(60));

    // Read once per client, not per request.
    rig.package.build = "42";
    QVERIFY(!settle(api.get("/x")).error);
    QVERIFY(!rig.server.lastRequest().hasHeader("x-app-build"));
    QCOMPARE(rig.server.lastRequest().header("x-app-version"), QByteArray("2.3.1"));
  }

  void headerValuesAreMadeAscii_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("ascii");
    // The tab is removed and not replaced by a space, so the words on either side of it join up.
    QTest::newRow("non-ASCII and controls dropped") << QString::fromUtf8("Mac\u2122Book\tPro") << 60 << "MacBookPro";
    QTest::newRow("trimmed before the cut") << "  ab  " << 60 << "ab";
    // The first three characters are "ab" and a space. The space stays because trimming is done
    // before the cut and not repeated, so a value may end in a space.
    QTest::newRow("not trimmed after the cut") << "ab cd" << 3 << "ab ";
    QTest::newRow("nothing left") << QString::fromUtf8("\u00e9\u00e9") << 60 << "";
  }
  void headerValuesAreMadeAscii() {
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(QString, ascii);
    QCOMPARE(DeviceContext::ascii(text, limit), ascii);
  }

  void bodiesAndMethods() {
    Rig rig;
    for (const char* m : {"POST", "PUT", "DELETE", "PATCH"}) rig.server.on(m, "/cart/items/c1", Response::empty());
    ApiClient api(rig.options());

    // One body checks three things: "b" stays before "a", 2.0 keeps its fraction, and the rupee
    // sign goes out as its three UTF-8 bytes and not as an escape sequence.
    QVERIFY(!settle(api.post("/cart/items/c1", {.body = Json{{"b", 2.0}, {"a", "\u20b9 1"}}})).error);
    auto req = rig.server.lastRequest();
    QCOMPARE(req.method, QByteArray("POST"));
    QCOMPARE(req.body, QByteArray("{\"b\":2.0,\"a\":\"\xe2\x82\xb9 1\"}"));
    QCOMPARE(req.header("content-type"), QByteArray("application/json"));

    QVERIFY(!settle(api.put("/cart/items/c1", Json{{"qty", 1}})).error);
    QCOMPARE(rig.server.lastRequest().method, QByteArray("PUT"));
    QCOMPARE(rig.server.lastRequest().body, QByteArray("{\"qty\":1}"));

    QVERIFY(!settle(api.del("/cart/items/c1")).error);
    QCOMPARE(rig.server.lastRequest().method, QByteArray("DELETE"));
    QVERIFY(rig.server.lastRequest().body.isEmpty());
    QVERIFY(rig.server.lastRequest().hasHeader("x-device-id"));

    // del() takes no body here, so a DELETE that needs one goes through request().
    QVERIFY(!settle(api.request("DELETE", "/cart/items/c1", {.body = Json{{"all", true}}})).error);
    QCOMPARE(rig.server.lastRequest().body, QByteArray("{\"all\":true}"));

    QVERIFY(!settle(api.request("PATCH", "/cart/items/c1", {.body = Json::object()})).error);
    QCOMPARE(rig.server.lastRequest().method, QByteArray("PATCH"));

    // The length is given because the data holds zero bytes; without it QByteArray would stop at
    // the first one and keep 8 of the 10 bytes.
    const QByteArray png("\x89PNG\r\n\x1a\n\0\0", 10);
    QVERIFY(!settle(api.postBytes("/cart/items/c1", png, "image/png")).error);
    req = rig.server.lastRequest();
    QCOMPARE(req.body, png);
    // The type given to postBytes() must take the place of the usual application/json, while the
    // identity header is still added.
    QCOMPARE(req.header("content-type"), QByteArray("image/png"));
    QCOMPARE(req.header("authorization"), QByteArray("Bearer id-token-1"));
  }

  void queryReplacesTheQueryInThePath() {
    Rig rig;
    rig.server.on("GET", "/courses", Response::json(Json::array()));
    ApiClient api(rig.options());

    // The given query replaces the one in the path as a whole and is not merged with it, so x
    // disappears. The value of q holds characters that must be encoded: a bare "&" would end the
    // value after "a".
    QVERIFY(
        !settle(api.get("/courses?scope=all&x=1", {.query = Query{{"scope", "enrolled"}, {"q", "a&b c+d/é"}}})).error);
    const auto req = rig.server.lastRequest();
    QCOMPARE(req.path, QString("/courses"));
    QCOMPARE(req.queryItems().queryItemValue("scope"), QString("enrolled"));
    QCOMPARE(req.queryItems().queryItemValue("q", QUrl::FullyDecoded), QString::fromUtf8("a&b c+d/é"));
    QVERIFY(!req.queryItems().hasQueryItem("x"));
    // The items go out in the order in which they were given.
    QVERIFY(req.query.startsWith("scope=enrolled&q="));

    // With no query option set, the query written in the path is sent as it stands.
    QVERIFY(!settle(api.get("/courses?scope=all")).error);
    QCOMPARE(rig.server.lastRequest().query, QByteArray("scope=all"));

    // A query that is set but empty differs from one that is not set: it removes the path's query,
    // and the "?" with it.
    QVERIFY(!settle(api.get("/courses?scope=all", {.query = Query{}})).error);
    QCOMPARE(rig.server.lastRequest().target, QByteArray("/courses"));
  }

  void pathsMustStayOnTheApiOrigin() {
    Rig rig;
    ApiClient api(rig.options());
    for (const char* path : {"@evil.example/x", "evil", ""}) {
      const auto s = settle(api.get(path));
      // The refusal is expected inside the task, so a caller meets it when awaiting, like any
      // other failure of a request.
      QVERIFY2(s.threw<std::invalid_argument>([](const auto&) {}), path);
    }
    QCOMPARE(rig.server.requests().size(), 0);
  }

  void theDeviceIdIsMadeOnceAndKept() {
    Rig rig;
    rig.server.on("GET", "/x", Response::empty());
    QString first;
    {
      ApiClient api(rig.options());
      // Two first requests at once share one id.
      auto a = api.get("/x");
      auto b = api.get("/x");
      QVERIFY(!settle(std::move(a)).error);
      QVERIFY(!settle(std::move(b)).error);
      first = QString::fromLatin1(rig.server.requests().at(0).header("x-device-id"));
      QCOMPARE(QString::fromLatin1(rig.server.requests().at(1).header("x-device-id")), first);
      // The id must also have been stored, or the next client would make a new one.
      QCOMPARE(rig.prefs.getString("device_id"), std::optional<QString>(first));
    }
    // A later run over the same preferences sends the same id.
    platform::Preferences again(rig.dir.filePath("preferences.ini"));
    // The second Preferences object reads the file itself while the first still exists, so the id
    // must have been written to disk and not only kept in memory.
    auto options = rig.options();
    options.preferences = &again;
    ApiClient later(std::move(options));
    QVERIFY(!settle(later.get("/x")).error);
    QCOMPARE(QString::fromLatin1(rig.server.lastRequest().header("x-device-id")), first);
  }

  void aMalformedStoredIdIsReplaced_data() {
    QTest::addColumn<QString>("stored");
    QTest::newRow("empty") << "";
    // The right length and valid hex digits, but the stored form allows only lower case.
    QTest::newRow("upper case") << "0123456789ABCDEF0123456789ABCDEF";
    QTest::newRow("short") << "abc";
    // It has the right length and only its last character is wrong, so checking the length or the
    // beginning is not enough.
    QTest::newRow("not hex") << "0123456789abcdef0123456789abcdeg";
  }
  void aMalformedStoredIdIsReplaced() {
    QFETCH(QString, stored);
    QTemporaryDir dir;
    platform::Preferences prefs(dir.filePath("p.ini"));
    prefs.setString("device_id", stored);
    DeviceId ids(&prefs);
    const auto s = settle(ids.get());
    QVERIFY(s.value && DeviceId::isWellFormed(*s.value));
    // The replacement must overwrite the stored value; otherwise each run would find the malformed
    // id again and send a different new one.
    QCOMPARE(prefs.getString("device_id"), *s.value);
    QCOMPARE(*settle(ids.get()).value, *s.value);
  }

  void transportFailuresGiveTheNetworkException_data() {
    QTest::addColumn<int>("fault");
    QTest::newRow("closed without answer") << int(Response::Fault::CloseWithoutAnswer);
    QTest::newRow("dropped mid-body") << int(Response::Fault::DropMidBody);
  }
  void transportFailuresGiveTheNetworkException() {
    QFETCH(int, fault);
    Rig rig;
    // The large body leaves a middle at which the connection can be dropped.
    Response r = Response::json({{"items", std::string(4000, 'x')}});
    r.fault = Response::Fault(fault);
    r.bodyDelay = std::chrono::milliseconds(50);
    rig.server.on("GET", "/x", r);
    ApiClient api(rig.options());
    // Status 0 stands for a failure of the transport. It is expected for the drop in mid-body too,
    // so a status that has already arrived is not reported once the body is lost.
    verifyApiException(settle(api.get("/x")), 0, "network", kNetwork);
  }

  void noServerGivesTheNetworkException() {
    quint16 port;
    {
      // This server lives only for the block. Its port was free to listen on a moment ago and has
      // no listener afterwards, so the connection is refused.
      FakeHttpServer gone;
      port = gone.port();
    }
    Rig rig;
    auto options = rig.options();
    options.baseUrl = QStringLiteral("http://127.0.0.1:%1").arg(port);
    ApiClient api(std::move(options));
    verifyApiException(settle(api.get("/x")), 0, "network", kNetwork);
  }

  void noStatusWithinTheLimitGivesTheNetworkException() {
    Rig rig;
    rig.server.on("GET", "/x", Response::withFault(Response::Fault::NeverAnswer));
    ApiClient api(rig.options(std::chrono::milliseconds(300)));
    QElapsedTimer clock;
    clock.start();
    verifyApiException(settle(api.get("/x")), 0, "network", kNetwork);
    // Coarse timers may fire up to 5 % early.
    QVERIFY2(clock.elapsed() >= 280, qPrintable(QString::number(clock.elapsed()) + " ms, requests " +
                                                QString::number(rig.server.requests().size())));
    // The upper bound lies far below the rig's default limit of 30 seconds, so passing it shows
    // that the 300 ms given here were used.
    QVERIFY(clock.elapsed() < 5000);
  }

  // The header limit ends with the headers; the body then has a limit of its own, on silence
  // rather than on its whole length.
  void aSlowBodyThatKeepsComingIsWaitedFor() {
    Rig rig;
    Response slow = Response::json({{"items", std::string(1000, 'x')}});
    // Ten pieces with 100 ms between them take about a second. That is longer than both limits,
    // 200 ms for the headers and 600 ms for silence, yet no single gap comes near 600 ms, so the
    // request must succeed.
    slow.bodyDelay = std::chrono::milliseconds(100);
    slow.bodyPieces = 10;
    rig.server.on("GET", "/x", slow);
    auto options = rig.options(std::chrono::milliseconds(200));
    options.bodyIdleTimeout = std::chrono::milliseconds(600);
    ApiClient api(std::move(options));
    const auto s = settle(api.get("/x"));
    QVERIFY(s.done && !s.error);
    QCOMPARE(s.value->at("items").get<std::string>().size(), 1000u);
  }

  void aStalledBodyGivesTheNetworkException() {
    Rig rig;
    Response stalled = Response::json({{"items", std::string(4000, 'x')}});
    stalled.fault = Response::Fault::StallMidBody;
    rig.server.on("GET", "/x", stalled);
    auto options = rig.options();
    // Only the limit on silence is shortened. The header limit stays at 30 seconds and has ended
    // with the headers, so it cannot be what stops this request.
    options.bodyIdleTimeout = std::chrono::milliseconds(300);
    ApiClient api(std::move(options));
    verifyApiException(settle(api.get("/x")), 0, "network", kNetwork);
  }

  // An answer is read whole and decoded on the GUI thread, so its size is capped: past the cap it
  // is a network failure, whatever its status.
  void bodiesOverTheCapFailAsNetwork_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("fails");
    // The cap is inclusive: with 4096 allowed, a body of 4096 bytes passes and one of 4097 fails.
    QTest::newRow("at the cap") << 200 << 4096 << false;
    QTest::newRow("one byte over") << 200 << 4097 << true;
    // Reported with status 0 and not 500, because the cap is applied before the status is mapped.
    QTest::newRow("error answer over") << 500 << 100000 << true;
  }
  void bodiesOverTheCapFailAsNetwork() {
    QFETCH(int, status);
    QFETCH(int, size);
    QFETCH(bool, fails);
    Rig rig;
    // A JSON text of `size` bytes, quotes included.
    const QByteArray body = '"' + QByteArray(size - 2, 'x') + '"';
    Response r = Response::raw(status, body);
    // In four pieces, a body of 4097 bytes comes in parts of about 1024, none of them over the cap
    // by itself, so the client has to add up what it has received.
    r.bodyPieces = 4;
    rig.server.on("GET", "/x", r);
    auto options = rig.options();
    options.maxBodyBytes = 4096;
    ApiClient api(std::move(options));
    const auto s = settle(api.get("/x"));
    if (fails) {
      verifyApiException(s, 0, "network", kNetwork);
    } else {
      QVERIFY(s.done && !s.error);
      // The two quotes count towards the cap but not towards the decoded text: 4096 bytes give
      // 4094 characters.
      QCOMPARE(s.value->get<std::string>().size(), size_t(size - 2));
    }
  }

  // A body without an announced length that never ends is not read past the cap (without it the
  // call would wait and grow for ever, as the body keeps coming).
  void anEndlessBodyStopsAtTheCap() {
    QTcpServer endless;
    QVERIFY(endless.listen(QHostAddress::LocalHost));
    QObject::connect(&endless, &QTcpServer::newConnection, &endless, [&endless] {
      QTcpSocket* socket = endless.nextPendingConnection();
      // There is no Content-Length, so the client cannot refuse the body from the headers; its end
      // would be marked only by closing the connection, which this server does not do. The opening
      // bracket starts an array that is never closed.
      socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n[");
      // The timer is a child of the socket and stops with it, so nothing is written to a deleted
      // socket.
      auto* feed = new QTimer(socket);
      QObject::connect(feed, &QTimer::timeout, socket, [socket] {
        // Each tick adds 64 Ki copies of "1,", which is 128 KiB. The check on waiting bytes keeps
        // this side from piling up data without bound when the client stops reading.
        if (socket->bytesToWrite() < 1024 * 1024) socket->write(QByteArray(64 * 1024, '1').replace('1', "1,"));
      });
      feed->start(1);
    });
    Rig rig;
    auto options = rig.options();
    options.baseUrl = QStringLiteral("http://127.0.0.1:%1").arg(endless.serverPort());
    // 2 MiB is 16 writes of 128 KiB; together with the opening bracket the sixteenth write goes
    // one byte over.
    options.maxBodyBytes = 2 * 1024 * 1024;
    ApiClient api(std::move(options));
    QElapsedTimer clock;
    clock.start();
    verifyApiException(settle(api.get("/x")), 0, "network", kNetwork);
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed()) + " ms"));
  }

  // Qt's transport sends a request again by itself when the connection drops before the answer;
  // a request that changes state on the server must not reach it twice.
  void aStateChangingRequestReachesTheServerOnce_data() {
    QTest::addColumn<QByteArray>("method");
    // Chooses between a body of raw bytes and a JSON one, since the two are sent through different
    // options; DELETE gets neither.
    QTest::addColumn<bool>("bytes");
    QTest::newRow("POST") << QByteArray("POST") << false;
    QTest::newRow("POST of bytes") << QByteArray("POST") << true;
    QTest::newRow("PUT") << QByteArray("PUT") << false;
    QTest::newRow("PATCH") << QByteArray("PATCH") << false;
    QTest::newRow("DELETE without a body") << QByteArray("DELETE") << false;
  }
  void aStateChangingRequestReachesTheServerOnce() {
    QFETCH(QByteArray, method);
    QFETCH(bool, bytes);
    Rig rig;
    rig.server.on(method, "/orders", Response::withFault(Response::Fault::ResetConnection));
    ApiClient api(rig.options());
    RequestOptions options;
    if (bytes) {
      options.bytes = QByteArray("\x89PNG", 4);
      options.contentType = "image/png";
    } else if (method != "DELETE") {
      options.body = Json{{"course", "c1"}};
    }
    verifyApiException(settle(api.request(QString::fromLatin1(method), "/orders", options)), 0, "network", kNetwork);
    // The server counts what arrives, so a silent second attempt by the transport would show here
    // as 2, even though the caller sees the same failure.
    QCOMPARE(rig.server.count("/orders"), 1);

    // The next call goes out as usual.
    rig.server.on(method, "/orders", Response::json({{"id", "o1"}}, 201));
    const auto s = settle(api.request(QString::fromLatin1(method), "/orders", options));
    QVERIFY(s.done && !s.error);
    // The count runs on from the first call: one request that failed and one that was answered. It
    // also shows that the client still works after the reset.
    QCOMPARE(rig.server.count("/orders"), 2);
  }

  // A redirect answers a request that changes state without doing it; following it would send
  // the request a second time, so it is not followed and the call fails.
  void aRedirectedStateChangeIsNotFollowed() {
    Rig rig;
    // Status 307 asks for the same method and body at the new address, so following it would post
    // the order again.
    Response moved = Response::empty(307);
    moved.headers = {{"Location", "/orders/new"}};
    rig.server.on("POST", "/orders", moved);
    // The target would answer with success, so a client that followed the redirect would return a
    // value here and fail the checks below.
    rig.server.on("POST", "/orders/new", Response::json({{"id", "o1"}}, 201));
    ApiClient api(rig.options());
    // The redirect is mapped like an error answer with an empty body: its own status, the code
    // "error" and the generic message, whose wording is spelled out here.
    verifyApiException(settle(api.post("/orders", {.body = Json{{"course", "c1"}}})), 307, "error",
                       "Something went wrong. Try again.");
    QCOMPARE(rig.server.count("/orders/new"), 0);
    QCOMPARE(rig.server.count("/orders"), 1);
  }
};

QTEST_GUILESS_MAIN(TestApiClient)

}  // namespace tst_api_client

#include "tst_api_client.moc"
