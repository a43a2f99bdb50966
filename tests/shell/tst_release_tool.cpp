// velmora-release, as a publisher runs it: a key, then releases added to a signed feed.
#include "shell/update/release_builder.h"
#include "shell/update/update_feed.h"
#include "shell/update/update_signature.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora::shell::update;
using velmora::shell::UpdateItem;

namespace {

struct Run {
  int code = -1;
  QByteArray out;
};

Run tool(const QStringList& args) {
  QProcess p;
  p.start(QCoreApplication::applicationDirPath() + "/../bin/velmora-release", args);
  if (!p.waitForFinished(30000)) return {};
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput().trimmed()};
}

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestReleaseTool : public QObject {
  Q_OBJECT

 private slots:
  void publishesSignedReleasesIntoOneFeed() {
    QTemporaryDir dir;
    const QString key = dir.filePath("key.pem");
    const Run keygen = tool({"keygen", key});
    QCOMPARE(keygen.code, 0);
    QCOMPARE(QFile::permissions(key) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
    const auto publicKey = parsePublicKey(QString::fromLatin1(keygen.out));
    QVERIFY(publicKey);
    QCOMPARE(publicKeyOf(readAll(key)), QString::fromLatin1(keygen.out));
    QCOMPARE(tool({"keygen", key}).code, 1);  // never overwrites a key

    QDir().mkpath(dir.filePath("app/bin"));
    QFile program(dir.filePath("app/bin/velmora"));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\n");
    program.close();

    const QString out = dir.filePath("out");
    auto publish = [&](const QString& build, const QString& base) {
      return tool({"publish", "--key", key, "--app-dir", dir.filePath("app"), "--version", "1." + build, "--build",
                   build, "--base-url", base, "--out", out, "--arch", "x86_64"});
    };
    QCOMPARE(publish("2", "https://downloads.example/velmora").code, 0);
    QCOMPARE(publish("3", "https://downloads.example/velmora/").code, 0);
    QCOMPARE(publish("4", "http://downloads.example/velmora/").code, 1);
    QCOMPARE(tool({"publish", "--key", key}).code, 2);

    const QByteArray feedBytes = readAll(out + "/feed.json");
    QVERIFY(
        verifyEd25519(*publicKey, feedBytes, *parseSignature(QString::fromLatin1(readAll(out + "/feed.json.sig")))));
    const auto feed = UpdateFeed::parse(feedBytes);
    QVERIFY(feed);
    QCOMPARE(feed->items.size(), 2);
    const UpdateItem newest = *feed->newest("linux", "x86_64", 0);
    QCOMPARE(newest.build, 3);
    QCOMPARE(newest.url, QString("https://downloads.example/velmora/velmora-1.3-3-linux-x86_64.tar.gz"));
    const QString archive = out + "/velmora-1.3-3-linux-x86_64.tar.gz";
    QCOMPARE(newest.length, QFileInfo(archive).size());
    QCOMPARE(newest.sha256, sha256OfFile(archive));
    QVERIFY(verifyFileEd25519(*publicKey, archive, *parseSignature(newest.signature)));
    QCOMPARE(readAll(archive + ".sig").trimmed(), newest.signature.toLatin1());
  }
};

QTEST_MAIN(TestReleaseTool)
#include "tst_release_tool.moc"
