// The notifications data layer against a fake server: the request on the wire, how each member of
// an answer reads (avatar and unread forms), and the failures that fail the whole list.
#include "app/features/notifications/data/notifications_repository_impl.h"
#include "app/features/notifications/data/remote_notifications_data_source.h"
#include "app/features/notifications/domain/get_notifications.h"
#include "tests/app/features/data_rig.h"
#include "tests/fakes/settle.h"

#include <QtTest>

using namespace velmora;
using test::FakeHttpServer;
using Response = FakeHttpServer::Response;

namespace tst_notifications_data {

namespace {

// JSON written with single quotes (moc misreads raw strings).
Json jsonOf(const char* text) { return Json::parse(QByteArray(text).replace('\'', '"').toStdString()); }

// Stacks the real layers on the fake server's rig, from data source to repository to use case, so
// a test that calls load() crosses the whole data path. Members are built in declaration order,
// each from the one before it, so source must stay above repository and repository above
// getNotifications.
struct NotificationsRig : test::DataRig {
  std::shared_ptr<RemoteNotificationsDataSource> source = std::make_shared<RemoteNotificationsDataSource>(api);
  std::shared_ptr<NotificationsRepositoryImpl> repository = std::make_shared<NotificationsRepositoryImpl>(source);
  GetNotifications getNotifications{repository};

  // Signing in here lets each test load at once; the header test expects a Bearer authorization
  // without signing in itself.
  NotificationsRig() { signIn(); }

  // Runs the use case until it settles. A call that never finishes comes back as a "still running"
  // failure, so the missing value is not dereferenced, and the tests that expect a failure still
  // notice because they compare the message.
  Result<QList<NotificationItem>> load() {
    auto s = test::settle(getNotifications.call());
    if (!s.done) return Err{ServerFailure("still running")};
    return *s.value;
  }
};

}  // namespace

class TestNotificationsData : public QObject {
  Q_OBJECT

 private slots:
  void oneGetWithTheUsualHeaders() {
    NotificationsRig rig;
    // An empty array is a good answer, so the result must be ok with no items rather than a
    // failure.
    rig.server.on("GET", "/notifications", Response::json(Json::array()));
    const auto result = rig.load();
    QVERIFY(result.isOk());
    QVERIFY(result.value().isEmpty());
    const auto requests = rig.requestsTo("/notifications");
    // The exact count also catches a load that asks twice.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].method, QByteArray("GET"));
    QVERIFY(requests[0].query.isEmpty());
    QVERIFY(requests[0].body.isEmpty());
    QVERIFY(requests[0].header("authorization").startsWith("Bearer "));
    QCOMPARE(requests[0].header("x-device-id"), test::DataRig::deviceId.toLatin1());
  }

  void membersReadInOrder() {
    NotificationsRig rig;
    // Only a JSON true makes an item unread: the text 'true' in n2, the number 1 in n3 and the
    // absent member in n4 all read as false without failing the list. An avatar that is null (n2)
    // or absent (n3, n4) becomes nullopt.
    rig.server.on(
        "GET", "/notifications",
        Response::json(jsonOf("["
                              "{'id': 'n1', 'title': 'New notes', 'body': 'Unit 3.', 'avatar': "
                              "'https://img.test/a.png', 'unread': true},"
                              "{'id': 'n2', 'title': 'Mudras', 'body': '+20', 'avatar': null, 'unread': 'true'},"
                              "{'id': 'n3', 'title': 'Reply', 'body': 'Fixed.', 'unread': 1},"
                              "{'id': 'n4', 'title': 'Exam', 'body': '4 weeks.'}"
                              "]")));
    const auto result = rig.load();
    QVERIFY(result.isOk());
    const QList<NotificationItem> expected{
        {"n1", "New notes", "Unit 3.", QString("https://img.test/a.png"), true},
        {"n2", "Mudras", "+20", std::nullopt, false},
        {"n3", "Reply", "Fixed.", std::nullopt, false},
        {"n4", "Exam", "4 weeks.", std::nullopt, false},
    };
    // List equality goes element by element, so a changed order fails as well as a changed member.
    QCOMPARE(result.value(), expected);
  }

  // QtTest runs the test of the same name once for each row. The answers use single quotes because
  // they pass through jsonOf.
  void aBadAnswerFailsTheWholeList_data() {
    QTest::addColumn<bool>("serverError");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("message");
    QTest::newRow("an object") << false << QByteArray("{'notifications': []}")
                               << "Expected a list for \"notifications\", got an object";
    // The first element is valid on purpose: it shows that one bad element discards the good ones
    // too. The message names the single "notification", while an answer of the wrong shape names
    // "notifications".
    QTest::newRow("an element that is no object")
        << false << QByteArray("[{'id': 'n1', 'title': 'T', 'body': 'B'}, 'n2']")
        << "Expected an object for \"notification\", got text";
    QTest::newRow("no title") << false
                              << QByteArray("[{'id': 'n1', 'title': 'T', 'body': 'B'}, {'id': 'n2', 'body': 'B'}]")
                              << "Expected text for \"title\", got nothing";
    QTest::newRow("a number id") << false << QByteArray("[{'id': 2, 'title': 'T', 'body': 'B'}]")
                                 << "Expected text for \"id\", got a number";
    // This row's answer column stays unused, since the test picks the error response when
    // serverError is true.
    QTest::newRow("a server error") << true << QByteArray() << "Something broke.";
  }
  void aBadAnswerFailsTheWholeList() {
    QFETCH(bool, serverError);
    QFETCH(QByteArray, answer);
    QFETCH(QString, message);
    NotificationsRig rig;
    // Only the chosen branch of the conditional is evaluated, so jsonOf does not run for the
    // server error row.
    rig.server.on("GET", "/notifications",
                  serverError ? Response::error(500, "internal", "Something broke.")
                              : Response::json(jsonOf(answer.constData())));
    const auto result = rig.load();
    QVERIFY(result.isErr());
    QCOMPARE(result.failure().message(), message);
  }

  void aDeadConnectionIsTheNetworkMessage() {
    NotificationsRig rig;
    // The connection closes with no status or body, so there is no server text to show and the
    // failure carries a fixed message instead.
    rig.server.on("GET", "/notifications", Response::withFault(Response::Fault::CloseWithoutAnswer));
    const auto result = rig.load();
    QVERIFY(result.isErr());
    QCOMPARE(result.failure().message(),
             QString("Can\u2019t reach Velmora right now. Check your connection and try again."));
  }
};

QTEST_GUILESS_MAIN(TestNotificationsData)

}  // namespace tst_notifications_data

#include "tst_notifications_data.moc"
