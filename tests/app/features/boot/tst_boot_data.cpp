// The start decision's data layer against a fake server and a fake identity layer: version
// answers, session outcomes and failures, and what each request carries.
#include "app/core/update/release_notes.h"
#include "app/core/update/update_link.h"
#include "app/core/utils/ready_gate.h"
#include "app/features/boot/data/boot_repository_impl.h"
#include "app/features/boot/data/remote_boot_data_source.h"
#include "tests/app/features/data_rig.h"
#include "tests/fakes/settle.h"

#include <QtTest>

using namespace velmora;
using test::FakeHttpServer;
using Response = FakeHttpServer::Response;

// Qt needs this declaration before the type can be a test data column, and the macro has to stand
// at global scope, outside the namespaces.
Q_DECLARE_METATYPE(FakeHttpServer::Response)

namespace {
// "home", "login", "update" or "unreachable".
QString describe(const Result<BootDestination>& r) {
  // A failed result and an explicit unreachable value are told apart here: the failure reads
  // "unreachable", while that enum value would fall through to "other".
  if (r.isErr()) return QStringLiteral("unreachable");
  switch (r.value()) {
    case BootDestination::home:
      return QStringLiteral("home");
    case BootDestination::login:
      return QStringLiteral("login");
    case BootDestination::updateRequired:
      return QStringLiteral("update");
    default:
      return QStringLiteral("other");
  }
}

// The repository's callbacks capture this and write to the members above it. Those members are
// declared first so that they exist before the repository and are destroyed after it; the rig must
// also stay at one address, so it is not to be copied or moved.
struct BootRig : test::DataRig {
  using DataRig::DataRig;
  // Counts the sign-outs the data source asks for, so a test can tell a requested sign-out from a
  // user who was never signed in.
  int localSignOuts = 0;
  // What the version checks left, as the app keeps it.
  UpdateLink link{QStringLiteral("https://velmora.app")};
  std::optional<ReleaseNotes> notes;
  // The kept session restored at start-up.
  ReadyGate identityRestored{true};
  // The rig's own API client, package info and identity are passed in, so requests go through the
  // fake server's log and sign-in state can be set up and read by the test.
  BootRepositoryImpl repository{std::make_shared<RemoteBootDataSource>(
      RemoteBootDataSource::Collaborators{.api = api,
                                          .packageInfo = &package,
                                          .identity = &identity,
                                          .deviceId = deviceIdProvider(),
                                          .signOutLocally = [this]() -> QCoro::Task<void> {
                                            // Besides counting, the callback really signs the fake
                                            // identity out, which lets sessionAnswers check both
                                            // the count and the missing user.
                                            ++localSignOuts;
                                            co_await identity.signOut();
                                          },
                                          .versionChecked =
                                              [this](std::optional<QString> url, std::optional<ReleaseNotes> running) {
                                                // Both values are handed over as they come,
                                                // including nullopt. That is how a check without a
                                                // link or notes wipes what an earlier one left.
                                                link.setServerLink(std::move(url));
                                                notes = std::move(running);
                                              },
                                          .identityReady = [this] { return identityRestored.wait(); }})};

  // Runs one whole decision and reduces it to a word. A decision that does not settle gives "still
  // running", so a hang shows up as a failed comparison with a readable text.
  QString resolve() {
    auto settled = test::settle(repository.resolveStartDestination());
    return settled.done ? describe(*settled.value) : QStringLiteral("still running");
  }
};

// The answer that lets the decision go past the version check and on to the session.
const Json kNoUpdate = {{"update_required", false}, {"update_url", nullptr}};
}  // namespace

class TestBootData : public QObject {
  Q_OBJECT

