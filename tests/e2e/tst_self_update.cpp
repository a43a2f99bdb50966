// The program's window asked for an update over its channel, as the app asks: the engine made
// from configuration installs a newer build of a test installation and starts it again.
#include "platform/config/app_config.h"
#include "platform/method_channel.h"
#include "platform/services/package_info.h"
#include "shell/main_window.h"
#include "shell/update/release_builder.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/update_fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

namespace tst_self_update {

namespace {
// Makes missing parent folders and replaces an existing file. A failed QVERIFY returns from this
// helper only: the test is marked as failed, but the caller runs on.
void writeAll(const QString& path, const QByteArray& bytes, bool executable = false) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
  f.close();
  if (executable) f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
}
}  // namespace

// Builds a small installation and a newer signed release in a temporary folder, serves the release
// from a local HTTPS server and asks the window's update channel to install it. Success is judged
// from outside, by the marker file the new build writes, the "current" link and the states
// reported over the channel.
class TestSelfUpdate : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { test::isolateUserFolders(); }

  void installUpdatesTheInstallationAndRelaunches() {
    QTemporaryDir dir;
    const QString root = dir.filePath("install");
    const QString marker = dir.filePath("relaunched");
    writeAll(root + "/versions/1/bin/velmora", "#!/bin/sh\nexit 0\n", true);
    // The link target is relative, so it resolves against the folder that holds the link, the
    // installation root.
    QVERIFY(QFile::link("versions/1", root + "/current"));
    // The new build, started again, leaves word that it ran and with which arguments.
    writeAll(dir.filePath("app/bin/velmora"), "#!/bin/sh\necho \"$@\" > '" + marker.toUtf8() + "'\n", true);

    // The server uses this certificate, and its PEM file becomes the engine's CA file below. The
    // server is made before the release because its origin goes into the release's base URL.
    const test::LocalCertificate certificate = test::makeLocalCertificate();
    test::HttpsTestServer server(certificate);
    writeAll(dir.filePath("ca.pem"), certificate.certificatePem);
    // One key pair serves both sides: the private half goes into the release request, the public
    // half into the app's configuration.
    const auto key = shell::update::generateSigningKey();
    shell::update::ReleaseRequest release;
    release.privatePem = key->privatePem;
    release.appDir = dir.filePath("app");
    release.version = "9.0.0";
    // One above the running program's build, so the release counts as newer: a running build 41
    // would publish 42 and expect versions/42 at the end.
    release.build = platform::PackageInfo().buildNumber().toLongLong() + 1;
    release.baseUrl = server.origin() + "/files";
    release.outDir = dir.filePath("out");
    QString error;
    QVERIFY2(shell::update::publishRelease(release, &error), qPrintable(error));
    // The paths must match the URLs handed out: feed.json is served at /feed.json, everything else
    // under /files/, the release's base URL.
    for (const QString& name : QDir(release.outDir).entryList(QDir::Files)) {
      QFile f(release.outDir + "/" + name);
      QVERIFY(f.open(QIODevice::ReadOnly));
      server.serve((name.startsWith("feed") ? "/" : "/files/") + name, {f.readAll()});
    }

    platform::AppConfig config = platform::AppConfig::defaults();
    config.updateFeedUrl = server.origin() + "/feed.json";
    config.updatePublicKey = key->publicKey;
    config.updateCaFile = dir.filePath("ca.pem");
    config.updateInstallRoot = root;
    shell::MainWindow window;
    window.setUp(config);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QStringList states;
    auto* app = window.updaterChannel()->appEnd();
    // Set before "install" is sent, so the first state, "checking", is not missed.
    app->setMethodCallHandler([&](const platform::MethodCall& call, const platform::MethodReply& reply) {
      states << call.arguments.toMap().value("state").toString();
      reply(platform::MethodResponse::success());
    });
    app->invokeMethod("install");

    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), 20000);
    // The last states may still be crossing the channel when the new build has started.
    QTRY_COMPARE(states.count("installing"), 2);
    QCOMPARE(states.first(), QString("checking"));
    QVERIFY(!states.contains("error"));
    // symLinkTarget() gives an absolute path, so the expected folder is made absolute too.
    QCOMPARE(QFileInfo(root + "/current").symLinkTarget(),
             QFileInfo(root + "/versions/" + QString::number(release.build)).absoluteFilePath());
    QVERIFY(QFileInfo::exists(root + "/versions/1/bin/velmora"));
    QFile args(marker);
    QVERIFY(args.open(QIODevice::ReadOnly));
    // The script wrote its arguments with echo, whose line end trimmed() removes. They must equal
    // this process's own arguments without the program name.
    QCOMPARE(QString::fromUtf8(args.readAll()).trimmed(), QCoreApplication::arguments().mid(1).join(' '));
  }
};

QTEST_MAIN(TestSelfUpdate)

}  // namespace tst_self_update

#include "tst_self_update.moc"
