// A student opens the support tab, opens the payments thread beside the list, sends a message and
// attaches a picture made here. The real app against the identity emulator and the devserver,
// driven with real mouse and keyboard events. The picture is chosen through a stand-in for the
// desktop's file chooser portal on a session bus of the test's own, so the app's picker, upload
// and chat run as they do on a desktop. Any QML warning fails.
#include "app/core/di/app_context.h"
#include "app/core/router/app_router.h"
#include "app/features/support/presentation/chat_page.h"
#include "tests/fakes/app_driver.h"
#include "tests/fakes/e2e_backend.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <signal.h>
#include <sys/types.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

using namespace velmora::test;

namespace {

// The file chooser portal as the desktop offers it, answering every OpenFile with one file. It
// lives on its own connection and thread: the app asks it with a blocking call.
class FakeFileChooser : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")
 public:
  FakeFileChooser(QString connectionName, QString file)
      : connection_(std::move(connectionName)), file_(std::move(file)) {}

 public slots:
  QDBusObjectPath OpenFile(const QString&, const QString&, const QVariantMap& options, const QDBusMessage& message) {
    const QString sender = message.service().mid(1).replace('.', '_');
    const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                             .arg(sender, options.value("handle_token").toString());
    // The answer comes as a signal on the request, after the call has returned.
    QMetaObject::invokeMethod(
        this,
        [this, path] {
          QDBusMessage response =
              QDBusMessage::createSignal(path, "org.freedesktop.portal.Request", QStringLiteral("Response"));
          response << 0u << QVariantMap{{"uris", QStringList{QUrl::fromLocalFile(file_).toString()}}};
          QDBusConnection(connection_).send(response);
        },
        Qt::QueuedConnection);
    return QDBusObjectPath(path);
  }

 private:
  QString connection_;
  QString file_;
};

// A session bus of this test's own, started before the application object exists: the platform
// layer may connect to the session bus as it starts, and a connection is made only once. Only a
// run of this test starts one; its address goes into DBUS_SESSION_BUS_ADDRESS.
pid_t ownBusPid = 0;
const bool ownBus = [] {
  std::ifstream cmdline("/proc/self/cmdline");
  const std::string args((std::istreambuf_iterator<char>(cmdline)), std::istreambuf_iterator<char>());
  if (args.find("tst_support_scenario") == std::string::npos) return false;
  FILE* daemon = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
  if (!daemon) return false;
  char address[512] = {};
  char pid[32] = {};
  const bool read = std::fgets(address, sizeof address, daemon) && std::fgets(pid, sizeof pid, daemon);
  pclose(daemon);
  if (!read) return false;
  address[std::strcspn(address, "\n")] = 0;
  ownBusPid = pid_t(std::atoi(pid));
  setenv("DBUS_SESSION_BUS_ADDRESS", address, 1);
  return true;
}();

}  // namespace

class TestSupportScenario : public QObject {
  Q_OBJECT

  E2eBackend backend_;
  std::unique_ptr<WarningGuard> warnings_;
  AppDriver app_;
  QString email_;
  QTemporaryDir dir_;
  QThread portalThread_;
  FakeFileChooser* portal_ = nullptr;

  QString api() { return backend_.devserver().apiOrigin(); }
  // The messages of the chat on screen, as the server gave them back after the last send.
  QList<velmora::ChatMessage> messages() {
    QQuickItem* screen = app_.find("chatScreen");
    auto* page = screen ? qobject_cast<velmora::ChatPage*>(screen->property("page").value<QObject*>()) : nullptr;
    return page ? page->messages()->messages() : QList<velmora::ChatMessage>{};
  }
  int shownMessages() {
    QQuickItem* list = app_.find("chatMessages");
    return list ? list->property("count").toInt() : -1;
  }

  // The stand-in portal on the test's own session bus.
  bool startPortal(const QString& picture) {
    if (!ownBus) return false;
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    portal_ = new FakeFileChooser("velmora-portal", picture);
    portal_->moveToThread(&portalThread_);
    portalThread_.start();
    bool ok = false;
    QMetaObject::invokeMethod(
        portal_,
        [this, address, &ok] {
          QDBusConnection c = QDBusConnection::connectToBus(QString::fromUtf8(address), "velmora-portal");
          ok = c.isConnected() && c.registerService("org.freedesktop.portal.Desktop") &&
               c.registerObject("/org/freedesktop/portal/desktop", portal_, QDBusConnection::ExportAllSlots);
        },
        Qt::BlockingQueuedConnection);
    return ok;
  }