 private slots:
  // Rows differ in how strictly the answer is read: a missing or null field falls back, while a
  // url or bullet list of the wrong type fails the whole check.
  void versionAnswers_data() {
    QTest::addColumn<QString>("answer");  // the body of a 200 answer, or "500"
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("bullets");  // -1: no notes
    // The expected fallback: the address the rig's link was built with, plus the download anchor.
    // It applies when the answer gives no usable url.
    const QString site = "https://velmora.app/#download";
    const QString server = "https://dl.velmora.app/linux";
    QTest::newRow("update required") << R"({"update_required":true,"update_url":"https://dl.velmora.app/linux"})"
                                     << "update" << server << -1;
    // The flag must be a JSON boolean; the text "true" does not force an update. The url beside it
    // is still taken over.
    QTest::newRow("true as text") << R"({"update_required":"true","update_url":"https://dl.velmora.app/linux"})"
                                  << "login" << server << -1;
    QTest::newRow("flag missing, url missing") << R"({})"
                                               << "login" << site << -1;
    QTest::newRow("url null") << R"({"update_required":false,"update_url":null})"
                              << "login" << site << -1;
    QTest::newRow("url empty") << R"({"update_required":false,"update_url":""})"
                               << "login" << site << -1;
    // Of the four entries, the empty one, the number and the single space are dropped, which
    // leaves " a " and a count of 1.
    QTest::newRow("notes with blank and non-text bullets")
        << R"({"release_notes":{"version":"1.4.0","title":"New","bullets":[" a ","",3," "]}})"
        << "login" << site << 1;
    // When no bullet survives the filter there are no notes at all, hence -1 rather than 0.
    QTest::newRow("notes with only blank bullets") << R"({"release_notes":{"title":"New","bullets":[""]}})"
                                                   << "login" << site << -1;
    QTest::newRow("url of another type") << R"({"update_url":5})"
                                         << "unreachable" << site << -1;
    QTest::newRow("bullets not a list") << R"({"release_notes":{"bullets":"a"}})"
                                        << "unreachable" << site << -1;
    QTest::newRow("not an object") << R"([])"
                                   << "unreachable" << site << -1;
    QTest::newRow("server error") << "500"
                                  << "unreachable" << site << -1;
  }
  void versionAnswers() {
    QFETCH(QString, answer);
    QFETCH(QString, destination);
    QFETCH(QString, link);
    QFETCH(int, bullets);
    BootRig rig;
    // What an earlier check left behind must not survive this one.
    rig.link.setServerLink(QString("https://old.example.com/"));
    // The old notes hold one bullet, so if they survived, the rows that expect -1 would read 1 and
    // fail.
    rig.notes = ReleaseNotes{"0.9", "", {"old"}};
    rig.server.on("GET", "/version",
                  answer == "500" ? Response::error(500, "internal", "Down") : Response::raw(200, answer.toUtf8()));
    QCOMPARE(rig.resolve(), destination);
    if (destination == "unreachable") return;  // what a failed check leaves behind is not read
    QCOMPARE(rig.link.url(), link);
    // Absent notes are mapped to -1 to keep them apart from notes with an empty bullet list, which
    // would read 0.
    QCOMPARE(rig.notes ? int(rig.notes->bullets.size()) : -1, bullets);
  }

  // The user is signed in first on purpose: with a user present, the missing authorization and
  // device headers prove that the version request leaves them out, not that there was nothing to
  // send.
  void theVersionCheckCarriesNoIdentityAndSkipsTheSession() {
    BootRig rig;
    rig.signIn();
    rig.server.on("GET", "/version", Response::json({{"update_required", true}}));
    QCOMPARE(rig.resolve(), QString("update"));
    // The path list is the full request log, so this also shows that a required update ends the
    // decision before the session is asked.
    QCOMPARE(rig.paths(), QStringList{"GET /version"});
    const auto request = rig.server.lastRequest();
    QCOMPARE(request.query, QByteArray("platform=linux&version=1.4.0&build=37"));
    QVERIFY(!request.hasHeader("authorization"));
    QVERIFY(!request.hasHeader("x-device-id"));
  }

  // With nobody signed in there is no session to check and nobody to sign out, so the decision
  // goes straight to login after one request.
  void withoutAUserOnlyTheVersionIsAsked() {
    BootRig rig;
    rig.server.on("GET", "/version", Response::json(kNoUpdate));
    QCOMPARE(rig.resolve(), QString("login"));
    QCOMPARE(rig.paths(), QStringList{"GET /version"});
    QCOMPARE(rig.localSignOuts, 0);
  }

