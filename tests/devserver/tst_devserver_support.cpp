// The support inbox of the devserver: a sent message is kept in its thread and moves the thread's
// preview, what cannot be sent is refused, and --large-chat adds a thread of 1,000 messages.
#include "tests/fakes/devserver_process.h"
#include "tests/fakes/test_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace velmora::test;

namespace tst_devserver_support {

namespace {
using Headers = QList<QPair<QByteArray, QByteArray>>;

// The body is joined by hand, so the device id must hold no quote or backslash. The session call's
// answer is not checked here. The returned headers pair the token with the same device id the
// session was opened for.
Headers signIn(const QString& api, const QByteArray& token, const QByteArray& device) {
  const Headers auth{{"Authorization", "Bearer " + token}};
  httpCall("POST", api + "/auth/session", "{\"device_id\":\"" + device + "\"}", auth);
  return auth + Headers{{"x-device-id", device}};
}
}  // namespace

class TestDevServerSupport : public QObject {
  Q_OBJECT

 private slots:
  void sendingKeepsTheMessage() {
    DevServerProcess server;
    QVERIFY2(server.start(), qPrintable(server.error()));
    const Headers demo = signIn(server.apiOrigin(), emulatorToken("uid-demo", "demo@velmora.test"), "dev-demo");
    const QString thread = server.apiOrigin() + "/support/threads/payments";
    // The count is taken before sending, so the check does not depend on how many messages the
    // thread starts with. A missing array also reads as 0, which the next line rejects.
    const int before = httpCall("GET", thread, {}, demo).json().object().value("messages").toArray().size();
    QVERIFY(before > 0);

    const auto sent = httpCall("POST", thread + "/messages",
                               "{\"text\":\"Where is it?\",\"attachments\":[\"https://img.test/a.png\"]}", demo);
    QCOMPARE(sent.status, 201);
    // Kept whole, since the thread read back below must end in this very object.
    const QJsonObject message = sent.json().object();
    QCOMPARE(message.value("text").toString(), QString("Where is it?"));
    QVERIFY(message.value("from_me").toBool());
    QVERIFY(message.value("has_image").toBool());
    QVERIFY(!message.value("created_at").toString().isEmpty());

    const QJsonArray messages = httpCall("GET", thread, {}, demo).json().object().value("messages").toArray();
    // Exactly one more message shows that the send was stored once. Comparing whole objects then
    // shows that the answer to the POST and the stored message agree in every field, created_at
    // included, and that new messages go to the end.
    QCOMPARE(messages.size(), before + 1);
    QCOMPARE(messages.last().toObject(), message);
    const QJsonArray threads = httpCall("GET", server.apiOrigin() + "/support/threads", {}, demo).json().array();
    // Read from the first entry, so the payments thread has to head the list after the send.
    QCOMPARE(threads.first().toObject().value("preview").toString(), QString("Where is it?"));

    // Nothing to send, a wrong kind, an unknown thread.
    QCOMPARE(httpCall("POST", thread + "/messages", "{\"text\":\"\",\"attachments\":[]}", demo).status, 400);
    // The text alone would be valid here; one attachment of the wrong type refuses the whole
    // message.
    QCOMPARE(httpCall("POST", thread + "/messages", "{\"text\":\"a\",\"attachments\":[3]}", demo).status, 400);
    QCOMPARE(httpCall("POST", thread + "/messages", "{\"text\":7}", demo).status, 400);
    // The body is well formed, so the 404 can only come from the thread id.
    QCOMPARE(
        httpCall("POST", server.apiOrigin() + "/support/threads/nowhere/messages", "{\"text\":\"a\"}", demo).status,
        404);
    QCOMPARE(httpCall("GET", server.apiOrigin() + "/support/threads/nowhere", {}, demo).status, 404);
  }

  void aLargeChat() {
    DevServerProcess server;
    // The long thread is chosen by an argument at start, so this test runs a server of its own.
    QVERIFY2(server.start({QStringLiteral("--large-chat")}), qPrintable(server.error()));
    const Headers demo = signIn(server.apiOrigin(), emulatorToken("uid-demo", "demo@velmora.test"), "dev-demo");
    const QJsonObject chat =
        httpCall("GET", server.apiOrigin() + "/support/threads/long-chat", {}, demo).json().object();
    // All 1,000 messages are expected in a single answer, without paging.
    QCOMPARE(chat.value("messages").toArray().size(), 1000);
    const QJsonArray threads = httpCall("GET", server.apiOrigin() + "/support/threads", {}, demo).json().array();
    // The extra thread goes to the end of the list, which leaves the first entry as the other test
    // expects it.
    QCOMPARE(threads.last().toObject().value("id").toString(), QString("long-chat"));
  }
};

QTEST_GUILESS_MAIN(TestDevServerSupport)

}  // namespace tst_devserver_support

#include "tst_devserver_support.moc"