 private slots:
  void initTestCase() {
    // A picture made here: a blue square with a yellow disc.
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor("#1F2C73"));
    QPainter painter(&image);
    painter.setBrush(QColor("#FFC933"));
    painter.drawEllipse(QPoint(160, 120), 70, 70);
    painter.end();
    const QString picture = dir_.filePath("screenshot.png");
    QVERIFY(image.save(picture));
    QVERIFY(startPortal(picture));

    if (!backend_.start()) QFAIL(qPrintable(backend_.error()));
    backend_.applyToThisProcess();
    email_ = QStringLiteral("ravi.%1@velmora.test").arg(QDateTime::currentMSecsSinceEpoch());
    QVERIFY(!backend_.createAccount(email_, "ravi-secret-1").isEmpty());
    QFile documents(sourceDir() + "/devserver/data/demo_student.json");
    QVERIFY(documents.open(QIODevice::ReadOnly));
    const QJsonObject demo = QJsonDocument::fromJson(documents.readAll()).object();
    QJsonObject student{{"email", email_},
                        {"name", "Ravi"},
                        {"roll_no", "21CS1100"},
                        {"username", "ravi_e2e"},
                        {"documents", QJsonObject{{"support_threads", demo.value("support_threads")},
                                                  {"support_chats", demo.value("support_chats")}}}};
    QVERIFY(backend_.addStudent(student));

    warnings_ = std::make_unique<WarningGuard>();
    QVERIFY(app_.start());
    app_.resize(QSize(1280, 800));
    QVERIFY(app_.signInToHome(email_, "ravi-secret-1"));
    QVERIFY(app_.dismissSheet("gotIt"));
  }

  void cleanup() {
    if (QTest::currentTestFailed()) std::fprintf(stderr, "%s", qPrintable(backend_.diagnostics()));
    VELMORA_VERIFY_NO_QML_WARNINGS(*warnings_);
  }

  void cleanupTestCase() {
    portalThread_.quit();
    portalThread_.wait();
    delete portal_;
    if (ownBusPid > 0) kill(ownBusPid, SIGTERM);
  }

  void openAThreadBesideTheList() {
    QVERIFY(app_.waitForSettled("sideTab2"));
    QVERIFY(app_.click("sideTab2"));
    QTRY_COMPARE(app_.location(), QString("/support"));
    QVERIFY(app_.waitFor("supportSelectNote"));
    QVERIFY(app_.waitForSettled("supportThread_payments"));
    QVERIFY(app_.click("supportThread_payments"));
    QVERIFY(app_.waitFor("chatMessages"));
    QTRY_COMPARE(shownMessages(), 4);
    QCOMPARE(app_.location(), QString("/support"));  // beside the list, not a new page
  }

  void sendAMessage() {
    QVERIFY(app_.type("chatComposer", "Is the refund on its way?"));
    QVERIFY(app_.waitFor("chatSend"));
    QVERIFY(app_.click("chatSend"));
    QTRY_COMPARE_WITH_TIMEOUT(shownMessages(), 5, 10000);
    QCOMPARE(app_.find("chatComposer")->property("text").toString(), QString());
    QCOMPARE(messages().last().text, QString("Is the refund on its way?"));
    QVERIFY(messages().last().fromMe);
  }

  void attachAPicture() {
    QVERIFY(app_.waitForSettled("chatAttach"));
    QVERIFY(app_.click("chatAttach"));
    QVERIFY(app_.waitForSettled("pictureFromLibrary"));
    QVERIFY(app_.click("pictureFromLibrary"));
    QTRY_COMPARE_WITH_TIMEOUT(shownMessages(), 6, 15000);
    const velmora::ChatMessage sent = messages().last();
    QCOMPARE(sent.text, QString());
    QCOMPARE(sent.attachments.size(), 1);
    const QString link = sent.attachments.first();
    QVERIFY2(link.startsWith(api() + "/uploads/files/chat-"), qPrintable(link));
    // The picture the server keeps is the one made here.
    const auto stored = httpCall("GET", link);
    QCOMPARE(stored.status, 200);
    QImage back;
    QVERIFY(back.loadFromData(stored.body));
    QCOMPARE(back.size(), QSize(320, 240));
    // It shows in the chat.
    QVERIFY(app_.waitForSettled("chatPicture"));
  }
};

VELMORA_E2E_MAIN(TestSupportScenario)
#include "tst_support_scenario.moc"