  // The signedOut column separates two kinds of trouble. An answer that refuses or is not
  // understood, including the 401 and 500 errors, signs the user out and leads to login; a body
  // that is not an object or a dropped connection keeps the user and reads as unreachable.
  void sessionAnswers_data() {
    QTest::addColumn<Response>("answer");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<bool>("signedOut");
    QTest::newRow("signed in") << Response::json({{"outcome", "signed_in"}}) << "home" << false;
    QTest::newRow("needs sign-up") << Response::json({{"outcome", "needs_sign_up"}}) << "login" << true;
    QTest::newRow("device exists") << Response::json({{"outcome", "device_exists"}}) << "login" << true;
    QTest::newRow("unknown outcome") << Response::json({{"outcome", "maybe"}}) << "login" << true;
    QTest::newRow("outcome missing") << Response::json(Json::object()) << "login" << true;
    QTest::newRow("401") << Response::error(401, "unauthenticated", "Sign in again") << "login" << true;
    QTest::newRow("500") << Response::error(500, "internal", "Down") << "login" << true;
    QTest::newRow("not an object") << Response::json(Json::array()) << "unreachable" << false;
    QTest::newRow("connection dropped") << Response::withFault(Response::Fault::CloseWithoutAnswer) << "unreachable"
                                        << false;
  }
  void sessionAnswers() {
    QFETCH(Response, answer);
    QFETCH(QString, destination);
    QFETCH(bool, signedOut);
    BootRig rig;
    rig.signIn();
    rig.server.on("GET", "/version", Response::json(kNoUpdate));
    rig.server.on("POST", "/auth/session", answer);
    QCOMPARE(rig.resolve(), destination);
    QCOMPARE(rig.localSignOuts, signedOut ? 1 : 0);
    // The user's presence must match the count above: still there without a sign-out, gone after
    // one.
    QCOMPARE(rig.identity.currentUser().has_value(), !signedOut);

    const auto session = rig.requestsTo("/auth/session");
    QVERIFY(!session.isEmpty());  // Qt sends again once when a kept-alive connection drops
    // The device id travels in the body of this request, and the last check of this test makes
    // sure it is not repeated as a header.
    QCOMPARE(session[0].json(), (Json{{"device_id", test::DataRig::deviceId.toStdString()}}));
    QCOMPARE(session[0].header("authorization"), QByteArray("Bearer id-token-1"));
    QVERIFY(!session[0].hasHeader("x-device-id"));
  }

  // The kept session is restored while the splash shows: the session check waits for it rather
  // than finding nobody signed in.
  void theSessionCheckWaitsForTheKeptSession() {
    BootRig rig;
    rig.signIn();
    rig.server.on("GET", "/version", Response::json(kNoUpdate));
    rig.server.on("POST", "/auth/session", Response::json({{"outcome", "signed_in"}}));
    // This gate starts closed, unlike the rig's, which is built already open. It is declared
    // before the repository because the callback holds a reference to it.
    ReadyGate restored;
    // A second repository is built over the rig's collaborators because the rig's own one is tied
    // to the open gate and would not wait.
    BootRepositoryImpl repository(std::make_shared<RemoteBootDataSource>(
        RemoteBootDataSource::Collaborators{.api = rig.api,
                                            .packageInfo = &rig.package,
                                            .identity = &rig.identity,
                                            .deviceId = rig.deviceIdProvider(),
                                            .identityReady = [&restored] { return restored.wait(); }}));
    auto deciding = repository.resolveStartDestination();
    // The version check done, the decision waits at the gate and asks nothing of the session yet.
    QTRY_COMPARE(restored.waiters(), 1);
    QVERIFY(!deciding.isReady());
    // The version request is in the log and the session request is not, although a user is signed
    // in and the server has an answer ready.
    QCOMPARE(rig.paths(), QStringList{"GET /version"});
    restored.open();
    auto settled = test::settle(std::move(deciding));
    QVERIFY(settled.done);
    QCOMPARE(describe(*settled.value), QString("home"));
  }

  // The 200 ms given to the rig keeps the wait for the server that never answers short. The
  // timeout must leave the user signed in, or the second decision would end at login instead of
  // home.
  void aTimedOutSessionKeepsTheStudentSignedInForARetry() {
    BootRig rig(std::chrono::milliseconds(200));
    rig.signIn();
    rig.server.on("GET", "/version", Response::json(kNoUpdate));
    rig.server.on("POST", "/auth/session", Response::withFault(Response::Fault::NeverAnswer));
    QCOMPARE(rig.resolve(), QString("unreachable"));
    QVERIFY(rig.identity.currentUser());
    QCOMPARE(rig.localSignOuts, 0);

    // Registering the same route again takes over from the silent answer, so the same rig and user
    // can try once more.
    rig.server.on("POST", "/auth/session", Response::json({{"outcome", "signed_in"}}));
    QCOMPARE(rig.resolve(), QString("home"));
  }
};

QTEST_GUILESS_MAIN(TestBootData)
#include "tst_boot_data.moc"
