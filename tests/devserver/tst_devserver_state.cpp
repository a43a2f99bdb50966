// The stand-in backend's kept state (--state FILE): a restart keeps what a student changed (the
// device the account is bound to, a purchase, the mudras it spent), and --reset starts afresh.
#include "tests/fakes/devserver_process.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora::test;

namespace tst_devserver_state {

namespace {

using Headers = QList<QPair<QByteArray, QByteArray>>;

// The device the student signs in on, and the one headers sends unless a test names another.
const QByteArray kDevice = "device-kept-1";

// Takes the server as an argument because each test starts its own. It sends no credentials, and
// an email the server does not know gives an empty object.
QJsonObject studentIn(const DevServerProcess& server, const QString& email) {
  const auto all = httpCall("GET", server.apiOrigin() + "/_dev/state");
  for (const QJsonValue& s : all.json().object().value("students").toArray())
    if (s.toObject().value("email").toString() == email) return s.toObject();
  return {};
}

}  // namespace

// The tests share one directory and run in the order they are declared: the first leaves a kept
// student in state.json, and the second starts on that same file with --reset and must not find
// them.
class TestDevServerState : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  const QString email_ = "kept@velmora.test";
  // The email must be the seeded one. The same token is used before and after the restart, which
  // shows that the server needs no new sign-in.
  const QByteArray token_ = emulatorToken("uid-kept", "kept@velmora.test");

  Headers headers(const QByteArray& device = kDevice) const {
    return {{"Authorization", "Bearer " + token_}, {"x-device-id", device}};
  }
  QStringList stateArgs(bool reset = false) const {
    // The path is the same on each call, so a second start reads what the first one wrote.
    QStringList args{"--state", dir_.filePath("state.json")};
    if (reset) args << "--reset";
    return args;
  }

 private slots:
  void aRestartKeepsTheBindingAndThePurchase() {
    QVERIFY(dir_.isValid());
    {
      // The block ends this server's lifetime before the next one starts on the same state file.
      DevServerProcess server;
      QVERIFY2(server.start(stateArgs()), qPrintable(server.error()));
      const QByteArray seed = QString(
                                  "{'email':'%1','name':'Kept','roll_no':'K1','username':'kept','profile':"
                                  "{'mudras':100}}")
                                  .arg(email_)
                                  .replace('\'', '"')
                                  .toUtf8();
      QCOMPARE(httpCall("POST", server.apiOrigin() + "/_dev/students", seed).status, 201);
      const auto session = httpCall("POST", server.apiOrigin() + "/auth/session", "{\"device_id\":\"" + kDevice + "\"}",
                                    {{"Authorization", "Bearer " + token_}});
      QCOMPARE(session.json().object().value("outcome").toString(), QString("signed_in"));
      QCOMPARE(httpCall("PUT", server.apiOrigin() + "/cart/items/ml-310", {}, headers()).status, 200);
      const auto order = httpCall("POST", server.apiOrigin() + "/payments", {}, headers());
      QCOMPARE(order.status, 200);
      const QString paymentId = order.json().object().value("payment_id").toString();
      // No verification follows, so the purchase found after the restart rests on the reported
      // outcome alone.
      QCOMPARE(httpCall("POST", server.webOrigin() + "/pay/" + paymentId + "/outcome", "{\"outcome\":\"paid\"}",
                        {{"Authorization", "Bearer " + token_}})
                   .status,
               200);
    }

    DevServerProcess restarted;
    QVERIFY2(restarted.start(stateArgs()), qPrintable(restarted.error()));
    // Read before any other request, so it shows what was loaded from the file.
    const QJsonObject kept = studentIn(restarted, email_);
    QCOMPARE(kept.value("device_id").toString(), QString::fromLatin1(kDevice));
    QVERIFY(kept.value("purchased").toArray().contains(QJsonValue("ml-310")));
    // The same device goes on without signing in again; another one is still refused.
    const auto me = httpCall("GET", restarted.apiOrigin() + "/me", {}, headers());
    QCOMPARE(me.status, 200);
    // The student was seeded with 100 mudras, so a lower balance means the debit was kept too.
    QVERIFY(me.json().object().value("mudras").toInt() < 100);
    // The token is the valid one; only the device differs, and that alone brings the 409.
    QCOMPARE(httpCall("GET", restarted.apiOrigin() + "/me", {}, headers("device-other")).status, 409);
    const auto history = httpCall("GET", restarted.apiOrigin() + "/payments", {}, headers());
    QVERIFY2(history.body.contains("ml-310"), history.body.constData());
  }

  void resetStartsFromTheFixtures() {
    DevServerProcess server;
    QVERIFY2(server.start(stateArgs(true)), qPrintable(server.error()));
    QVERIFY(studentIn(server, email_).isEmpty());
    QVERIFY(!studentIn(server, "demo@velmora.test").isEmpty());
  }

  void aStateItDidNotWriteStopsTheStart() {
    QFile file(dir_.filePath("broken.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Cut off in mid-object, so it cannot be parsed. The file is closed before the start so that
    // the server finds these bytes on disk.
    file.write("{\"students\": ");
    file.close();
    DevServerProcess server;
    QVERIFY(!server.start({"--state", file.fileName()}));
  }
};

QTEST_GUILESS_MAIN(TestDevServerState)

}  // namespace tst_devserver_state

#include "tst_devserver_state.moc"
