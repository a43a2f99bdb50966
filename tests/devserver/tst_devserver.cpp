// The stand-in backend as the app meets it: account and entry endpoints, token checks, the
// one-device rule, switchable faults and the website pages.
#include "tests/fakes/devserver_process.h"
#include "tests/fakes/test_support.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QtTest>

#include <csignal>
#include <cstdio>

using namespace velmora::test;

namespace tst_devserver {

namespace {

using Headers = QList<QPair<QByteArray, QByteArray>>;

// With no device given, the x-device-id header is left out altogether rather than sent empty; the
// push-token test relies on this to show that an absent device is answered with 409.
Headers bearer(const QByteArray& token, const QByteArray& device = {}) {
  Headers h{{"Authorization", "Bearer " + token}};
  if (!device.isEmpty()) h.append({"x-device-id", device});
  return h;
}

// Qt's JSON conversions fall back to empty values, so an answer without an error object gives an
// empty object here, and a caller comparing its code sees an empty string. The Google token
// endpoint answers with a plain string under "error", so that test reads the field directly.
QJsonObject errorOf(const HttpAnswer& a) { return a.json().object().value("error").toObject(); }

// A process that exists and has not ended (an ended one waits as a zombie until it is reaped).
bool running(qint64 pid) {
  // Reading /proc ties this to Linux. An entry that cannot be opened means the process is gone and
  // has been reaped.
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  const QByteArray line = stat.readAll();
  // The second field of the stat line is the command name in parentheses, and the name may itself
  // hold spaces or a ")". The search therefore starts from the end: in "123 (a) b) S 1" the last
  // ")" is at index 9 and the state letter at 11. Without any ")" the sum is -1 + 2 = 1, which the
  // next line rejects.
  const qsizetype state = line.lastIndexOf(')') + 2;
  return state > 1 && state < line.size() && line[state] != 'Z' && line[state] != 'X';
}

}  // namespace

class TestDevServer : public QObject {
  Q_OBJECT

  DevServerProcess server_;
  // Raised before use, so after seedStudent() it still holds the number of the newest account. The
  // session test rebuilds that account's uid from it.
  int nextUser_ = 0;

  QString api(const QString& path) const { return server_.apiOrigin() + path; }

  // An empty body argument still sends "{}", which is valid JSON with its fields missing. To send
  // something that is not JSON, a test has to call httpCall directly.
  HttpAnswer post(const QString& path, const QJsonObject& body, const Headers& headers) {
    return httpCall("POST", api(path), QJsonDocument(body).toJson(QJsonDocument::Compact), headers);
  }

  // A fresh account in the backend's store, found by its e-mail on the first call.
  QByteArray seedStudent(const QJsonObject& fields = {}) {
    const QString email = QStringLiteral("student%1@velmora.test").arg(++nextUser_);
    QJsonObject student{{"email", email},
                        {"name", "Test Student"},
                        {"roll_no", "R1"},
                        {"username", QStringLiteral("student_%1").arg(nextUser_)}};
    // insert() replaces an existing key, so a caller can override the defaults as well as add
    // fields such as device_id or revokes_used. Do not override the e-mail: the token below is
    // made from the local value, and the backend finds the account by it.
    for (auto it = fields.begin(); it != fields.end(); ++it) student.insert(it.key(), it.value());
    const auto seeded = post("/_dev/students", student, {});
    // The QVERIFY macros return without a value and so cannot be used in a function that returns
    // one. A failed seeding is printed here, and the token is handed back either way.
    if (seeded.status != 201) qWarning() << "seeding failed" << seeded.body;
    return emulatorToken(QStringLiteral("uid-%1").arg(nextUser_), email);
  }

  // Folds both kinds of answer into one string, so that a single QCOMPARE covers them: a 200 gives
  // the outcome word, a 401 would give "401". The call is not a mere query, since a session
  // request from the first device binds the account to it; the order of these calls matters in the
  // tests.
  QString outcome(const QByteArray& token, const QByteArray& device) {
    const auto a = post("/auth/session", {{"device_id", QString::fromLatin1(device)}}, bearer(token));
    return a.status == 200 ? a.json().object().value("outcome").toString() : QString::number(a.status);
  }

 private slots:
  // Qt Test runs this once before the tests, and a failure here keeps them from running against a
  // server that is not there.
  void initTestCase() { QVERIFY2(server_.start(), qPrintable(server_.error())); }

  // Qt Test calls this after each test function and each data row, also when a check has ended the
  // test early. A fault set without "times" stays on until deleted, and would otherwise spoil the
  // tests that follow.
  void cleanup() { httpCall("DELETE", api("/_dev/faults")); }

