// velmora-release, as a publisher runs it: a key, then releases added to a signed feed.
#include "shell/update/release_builder.h"
#include "shell/update/safe_extractor.h"
#include "shell/update/update_feed.h"
#include "shell/update/update_signature.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace velmora::shell::update;
using velmora::shell::UpdateItem;

namespace tst_release_tool {

namespace {

// The tests run the built velmora-release program as a separate process, then check its exit code,
// its output and the files it leaves, reading those back with the shell's own feed, hash and
// signature functions. Each test works in its own temporary folder and follows the same order:
// make a key, write a small program tree, publish. Run carries the result; its code stays -1 when
// the process did not finish normally, which keeps that apart from the tool's own codes, 0 for
// success, 1 for a refused or failed job and 2 for missing options.
struct Run {
  int code = -1;
  QByteArray out;
};

// The tool is found relative to the test binary, in a sibling bin folder. An empty
// workingDirectory leaves the process in the caller's own directory.
Run tool(const QStringList& args, const QString& workingDirectory = {}) {
  QProcess p;
  p.setWorkingDirectory(workingDirectory);
  p.start(QCoreApplication::applicationDirPath() + "/../bin/velmora-release", args);
  // This is also false when the process could not start, so a tool that was not built shows up as
  // code -1.
  if (!p.waitForFinished(30000)) return {};
  // An exit code means something only after a normal exit, so a crash becomes -1 and cannot pass
  // for an expected 1. Trimming drops the final newline, so the output can be compared directly
  // with a key or a path.
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput().trimmed()};
}

// A file that cannot be opened reads as empty, the same as an empty file.
QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the smallest tree the tests publish, a single script at bin/velmora. The QFile closes as
// it leaves scope, so the bytes are on disk before the tool reads them.
void writeProgram(const QString& appDir) {
  QDir().mkpath(appDir + "/bin");
  QFile program(appDir + "/bin/velmora");
  QVERIFY(program.open(QIODevice::WriteOnly));
  program.write("#!/bin/sh\n");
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
    // Masking keeps just the group and other bits; none may be set on the private key.
    QCOMPARE(QFile::permissions(key) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
    const auto publicKey = parsePublicKey(QString::fromLatin1(keygen.out));
    QVERIFY(publicKey);
    // The public key derived from the saved private key must be the very text that keygen printed.
    QCOMPARE(publicKeyOf(readAll(key)), QString::fromLatin1(keygen.out));
    QCOMPARE(tool({"keygen", key}).code, 1);  // never overwrites a key

    writeProgram(dir.filePath("app"));

    const QString out = dir.filePath("out");
    // The build number also makes the version, so "3" publishes version 1.3, build 3.
    auto publish = [&](const QString& build, const QString& base) {
      return tool({"publish", "--key", key, "--app-dir", dir.filePath("app"), "--version", "1." + build, "--build",
                   build, "--base-url", base, "--out", out, "--arch", "x86_64"});
    };
    QCOMPARE(publish("2", "https://downloads.example/velmora").code, 0);
    // This base ends in a slash and the one before does not. The address checked below has a
    // single slash before the archive name.
    QCOMPARE(publish("3", "https://downloads.example/velmora/").code, 0);
    // Plain http is refused with 1, while the call after it lacks required options and gets 2.
    QCOMPARE(publish("4", "http://downloads.example/velmora/").code, 1);
    QCOMPARE(tool({"publish", "--key", key}).code, 2);

    const QByteArray feedBytes = readAll(out + "/feed.json");
    // The signature covers the exact bytes of the feed, so it is checked on what was read from
    // disk, before parsing.
    QVERIFY(
        verifyEd25519(*publicKey, feedBytes, *parseSignature(QString::fromLatin1(readAll(out + "/feed.json.sig")))));
    const auto feed = UpdateFeed::parse(feedBytes);
    QVERIFY(feed);
    // Builds 2 and 3 share the feed, and the refused build 4 added nothing.
    QCOMPARE(feed->items.size(), 2);
    const UpdateItem newest = *feed->newest("linux", "x86_64", 0);
    QCOMPARE(newest.build, 3);
    QCOMPARE(newest.url, QString("https://downloads.example/velmora/velmora-1.3-3-linux-x86_64.tar.gz"));
    const QString archive = out + "/velmora-1.3-3-linux-x86_64.tar.gz";
    QCOMPARE(newest.length, QFileInfo(archive).size());
    QCOMPARE(newest.sha256, sha256OfFile(archive));
    QVERIFY(verifyFileEd25519(*publicKey, archive, *parseSignature(newest.signature)));
    // The signature beside the archive and the one in the feed must be the same text; trimming
    // ignores a final newline.
    QCOMPARE(readAll(archive + ".sig").trimmed(), newest.signature.toLatin1());
  }

  // Paths as a publisher types them, relative to where the tool runs.
  void publishesWithRelativePaths() {
    QTemporaryDir dir;
    QCOMPARE(tool({"keygen", "key.pem"}, dir.path()).code, 0);
    writeProgram(dir.filePath("app"));
    const Run run = tool({"publish", "--key", "key.pem", "--app-dir", "app", "--version", "1.2", "--build", "2",
                          "--base-url", "https://downloads.example/velmora", "--out", "out", "--arch", "x86_64"},
                         dir.path());
    QCOMPARE(run.code, 0);
    const QString archive = dir.filePath("out/velmora-1.2-2-linux-x86_64.tar.gz");
    // A relative path in the output would be resolved against the test's own directory and miss
    // the temporary folder, so this passes only if the tool prints an absolute path.
    QCOMPARE(QFileInfo(QString::fromLocal8Bit(run.out)).absoluteFilePath(), archive);
    QDir().mkdir(dir.filePath("tree"));
    QString error;
    // Unpacking with the updater's extractor closes the circle: app/bin/velmora comes out as
    // bin/velmora, so entries are stored relative to the app folder.
    QVERIFY2(extractArchiveSafely(archive, dir.filePath("tree"), {}, &error), qPrintable(error));
    QCOMPARE(readAll(dir.filePath("tree/bin/velmora")), QByteArray("#!/bin/sh\n"));
  }

  // A release that cannot be made leaves the folder as it was: no partial archive, and the feed
  // of the last good release untouched.
  void aFailedPublishLeavesNothingBehind() {
    QTemporaryDir dir;
    const QString key = dir.filePath("key.pem");
    QCOMPARE(tool({"keygen", key}).code, 0);
    writeProgram(dir.filePath("app"));
    const QString out = dir.filePath("out");
    auto publish = [&](const QString& build) {
      return tool({"publish", "--key", key, "--app-dir", dir.filePath("app"), "--version", "1." + build, "--build",
                   build, "--base-url", "https://downloads.example/velmora", "--out", out, "--arch", "x86_64"});
    };
    QCOMPARE(publish("2").code, 0);
    // Hidden names are included so that a leftover dot file would show. The list holds names only,
    // so the feed's content is saved separately.
    const QStringList before = QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QByteArray feed = readAll(out + "/feed.json");

    // Packing stops at a pipe, after the program has gone into the archive.
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("app/zz-pipe")).constData(), 0600) == 0);
    QCOMPARE(publish("3").code, 1);
    QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    QCOMPARE(readAll(out + "/feed.json"), feed);
  }
};

QTEST_MAIN(TestReleaseTool)

}  // namespace tst_release_tool

#include "tst_release_tool.moc"
