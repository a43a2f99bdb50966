// The support data layer against a fake server: the three requests on the wire (thread ids as one
// encoded path segment), how each member of the answers reads, and the answers that fail whole.
#include "app/core/strings/app_strings.h"
#include "app/features/support/data/remote_support_data_source.h"
#include "app/features/support/data/support_repository_impl.h"
#include "app/features/support/domain/support_use_cases.h"
#include "tests/app/features/data_rig.h"
#include "tests/fakes/settle.h"

#include <QtTest>

using namespace velmora;
using test::FakeHttpServer;
using Response = FakeHttpServer::Response;

namespace tst_support_data {

namespace {

// JSON written with single quotes (moc misreads raw strings).
Json jsonOf(const char* text) { return Json::parse(QByteArray(text).replace('\'', '"').toStdString()); }

struct SupportRig : test::DataRig {
  std::shared_ptr<RemoteSupportDataSource> source = std::make_shared<RemoteSupportDataSource>(api);
  std::shared_ptr<SupportRepositoryImpl> repository = std::make_shared<SupportRepositoryImpl>(source);
  GetThreads getThreads{repository};
  GetChat getChat{repository};
  SendMessage sendMessage{repository};

  SupportRig() { signIn(); }

  template <class T>
  Result<T> run(QCoro::Task<Result<T>> task) {
    auto s = test::settle(std::move(task));
    if (!s.done) return Err{ServerFailure("still running")};
    return *s.value;
  }
};

// A message at 10:42 local time, so the clock label does not depend on the machine's zone.
QString at(const char* hhmm) { return QDate(2026, 12, 16).toString(Qt::ISODate) + "T" + hhmm + ":00"; }

}  // namespace

class TestSupportData : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { AppStrings::use("en"); }