  // A test killed mid-run takes its stand-in with it. This test runs itself again as the one to be
  // killed (VELMORA_HOLD_STAND_IN set), which says its stand-in's process and waits.
  void theStandInEndsWithAKilledTest() {
    if (qEnvironmentVariableIsSet("VELMORA_HOLD_STAND_IN")) {
      std::printf("stand-in %lld\n", server_.processId());
      // Standard output is a pipe here and therefore fully buffered; without the flush the line
      // would sit in the child while the parent waits for it.
      std::fflush(stdout);
      // The parent gives up on the line after 20 seconds, so 60 is ample time to be killed in, and
      // still an end if no kill comes.
      QTest::qWait(60000);
      return;
    }
    QProcess held;
    endWithThisProgram(held);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The variable is what stops the recursion: without it the child would start a child of its
    // own.
    env.insert(QStringLiteral("VELMORA_HOLD_STAND_IN"), QStringLiteral("1"));
    held.setProcessEnvironment(env);
    // Passing the current function's name makes the child run this one test instead of the whole
    // class.
    held.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("tst_devserver"), QTest::currentTestFunction()});
    qint64 standIn = 0;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
          while (held.canReadLine()) {
            const QByteArray line = held.readLine();
            if (line.startsWith("stand-in ")) standIn = line.mid(9).trimmed().toLongLong();
          }
          return standIn > 0;
        }(),
        20000);
    QVERIFY(running(standIn));
    ::kill(pid_t(held.processId()), SIGKILL);
    QVERIFY(held.waitForFinished(5000));
    QTRY_VERIFY_WITH_TIMEOUT(!running(standIn), 5000);
  }

  void versionNeedsNoTokenAndFollowsTheMinimumBuild() {
    auto a = httpCall("GET", api("/version?platform=linux&version=0.1.0&build=1"));
    QCOMPARE(a.status, 200);
    QJsonObject o = a.json().object();
    // Comparing with a QJsonValue is stricter than toBool(): a missing key is undefined, which
    // differs from false, so the field has to be present.
    QCOMPARE(o.value("update_required"), QJsonValue(false));
    QCOMPARE(o.value("update_url").toString(), server_.webOrigin() + "/#download");
    QCOMPARE(o.value("release_notes").toObject().value("version").toString(), QString("0.1.0"));
    QVERIFY(!o.value("release_notes").toObject().value("bullets").toArray().isEmpty());

    // With the minimum at 5, build 4 in the next request is too old.
    QCOMPARE(httpCall("PUT", api("/_dev/version"), R"({"min_build": 5})").status, 200);
    o = httpCall("GET", api("/version?platform=linux&version=0.0.9&build=4")).json().object();
    QCOMPARE(o.value("update_required"), QJsonValue(true));
    QVERIFY2(!o.contains("release_notes"), "no notes for a build the server does not know");
    // The minimum build is not a fault, so cleanup() does not reset it; it goes back to 1 here for
    // the tests that share this server.
    QCOMPARE(httpCall("PUT", api("/_dev/version"), R"({"min_build": 1})").status, 200);

    a = httpCall("GET", api("/version?platform=linux&version=x&build=seven"));
    QCOMPARE(a.status, 400);
    QCOMPARE(errorOf(a).value("code").toString(), QString("bad_request"));
  }

  void tokensAreChecked_data() {
    QTest::addColumn<QByteArray>("header");
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QByteArray good = emulatorToken("uid-x", "x@velmora.test");
    // An empty value is a marker: the test then sends no Authorization header at all, rather than
    // an empty one.
    QTest::newRow("no header") << QByteArray();
    // The token itself is the ordinary one, so the refusal has to come from the scheme alone.
    QTest::newRow("not bearer") << QByteArray("Basic " + good);
    QTest::newRow("garbage") << QByteArray("Bearer not.a.token");
    QTest::newRow("signed") << "Bearer " + emulatorToken("uid-x", "x@velmora.test", {}, "demo-velmora", "RS256");
    QTest::newRow("other project") << "Bearer " + emulatorToken("uid-x", "x@velmora.test", {}, "demo-other");
    QTest::newRow("wrong issuer") << "Bearer " + emulatorToken("uid-x", "x@velmora.test",
                                                               {{"iss", "https://evil.example/demo-velmora"}});
    QTest::newRow("wrong audience") << "Bearer " + emulatorToken("uid-x", "x@velmora.test", {{"aud", "demo-other"}});
    // Five seconds in the past must already be refused, so the backend cannot allow five seconds
    // or more of clock leeway.
    QTest::newRow("expired") << "Bearer " + emulatorToken("uid-x", "x@velmora.test", {{"exp", now - 5}});
    QTest::newRow("no expiry") << "Bearer " + emulatorToken("uid-x", "x@velmora.test", {{"exp", QVariant()}});
    QTest::newRow("no subject") << "Bearer " + emulatorToken("uid-x", "x@velmora.test", {{"sub", QVariant()}});
    QTest::newRow("empty subject") << "Bearer " + emulatorToken("uid-x", "x@velmora.test", {{"sub", ""}});
  }

  void tokensAreChecked() {
    QFETCH(QByteArray, header);
    // The same body goes to all six routes, although it does not suit each of them; the push-token
    // route, for one, gets no token field. A 401 throughout shows that the token is judged before
    // the body.
    const QByteArray body = R"({"device_id":"d1"})";
    const Headers headers = header.isEmpty() ? Headers{} : Headers{{"Authorization", header}};
    for (const auto& [method, path] : QList<QPair<QByteArray, QString>>{{"POST", "/auth/session"},
                                                                        {"POST", "/auth/sign-up"},
                                                                        {"GET", "/auth/device"},
                                                                        {"POST", "/auth/device/revoke"},
                                                                        {"POST", "/auth/device/revoke-requests"},
                                                                        {"PUT", "/me/push-token"}}) {
      const auto a = httpCall(method, api(path), body, headers);
      QVERIFY2(a.status == 401, qPrintable(path + ": " + QString::number(a.status)));
      QCOMPARE(errorOf(a).value("code").toString(), QString("unauthenticated"));
      QVERIFY(!errorOf(a).value("message").toString().isEmpty());
    }
  }

  void emulatorTokensAreRefusedOutsideEmulatorMode() {
    // The shared server accepts emulator tokens, so this check needs one that is started
    // differently.
    DevServerProcess strict;
    QVERIFY2(strict.start({}, QString()), qPrintable(strict.error()));
    // On the shared server an identity without a student record gets 200 with needs_sign_up, not
    // 401. The refusal here is thus about the kind of token and not about a missing account.
    const auto a = httpCall("POST", strict.apiOrigin() + "/auth/session", R"({"device_id":"d1"})",
                            bearer(emulatorToken("uid-x", "demo@velmora.test")));
    QCOMPARE(a.status, 401);
  }

  void oneDevicePerAccount() {
    // An identity without a student record must sign up first.
    QCOMPARE(outcome(emulatorToken("uid-stranger", "stranger@velmora.test"), "d1"), QString("needs_sign_up"));

    // The first device takes the account; others are told whether they may revoke it.
    const QByteArray token = seedStudent({{"revokes_used", 1}, {"revokes_max", 2}});
    // The account starts with one of two revokes used, so one is left. That is why d2 is told
    // device_exists below, and not device_exhausted.
    QCOMPARE(outcome(token, "d1"), QString("signed_in"));
    // Signing in again from the bound device must succeed and change nothing.
    QCOMPARE(outcome(token, "d1"), QString("signed_in"));
    QCOMPARE(outcome(token, "d2"), QString("device_exists"));

    auto a = httpCall("GET", api("/auth/device"), {}, bearer(token));
    QCOMPARE(a.status, 200);
    // The counters are as seeded: neither d2's refused sign-in nor this query costs a revoke.
    QCOMPARE(a.json().object(), (QJsonObject{{"revokes_used", 1}, {"revokes_max", 2}}));

    // The second device revokes the first, then holds the account; the first is turned away.
    a = httpCall("POST", api("/auth/device/revoke"), {}, bearer(token));
    QCOMPARE(a.status, 200);
    QCOMPARE(a.json().object(), (QJsonObject{{"revokes_used", 2}, {"revokes_max", 2}}));
    // The revoke request named no device, so it only freed the account (1 + 1 = 2 used). d2 holds
    // it because it is the next to ask for a session.
    QCOMPARE(outcome(token, "d2"), QString("signed_in"));
    // The identity token is still valid for d1; only the device header is out of date, hence 409
    // and not 401.
    a = httpCall("PUT", api("/me/push-token"), R"({"token":"t"})", bearer(token, "d1"));
    QCOMPARE(a.status, 409);
    QCOMPARE(errorOf(a).value("code").toString(), QString("device_mismatch"));

    // With every revoke used, a third device is exhausted and cannot revoke.
    QCOMPARE(outcome(token, "d3"), QString("device_exhausted"));
    a = httpCall("POST", api("/auth/device/revoke"), {}, bearer(token));
    QCOMPARE(a.status, 403);
    QCOMPARE(errorOf(a).value("code").toString(), QString("revokes_exhausted"));
    // The refused revoke must not have freed the account: d2 is still the bound device.
    QCOMPARE(outcome(token, "d2"), QString("signed_in"));
  }

  void sessionRecordsTheAppVersionAndRefusesAMissingDevice() {
    const QByteArray token = seedStudent();
    auto a = post("/auth/session", {{"device_id", "d1"}, {"app_version", "0.1.0+1"}}, bearer(token));
    QCOMPARE(a.status, 200);
    const auto state = httpCall("GET", api("/_dev/state")).json().object().value("students").toArray();
    bool found = false;
    // The record is looked up by uid, which the session call above has tied to the seeded e-mail.
    for (const auto& s : state)
      if (s.toObject().value("uid").toString() == QString("uid-%1").arg(nextUser_)) {
        found = true;
        QCOMPARE(s.toObject().value("app_version").toString(), QString("0.1.0+1"));
      }
    // Without this flag a list that lacks the student would pass, as the comparison in the loop
    // would never run.
    QVERIFY(found);

    // Two different failures get the same status: JSON without a device_id here, and a body that
    // does not parse below.
    a = post("/auth/session", {}, bearer(token));
    QCOMPARE(a.status, 400);
    a = httpCall("POST", api("/auth/session"), "not json", bearer(token));
    QCOMPARE(a.status, 400);
    QCOMPARE(errorOf(a).value("code").toString(), QString("bad_request"));
  }

  void signUp() {
    const QByteArray token = emulatorToken("uid-new", "new@velmora.test");
    QCOMPARE(outcome(token, "d9"), QString("needs_sign_up"));

    // The roll number is missing. Neither this refusal nor the one for the unknown inviter may
    // leave a record behind, or the complete sign-up further down would meet 409 instead of 201.
    auto a = post("/auth/sign-up", {{"name", "Meera Nair"}, {"device_id", "d9"}}, bearer(token));
    QCOMPARE(a.status, 400);
    a = post(
        "/auth/sign-up",
        {{"name", "Meera Nair"}, {"roll_number", "22EC001"}, {"device_id", "d9"}, {"invited_by", "no_such_friend"}},
        bearer(token));
    QCOMPARE(a.status, 422);
    QCOMPARE(errorOf(a).value("code").toString(), QString("invalid_invite"));

    a = post("/auth/sign-up",
             {{"name", "Meera Nair"}, {"roll_number", "22EC001"}, {"device_id", "d9"}, {"invited_by", "asha_rao"}},
             bearer(token));
    QCOMPARE(a.status, 201);
    // The whole object is compared, so an extra field fails as well. The request says roll_number
    // while the answer says roll_no.
    QCOMPARE(a.json().object(),
             (QJsonObject{{"roll_no", "22EC001"}, {"name", "Meera Nair"}, {"email", "new@velmora.test"}}));
    // Registering binds the device it came from.
    QCOMPARE(outcome(token, "d9"), QString("signed_in"));
    QCOMPARE(outcome(token, "d8"), QString("device_exists"));

    // Name and roll number differ from the first sign-up, so the conflict comes from the identity
    // already being registered.
    a = post("/auth/sign-up", {{"name", "Meera"}, {"roll_number", "x"}, {"device_id", "d9"}}, bearer(token));
    QCOMPARE(a.status, 409);
  }

  void revokeRequestsNeedAReason() {
    const QByteArray token = seedStudent({{"device_id", "old"}, {"revokes_used", 2}, {"revokes_max", 2}});
    // A reason made only of spaces counts as missing.
    auto a = post("/auth/device/revoke-requests", {{"reason", "   "}}, bearer(token));
    QCOMPARE(a.status, 400);
    a = post("/auth/device/revoke-requests", {{"reason", " New laptop "}, {"fcm_token", "push-1"}}, bearer(token));
    QCOMPARE(a.status, 201);
    a = post("/auth/device/revoke-requests", {{"reason", "Lost it"}}, bearer(token));
    QCOMPARE(a.status, 201);
    const auto requests = httpCall("GET", api("/_dev/state")).json().object().value("revoke_requests").toArray();
    QVERIFY(requests.size() >= 2);
    // The store may hold requests from elsewhere, so the two just posted are counted from the end;
    // the size check above keeps the index from going negative. The reason is kept with its outer
    // spaces, although blanks are ignored when deciding whether there is one.
    QCOMPARE(requests.at(requests.size() - 2).toObject().value("reason").toString(), QString(" New laptop "));
    QCOMPARE(requests.at(requests.size() - 2).toObject().value("fcm_token").toString(), QString("push-1"));
    // The second request gave no push token, and the key must then be absent, not present and
    // empty.
    QVERIFY(!requests.last().toObject().contains("fcm_token"));
  }

  void pushTokenNeedsARegisteredStudentOnTheBoundDevice() {
    // Seeding device_id binds the device directly, so no session call is needed first.
    const QByteArray token = seedStudent({{"device_id", "d1"}});
    QCOMPARE(httpCall("PUT", api("/me/push-token"), R"({"token":"push-7"})", bearer(token, "d1")).status, 204);
    // Leaving out the device header is treated like sending the wrong device.
    QCOMPARE(httpCall("PUT", api("/me/push-token"), R"({"token":"push-7"})", bearer(token)).status, 409);
    QCOMPARE(httpCall("PUT", api("/me/push-token"), R"({"token":""})", bearer(token, "d1")).status, 400);
    const auto stranger = emulatorToken("uid-nobody", "nobody@velmora.test");
    const auto a = httpCall("PUT", api("/me/push-token"), R"({"token":"p"})", bearer(stranger, "d1"));
    QCOMPARE(a.status, 403);
    QCOMPARE(errorOf(a).value("code").toString(), QString("needs_sign_up"));
  }

  void unknownRoutesAnswerWithTheEnvelope() {
    const auto a = httpCall("GET", api("/no/such/route"));
    QCOMPARE(a.status, 404);
    QCOMPARE(errorOf(a).value("code").toString(), QString("not_found"));
  }

  void faultsCanBeSwitchedOnPerRoute() {
    const QString version = api("/version?platform=linux&version=0.1.0&build=1");
    // "times" makes the fault use itself up after one answer; without it a fault stays until it is
    // deleted, as the next one does.
    QCOMPARE(httpCall("POST", api("/_dev/faults"), R"({"path":"/version","status":503,"times":1})").status, 204);
    auto a = httpCall("GET", version);
    QCOMPARE(a.status, 503);
    QCOMPARE(errorOf(a).value("code").toString(), QString("fault"));
    QCOMPARE(httpCall("GET", version).status, 200);  // only once

    httpCall("POST", api("/_dev/faults"), R"({"method":"GET","path":"/vers*","malformed":true})");
    a = httpCall("GET", version);
    QCOMPARE(a.status, 200);
    QVERIFY(a.json().isNull());
    // Another method on the same path is untouched.
    QCOMPARE(httpCall("POST", api("/version"), "{}").status, 404);
    httpCall("DELETE", api("/_dev/faults"));

    httpCall("POST", api("/_dev/faults"), R"({"path":"/version","drop":true,"times":1})");
    a = httpCall("GET", version);
    // The client sees the connection fail, or (Qt, under load) a body cut short.
    QVERIFY2(!a.networkError.isEmpty() || a.body == "{\"partial\": ", a.body.constData());
    QVERIFY(a.json().isNull());

    httpCall("POST", api("/_dev/faults"), R"({"path":"/version","delay_ms":600,"times":1})");
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(httpCall("GET", version).status, 200);
    // The 50 ms below the requested 600 leave room for timer rounding, while an answer without the
    // delay would still come far too early.
    QVERIFY(timer.elapsed() >= 550);
  }

  void websiteFaultsAreApartFromTheApis() {
    const QString terms = server_.webOrigin() + "/terms.html";
    const QString privacy = server_.webOrigin() + "/privacy.html";
    QCOMPARE(httpCall("POST", api("/_dev/faults"), R"({"origin":"web","path":"/terms.html","status":503})").status,
             204);
    const auto a = httpCall("GET", terms);
    QCOMPARE(a.status, 503);
    // The status alone is not enough: the real page must not be sent along with the 503.
    QVERIFY(!a.body.contains("Terms"));
    QCOMPARE(httpCall("GET", privacy).status, 200);
    QCOMPARE(httpCall("GET", api("/version?platform=linux&version=0.1.0&build=1")).status, 200);
    httpCall("DELETE", api("/_dev/faults"));

    // A fault on every API path leaves the website alone.
    httpCall("POST", api("/_dev/faults"), R"({"path":"*","status":500})");
    QCOMPARE(httpCall("GET", terms).status, 200);
    // This works only as long as the /_dev controls stay out of reach of the "*" fault, since
    // otherwise it could not be switched off again.
    httpCall("DELETE", api("/_dev/faults"));

    httpCall("POST", api("/_dev/faults"), R"({"origin":"web","path":"*","drop":true,"times":1})");
    const auto cut = httpCall("GET", privacy);
    QVERIFY2(!cut.networkError.isEmpty() || !cut.body.contains("Privacy"), cut.body.constData());
    QCOMPARE(httpCall("GET", privacy).status, 200);  // only once
  }

  void requestsAreRecordedWithoutTokens() {
    // Earlier tests have used the same server, so the log is emptied first to make the count below
    // exact. Seeding goes through /_dev and adds no entry.
    httpCall("DELETE", api("/_dev/requests"));
    const QByteArray token = seedStudent({{"device_id", "d1"}});
    httpCall("PUT", api("/me/push-token"), R"({"token":"p"})", bearer(token, "d1"));
    const auto log = httpCall("GET", api("/_dev/requests")).json().array();
    QCOMPARE(log.size(), 1);  // the controls themselves are not recorded
    const QJsonObject r = log.first().toObject();
    QCOMPARE(r.value("path").toString(), QString("/me/push-token"));
    QCOMPARE(r.value("has_token"), QJsonValue(true));
    QCOMPARE(r.value("headers").toObject().value("x-device-id").toString(), QString("d1"));
    // The whole log is searched as text, so the token would be found in any field, not just in the
    // recorded headers.
    QVERIFY(!QJsonDocument(log).toJson().contains(token));
  }

  // An upload's bytes are no JSON text: the log keeps them encoded, and bytes that are not UTF-8
  // elsewhere in a request (a decoded query) do not break it either.
  void theRequestLogSurvivesBinaryBodies() {
    httpCall("DELETE", api("/_dev/requests"));
    const QByteArray token = seedStudent({{"device_id", "d1"}});
    // The length has to be given: the bytes include a zero, and reading them as a C string would
    // stop after 10 of the 12.
    const QByteArray png("\x89PNG\r\n\x1a\n\xff\xfe\x00\x01", 12);
    Headers headers = bearer(token, "d1");
    headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("image/png")));
    QCOMPARE(httpCall("POST", api("/uploads/avatar"), png, headers).status, 200);
    // %FF decodes to a byte that is never valid UTF-8. The request is refused for its query but
    // must still be logged.
    QCOMPARE(httpCall("GET", api("/version?platform=%FF&version=1&build=x")).status, 400);

    const auto answer = httpCall("GET", api("/_dev/requests"));
    QCOMPARE(answer.status, 200);
    const QJsonArray log = answer.json().array();
    QCOMPARE(log.size(), 2);
    const QJsonObject upload = log.first().toObject();
    QCOMPARE(upload.value("path").toString(), QString("/uploads/avatar"));
    // This accepts an empty "body" as well as an absent one; the bytes themselves are checked in
    // the encoded field below.
    QCOMPARE(upload.value("body").toString(), QString());
    QCOMPARE(
        QByteArray::fromBase64(upload.value("body_base64url").toString().toLatin1(), QByteArray::Base64UrlEncoding),
        png);
  }

  // cpp-httplib alone answered only the first of two requests that came in one read, and the
  // client paired the next answer with the wrong request.
  void pipelinedRequestsAreAnsweredInOrder() {
    const QStringList paths{"/media/pictures/thumb/ds-101.png", "/media/pictures/thumb/dbms-202.png",
                            "/media/pictures/course/ds-101.png"};
    QList<QByteArray> expected;
    // The reference answers are fetched one at a time, where no mix-up in order is possible.
    for (const QString& path : paths) expected << httpCall("GET", api(path)).body;
    // The first picture must differ from the other two, or an answer swapped with it would go
    // unnoticed.
    QVERIFY(expected[0].startsWith("\x89PNG") && expected[0] != expected[1] && expected[0] != expected[2]);

    const QUrl origin(server_.apiOrigin());
    QTcpSocket socket;
    socket.connectToHost(origin.host(), quint16(origin.port()));
    QVERIFY(socket.waitForConnected(5000));
    QByteArray requests;
    for (const QString& path : paths)
      requests += "GET " + path.toLatin1() + " HTTP/1.1\r\nHost: " + origin.authority().toLatin1() + "\r\n\r\n";
    socket.write(requests);  // in one write, all before any answer

    QByteArray received;
    QList<QByteArray> bodies;
    QDeadlineTimer deadline(10000);
    while (bodies.size() < paths.size() && !deadline.hasExpired()) {
      const qsizetype headEnd = received.indexOf("\r\n\r\n");
      // Header names are case-insensitive, hence (?i), and the leading line break makes the match
      // begin at the start of a header line.
      static const QRegularExpression lengthHeader("(?i)\r\ncontent-length: *(\\d+)");
      const auto length = lengthHeader.match(QString::fromLatin1(received.left(headEnd)));
      // An answer is complete once its head, the four bytes of the blank line and the body have
      // arrived: with the head ending at 100 and a length of 500, that takes 604 bytes. Those are
      // then removed, and what is left begins the next answer.
      if (headEnd >= 0 && length.hasMatch() && received.size() >= headEnd + 4 + length.captured(1).toLongLong()) {
        QVERIFY2(received.startsWith("HTTP/1.1 200"), received.left(headEnd).constData());
        const qsizetype size = length.captured(1).toLongLong();
        bodies << received.mid(headEnd + 4, size);
        received.remove(0, headEnd + 4 + size);
        // One read can bring several answers, so the buffer is looked at again before waiting;
        // otherwise the wait could be for data that has already come.
        continue;
      }
      // The floor of 1 ms keeps the timeout positive if the deadline passes just after the loop's
      // check. A timeout or a closed connection ends the loop, and the count below then fails.
      if (!socket.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1)))) break;
      received += socket.readAll();
    }
    // This has to come before the comparison, which indexes bodies by the number of paths.
    QCOMPARE(bodies.size(), paths.size());
    for (int i = 0; i < paths.size(); ++i) QVERIFY2(bodies[i] == expected[i], qPrintable(paths[i]));
  }

  // A second stand-in on a taken port would share it (SO_REUSEPORT) and take half the
  // connections: it refuses to start and says why.
  void aTakenPortStopsTheStart() {
    const QString port = QString::number(QUrl(server_.apiOrigin()).port());
    DevServerProcess second;
    QVERIFY(!second.start({"--api-port", port}));
    QVERIFY2(second.error().contains("127.0.0.1:" + port + ": the port is taken"), qPrintable(second.error()));
  }

  // Requests answered at once on many connections each log one whole line.
  void everyRequestLogsOneWholeLine() {
    // A server of its own that lets idle connections go at once: a connection a client opens and
    // leaves unused would hold one of its workers for the whole keep-alive time.
    DevServerProcess quick;
    QVERIFY2(quick.start({"--keep-alive", "0"}), qPrintable(quick.error()));
    // Each manager opens its own six connections to the server.
    std::vector<std::unique_ptr<QNetworkAccessManager>> managers;
    // Four managers with six connections each allow up to 24 requests at once; the 240 are dealt
    // out in turn, 60 to each.
    for (int i = 0; i < 4; ++i) managers.push_back(std::make_unique<QNetworkAccessManager>());
    const int count = 240;
    int finished = 0;
    QNetworkRequest request(QUrl(quick.apiOrigin() + "/log-check"));
    // Each on a connection of its own, so that many are answered at the same moment.
    request.setRawHeader("Connection", "close");
    for (int i = 0; i < count; ++i) {
      QNetworkReply* reply = managers[size_t(i) % managers.size()]->get(request);
      // finished is emitted for failed replies too, so the expected 404 answers are counted like
      // any others.
      QObject::connect(reply, &QNetworkReply::finished, reply, [reply, &finished] {
        ++finished;
        reply->deleteLater();
      });
    }
    QTRY_COMPARE_WITH_TIMEOUT(finished, count, 30000);
    QString log;
    // An answer can reach the client before its log line is read, so the log is polled. Each
    // call's text is appended, which requires log() to hand over only new output; repeated text
    // would push the exact count below over 240.
    QTRY_VERIFY_WITH_TIMEOUT((log += quick.log()).count("/log-check") >= count, 5000);
    const QStringList lines = log.split('\n', Qt::SkipEmptyParts).filter("log-check");
    // Two lines written into each other would differ from this text, and lost or doubled lines
    // show in the count that follows.
    for (const QString& line : lines) QCOMPARE(line, QString("GET /log-check 404"));
    QCOMPARE(lines.size(), count);
  }

  void websitePages_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("contains");
    QTest::newRow("landing with download") << "/" << 200 << "id=\"download\"";
    QTest::newRow("terms") << "/terms.html" << 200 << "Terms &amp; Conditions";
    QTest::newRow("privacy") << "/privacy.html" << 200 << "Privacy Policy";
    QTest::newRow("invite") << "/invite/asha_rao" << 200 << "velmora-invite:asha_rao";
    QTest::newRow("invite, bad name") << "/invite/Asha-Rao" << 404 << "";
    // The path decodes to <b>x</b>, so markup in an invite name is refused instead of being echoed
    // into the page.
    QTest::newRow("invite, markup") << "/invite/%3Cb%3Ex%3C%2Fb%3E" << 404 << "";
    QTest::newRow("unknown") << "/nothing.html" << 404 << "";
  }

  void websitePages() {
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QString, contains);
    const auto a = httpCall("GET", server_.webOrigin() + path);
    QCOMPARE(a.status, status);
    QVERIFY2(a.body.contains(contains.toUtf8()), a.body.left(300).constData());
    // This holds for the 404 pages as well as for the real ones.
    QVERIFY(!a.body.contains("<script"));
  }

  void googleSignInStandIn() {
    const QByteArray verifier = "a-verifier-that-is-long-enough-for-pkce-0123456789";
    // PKCE's S256 method: the challenge is the SHA-256 of the verifier in base64url without
    // padding. The 32 hash bytes make 43 characters, or 44 with the "=" that is left off.
    const QByteArray challenge = QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                                     .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    const QString redirect = "http://127.0.0.1:4567/callback";
    QUrlQuery request{{"response_type", "code"},
                      {"client_id", "desktop-client"},
                      {"redirect_uri", redirect},
                      {"scope", "openid email profile"},
                      {"state", "st-1"},
                      {"code_challenge", challenge},
                      {"code_challenge_method", "S256"}};
    auto authorize = [&](const QUrlQuery& q) {
      return httpCall("GET", api("/dev/google/authorize?") + q.toString(QUrl::FullyEncoded));
    };

    auto a = authorize(request);
    QCOMPARE(a.status, 200);
    QVERIFY(a.body.contains("demo@velmora.test"));  // the seeded accounts are offered

    // Codes only go to a loopback listener, and only with PKCE.
    QUrlQuery elsewhere = request;
    // addQueryItem() appends and does not replace, so the old value has to be removed first or the
    // query would carry both.
    elsewhere.removeQueryItem("redirect_uri");
    elsewhere.addQueryItem("redirect_uri", "https://evil.example/callback");
    QCOMPARE(authorize(elsewhere).status, 400);
    QUrlQuery plain = request;
    plain.removeQueryItem("code_challenge_method");
    plain.addQueryItem("code_challenge_method", "plain");
    QCOMPARE(authorize(plain).status, 400);

    QUrlQuery consent = request;
    consent.addQueryItem("email", "g.student@velmora.test");
    consent.addQueryItem("name", "G Student");
    a = httpCall("GET", api("/dev/google/consent?") + consent.toString(QUrl::FullyEncoded));
    // The redirect itself is under test, as the code travels in its Location header, so the call
    // must return the 302 and not follow it.
    QCOMPARE(a.status, 302);
    const QUrl back(QString::fromUtf8(a.headers.value("location")));
    QCOMPARE(back.adjusted(QUrl::RemoveQuery).toString(), redirect);
    const QUrlQuery answer(back);
    QCOMPARE(answer.queryItemValue("state"), QString("st-1"));
    const QString code = answer.queryItemValue("code");
    QVERIFY(!code.isEmpty());

    auto exchange = [&](const QByteArray& withVerifier) {
      QUrlQuery form{{"grant_type", "authorization_code"},
                     {"code", code},
                     {"client_id", "desktop-client"},
                     {"redirect_uri", redirect},
                     {"code_verifier", withVerifier}};
      return httpCall("POST", api("/dev/google/token"), form.toString(QUrl::FullyEncoded).toUtf8(),
                      {{"Content-Type", "application/x-www-form-urlencoded"}});
    };
    a = exchange("the-wrong-verifier");
    QCOMPARE(a.status, 400);
    // The error is a plain string here, as OAuth defines it, and not the object that the other
    // endpoints send.
    QCOMPARE(a.json().object().value("error").toString(), QString("invalid_grant"));
    // A failed exchange spends the code: start again.
    a = httpCall("GET", api("/dev/google/consent?") + consent.toString(QUrl::FullyEncoded));
    const QString code2 = QUrlQuery(QUrl(QString::fromUtf8(a.headers.value("location")))).queryItemValue("code");
    // The form is kept in a variable because the same one is posted twice: the first must succeed,
    // and the repeat must be refused because the code has been spent.
    QUrlQuery form{{"grant_type", "authorization_code"},
                   {"code", code2},
                   {"client_id", "desktop-client"},
                   {"redirect_uri", redirect},
                   {"code_verifier", verifier}};
    a = httpCall("POST", api("/dev/google/token"), form.toString(QUrl::FullyEncoded).toUtf8(),
                 {{"Content-Type", "application/x-www-form-urlencoded"}});
    QCOMPARE(a.status, 200);
    // A JWT has three parts divided by dots: header, claims and signature. The claims are the
    // middle one, in base64url.
    const QList<QByteArray> parts = a.json().object().value("id_token").toString().toLatin1().split('.');
    QCOMPARE(parts.size(), 3);
    const QJsonObject claims =
        QJsonDocument::fromJson(QByteArray::fromBase64(parts[1], QByteArray::Base64UrlEncoding)).object();
    QCOMPARE(claims.value("email").toString(), QString("g.student@velmora.test"));
    QCOMPARE(claims.value("aud").toString(), QString("desktop-client"));
    QCOMPARE(claims.value("iss").toString(), QString("https://accounts.google.com"));
    // Once only.
    a = httpCall("POST", api("/dev/google/token"), form.toString(QUrl::FullyEncoded).toUtf8(),
                 {{"Content-Type", "application/x-www-form-urlencoded"}});
    QCOMPARE(a.status, 400);

    // Cancelling goes back with an error and the state.
    QUrlQuery cancel = request;
    // The state has to come back with the error too, since that is how a client matches the answer
    // to its own request.
    cancel.addQueryItem("cancel", "1");
    a = httpCall("GET", api("/dev/google/consent?") + cancel.toString(QUrl::FullyEncoded));
    const QUrlQuery cancelled(QUrl(QString::fromUtf8(a.headers.value("location"))));
    QCOMPARE(cancelled.queryItemValue("error"), QString("access_denied"));
    QCOMPARE(cancelled.queryItemValue("state"), QString("st-1"));
  }

  void missingFixturesStopTheStart() {
    DevServerProcess broken;
    // With its data folder missing, the server must fail to start rather than run with an empty
    // store.
    QVERIFY(!broken.start({"--data", "/nonexistent"}));
  }
};

// The guiless main sets up a core application only: the event loop needed for the network calls,
// and no display.
QTEST_GUILESS_MAIN(TestDevServer)

}  // namespace tst_devserver

#include "tst_devserver.moc"
