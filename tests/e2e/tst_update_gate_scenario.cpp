// A student starts a release the server no longer accepts: the update gate shows, "Update app"
// fetches the newer build from the stand-in backend's signed feed over HTTPS, installs it into
// the (test) installation, starts it with the app's arguments and asks this one to quit.
#include "platform/services/package_info.h"
#include "shell/update/release_builder.h"
#include "tests/fakes/app_driver.h"
#include "tests/fakes/e2e_backend.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/update_fixtures.h"

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QQuickItem>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace velmora;
using namespace velmora::test;

namespace tst_update_gate_scenario {

namespace {
void writeFile(const QString& path, const QByteArray& bytes, bool executable = false) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(f.write(bytes), bytes.size());
  f.close();
  if (executable) QVERIFY(f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
}

// Sees the application's quit event go by.
class QuitWatcher : public QObject {
 public:
  bool asked = false;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == qApp && event->type() == QEvent::Quit) asked = true;
    return false;
  }
};
}  // namespace

class TestUpdateGateScenario : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  E2eBackend backend_;
  std::unique_ptr<WarningGuard> warnings_;
  AppDriver app_;

  QString feedDir() const { return dir_.filePath("feed"); }

 private slots:
  void initTestCase() {
    const LocalCertificate certificate = makeLocalCertificate();
    writeFile(dir_.filePath("cert.pem"), certificate.certificatePem);
    writeFile(dir_.filePath("key.pem"), certificate.privateKeyPem);
    QVERIFY(QDir().mkpath(feedDir()));
    if (!backend_.start({"--update-dir", feedDir(), "--tls-cert", dir_.filePath("cert.pem"), "--tls-key",
                         dir_.filePath("key.pem")}))
      QFAIL(qPrintable(backend_.error()));
    QVERIFY(!backend_.devserver().updateOrigin().isEmpty());
    backend_.applyToThisProcess();
  }

  void cleanup() {
    if (warnings_) VELMORA_VERIFY_NO_QML_WARNINGS(*warnings_);
  }

  void updateAppInstallsTheNewerBuildAndRelaunches() {
    // The installation this run pretends to be: build 1 as `current`.
    const QString root = dir_.filePath("install");
    const QString marker = dir_.filePath("relaunched");
    writeFile(root + "/versions/1/bin/velmora", "#!/bin/sh\nexit 0\n", true);
    QVERIFY(QFile::link("versions/1", root + "/current"));

    // The newer build, published into the devserver's feed: started, it leaves word with its
    // arguments.
    writeFile(dir_.filePath("app/bin/velmora"), "#!/bin/sh\necho \"ran $*\" > '" + marker.toUtf8() + "'\n", true);
    const auto key = shell::update::generateSigningKey();
    QVERIFY(key);
    const qint64 newBuild = platform::PackageInfo().buildNumber().toLongLong() + 1;
    shell::update::ReleaseRequest release;
    release.privatePem = key->privatePem;
    release.appDir = dir_.filePath("app");
    release.version = "9.0.0";
    release.build = newBuild;
    release.baseUrl = backend_.devserver().updateOrigin();
    release.outDir = feedDir();
    QString error;
    QVERIFY2(shell::update::publishRelease(release, &error), qPrintable(error));

    // The server turns the running build away.
    const auto policy = httpCall("PUT", backend_.devserver().apiOrigin() + "/_dev/version",
                                 QJsonDocument(QJsonObject{{"min_build", newBuild}}).toJson());
    QCOMPARE(policy.status, 200);

    {
      QSettings config(backend_.configPath(), QSettings::IniFormat);
      config.setValue("update/feed_url", backend_.devserver().updateOrigin() + "/feed.json");
      config.setValue("update/public_key", key->publicKey);
      config.setValue("update/ca_file", dir_.filePath("cert.pem"));
      config.setValue("update/install_root", root);
    }

    warnings_ = std::make_unique<WarningGuard>();
    QVERIFY(app_.start());
    app_.resize(QSize(1280, 800));
    QVERIFY(app_.waitFor("updateGate", 15000));
    QQuickItem* button = app_.waitFor("updateButton");
    QVERIFY(button);
    QCOMPARE(button->property("label").toString(), QString("Update app"));

    // Relaunching asks the program to quit, and a quit reaches only a running application loop:
    // the tap and what follows run inside one, which the quit ends with 0. A fallback to the
    // download page ends it with 2, the watchdog with 1.
    QuitWatcher quit;
    qApp->installEventFilter(&quit);
    QStringList labels;
    QTimer::singleShot(0, this, [&] {
      if (!app_.click("updateButton")) QCoreApplication::exit(3);
    });
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
      const QString label = button->property("label").toString();
      if (labels.isEmpty() || labels.last() != label) labels << label;
      if (QQuickItem* message = app_.find("updateMessage"); message && message->isVisible()) QCoreApplication::exit(2);
    });
    watch.start(5);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
    watchdog.start(60000);
    const int ended = QCoreApplication::exec();
    watch.stop();
    watchdog.stop();
    qApp->removeEventFilter(&quit);
    QVERIFY2(ended == 0 && quit.asked,
             qPrintable(QString("the loop ended with %1; the gate showed: %2").arg(ended).arg(labels.join(", "))));
    // The gate ran the update from the tap (its last labels may still be on their way when the
    // new build starts).
    QVERIFY2(labels.contains("Checking…"), qPrintable(labels.join(", ")));

    // The new build was started, detached, with this program's arguments.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(marker).size() > 0, 10000);
    QFile ran(marker);
    QVERIFY(ran.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(ran.readAll()).trimmed(),
             QString("ran " + QCoreApplication::arguments().mid(1).join(' ')).trimmed());
    // It is current; the running version is kept for a way back.
    QCOMPARE(QFileInfo(root + "/current").canonicalFilePath(),
             QFileInfo(root + "/versions/" + QString::number(newBuild)).canonicalFilePath());
    QCOMPARE(QFileInfo(root + "/previous").canonicalFilePath(), QFileInfo(root + "/versions/1").canonicalFilePath());
    QVERIFY(QFileInfo::exists(root + "/versions/1/bin/velmora"));
  }
};

VELMORA_E2E_MAIN(TestUpdateGateScenario)

}  // namespace tst_update_gate_scenario

#include "tst_update_gate_scenario.moc"