  void threadIdsTravelAsOneEncodedSegment() {
    SupportRig rig;
    const Json chat = jsonOf(
        "{'title': 't', 'assignee': 'a', 'status': 's', 'team': 'T', 'channel': 'c', "
        "'messages': []}");
    // The fake server routes by the decoded path; the target shows what went on the wire.
    rig.server.on("GET", "/support/threads/a/../b c", Response::json(chat));
    rig.server.on("POST", "/support/threads/a/../b c/messages",
                  Response::json(jsonOf("{'id': 'm9', 'text': '', 'created_at': '2026-12-16T10:42:00Z'}")));
    QVERIFY(rig.run(rig.getChat.call("a/../b c")).isOk());
    QVERIFY(rig.run(rig.sendMessage.call({.threadId = "a/../b c", .text = "", .attachments = {"https://x.test/p.png"}}))
                .isOk());
    const auto requests = rig.server.requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests[0].target, QByteArray("/support/threads/a%2F..%2Fb%20c"));
    QCOMPARE(requests[1].method, QByteArray("POST"));
    QCOMPARE(requests[1].target, QByteArray("/support/threads/a%2F..%2Fb%20c/messages"));
    // An empty text and one link: exactly these members, in this order.
    QCOMPARE(requests[1].body, QByteArray("{\"text\":\"\",\"attachments\":[\"https://x.test/p.png\"]}"));
    QVERIFY(requests[1].header("authorization").startsWith("Bearer "));
    // Ids that would name another path never leave the app.
    for (const char* bad : {"", ".", ".."}) {
      const auto result = rig.run(rig.getChat.call(bad));
      QVERIFY(result.isErr());
    }
    QCOMPARE(rig.server.requests().size(), 2);
  }

  void threadsRead() {
    SupportRig rig;
    rig.server.on(
        "GET", "/support/threads",
        Response::json(jsonOf(QByteArray("["
                                         "{'id': 't1', 'team': 'Payments', 'preview': 'Refunded.', 'time': '" +
                                         at("10:42").toLatin1() +
                                         "', 'unread': true, 'announcement': true, 'ticket_title': 'Twice'},"
                                         "{'id': 't2', 'team': 'Tech', 'preview': 7, 'time': null, "
                                         "'unread': 'true', 'announcement': 1, 'ticket_title': ''},"
                                         "{'id': 't3', 'team': 'Admin', 'ticket_title': null}"
                                         "]")
                                  .constData())));
    const auto result = rig.run(rig.getThreads.call());
    QVERIFY2(result.isOk(), result.isErr() ? qPrintable(result.failure().message()) : "");
    const QList<SupportThread> expected{
        {"t1", "Payments", "Refunded.", "10:42 AM", true, true, QString("Twice")},
        {"t2", "Tech", "7", "", false, false, QString("")},
        {"t3", "Admin", "", "", false, false, std::nullopt},
    };
    QCOMPARE(result.value(), expected);
    QCOMPARE(result.value()[2].displayPreview(), QString("Tap to start a chat to solve your tech problem"));
    AppStrings::use("te");
    QCOMPARE(result.value()[2].displayPreview(), QString("సాంకేతిక సమస్యను పరిష్కరించడానికి చాట్ ప్రారంభించడానికి టాప్ చేయండి"));
    AppStrings::use("en");
    QCOMPARE(result.value()[0].displayPreview(), QString("Refunded."));
  }

  void chatRead() {
    SupportRig rig;
    rig.server.on("GET", "/support/threads/t1",
                  Response::json(jsonOf(QByteArray("{'assignee': 42, 'status': true, 'team': 'Payments', "
                                                   "'channel': null, 'messages': ["
                                                   "{'id': 'm1', 'text': 'Hi', 'created_at': '" +
                                                   at("10:42").toLatin1() +
                                                   "', 'from_me': true},"
                                                   "{'id': 'm2', 'text': '', 'created_at': '" +
                                                   at("22:05").toLatin1() +
                                                   "', 'from_me': 'true', 'has_image': true, "
                                                   "'attachments': ['https://x.test/a.png', 3]}"
                                                   "]}")
                                            .constData())));
    const auto result = rig.run(rig.getChat.call("t1"));
    QVERIFY2(result.isOk(), result.isErr() ? qPrintable(result.failure().message()) : "");
    const TicketChat expected{
        "null",
        "42",
        "true",
        "Payments",
        "null",
        {{"m1", "Hi", "10:42 AM", true, false, {}}, {"m2", "", "10:05 PM", false, true, {"https://x.test/a.png", "3"}}},
        "",
        ""};
    QCOMPARE(result.value(), expected);
  }

  void aBadAnswerFailsWhole_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("thread id a number") << "/support/threads" << QByteArray("[{'id': 1, 'team': 'T'}]");
    QTest::newRow("one bad thread among good")
        << "/support/threads" << QByteArray("[{'id': 'a', 'team': 'T'}, {'id': 'b'}]");
    QTest::newRow("empty time") << "/support/threads" << QByteArray("[{'id': 'a', 'team': 'T', 'time': ''}]");
    QTest::newRow("ticket title a number")
        << "/support/threads" << QByteArray("[{'id': 'a', 'team': 'T', 'ticket_title': 3}]");
    QTest::newRow("not a list") << "/support/threads" << QByteArray("{'threads': []}");
    QTest::newRow("messages not a list") << "/support/threads/t1" << QByteArray("{'messages': {}}");
    QTest::newRow("message time unreadable")
        << "/support/threads/t1" << QByteArray("{'messages': [{'id': 'm', 'text': '', 'created_at': 'soon'}]}");
    QTest::newRow("message text missing")
        << "/support/threads/t1" << QByteArray("{'messages': [{'id': 'm', 'created_at': '2026-12-16T10:42:00Z'}]}");
  }
  void aBadAnswerFailsWhole() {
    QFETCH(QString, path);
    QFETCH(QByteArray, answer);
    SupportRig rig;
    rig.server.on("GET", path, Response::json(jsonOf(answer.constData())));
    const bool failed =
        path.endsWith("threads") ? rig.run(rig.getThreads.call()).isErr() : rig.run(rig.getChat.call("t1")).isErr();
    QVERIFY(failed);
  }

  void aRefusedSendIsAFailureWithTheServersMessage() {
    SupportRig rig;
    rig.server.on("POST", "/support/threads/t1/messages", Response::error(400, "bad_request", "Too long."));
    const auto result = rig.run(rig.sendMessage.call({.threadId = "t1", .text = "hi", .attachments = {}}));
    QVERIFY(result.isErr());
    QCOMPARE(result.failure().message(), QString("Too long."));
    QCOMPARE(rig.server.lastRequest().body, QByteArray("{\"text\":\"hi\",\"attachments\":[]}"));
  }
};

QTEST_GUILESS_MAIN(TestSupportData)

}  // namespace tst_support_data

#include "tst_support_data.moc"
