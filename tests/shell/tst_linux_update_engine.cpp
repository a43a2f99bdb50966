// The Linux update engine against a signed feed served over HTTPS on 127.0.0.1: what it installs,
// and everything it must refuse without touching the running installation.
#include "platform/method_channel.h"
#include "shell/update/linux_update_engine.h"
#include "shell/update/release_builder.h"
#include "shell/update/update_feed.h"
#include "shell/velmora_updater.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/update_fixtures.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace velmora;
using namespace velmora::shell::update;
using test::CraftedEntry;
using test::HttpsTestServer;
using Kind = test::CraftedEntry::Kind;
using shell::UpdateItem;

namespace tst_linux_update_engine {

namespace {

// Runs LinuxUpdateEngine from the feed to the relaunch against a local HTTPS server, and reads the
// outcome from the reported states and the folders on disk. Fixture builds an installation with
// build 1, publishes and signs build 2, and serves both feed and archive; a case then changes one
// thing. runInstall() drives the engine through the updater and its channel and returns the states
// together with the relaunch command. After a refusal the installation must be just as it was:
// same current link, one version, empty staging. After a good run current and previous have moved
// on.
QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the folders on the way. Empty perms leave the rights that the system gives a new file.
void writeAll(const QString& path, const QByteArray& bytes, QFile::Permissions perms = {}) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
  f.close();
  if (perms) f.setPermissions(perms);
}

// Rights 0755: the owner may do everything, others may read and run.
const QFile::Permissions kExecutable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                       QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

// One installation (build 1 running), one signing key, and a feed offering build 2, served over
// HTTPS; each case changes some of it before the run.
struct Fixture {
  QTemporaryDir dir;
  // Declared before server, which is built from it; members are initialised in this order.
  test::LocalCertificate certificate = test::makeLocalCertificate();
  test::HttpsTestServer server{certificate};
  SigningKeyPair key = *generateSigningKey();
  LinuxUpdateEngine::Options options;
  QString root;
  QString out;
  QString archiveName;
  UpdateFeed feed;

  // Lays out versions/<build> with current as a link to one of them, then the tree of the new
  // program, and publishes that as build 2.
  Fixture() {
    root = dir.filePath("install");
    out = dir.filePath("out");
    writeAll(root + "/versions/1/bin/velmora", "#!/bin/sh\necho build 1\n", kExecutable);
    writeAll(root + "/versions/1/lib/data.txt", "one");
    // The target is relative to the link's own folder, so it leads to versions/1 under root.
    QFile::link("versions/1", root + "/current");

    writeAll(dir.filePath("ca.pem"), certificate.certificatePem);
    // No public authority has signed the test's certificate, so the engine is told to accept this
    // one.
    options.feedUrl = server.origin() + "/feed.json";
    options.publicKey = key.publicKey;
    options.caFile = dir.filePath("ca.pem");
    options.installRoot = root;
    options.runningBuild = 1;
    options.arch = "x86_64";
    options.programPath = QCoreApplication::applicationFilePath();
    // One argument holds a space, so the relaunch must pass the list on as it is and not join and
    // split it.
    options.arguments = {"--flag", "a b"};

    writeAll(dir.filePath("app/bin/velmora"), "#!/bin/sh\necho build 2\n", kExecutable);
    writeAll(dir.filePath("app/lib/data.txt"), "two");
    // A link that stays inside the tree is legitimate: it has to survive packing and unpacking.
    QFile::link("data.txt", dir.filePath("app/lib/alias.txt"));
    publish(2);
  }

  // Packs the app folder as a release and serves it. The version follows the build: publish(2)
  // gives 0.2.0, the text that the altered feed case looks for.
  void publish(qint64 build) {
    ReleaseRequest r;
    r.privatePem = key.privatePem;
    r.appDir = dir.filePath("app");
    r.version = QString("0.%1.0").arg(build);
    r.build = build;
    r.arch = "x86_64";
    r.baseUrl = server.origin() + "/files/";
    r.outDir = out;
    QString error;
    const auto archive = publishRelease(r, &error);
    QVERIFY2(archive, qPrintable(error));
    archiveName = QFileInfo(*archive).fileName();
    // Read back from the file just written, so a case can change the feed's fields and sign it
    // again.
    feed = *UpdateFeed::parse(readAll(out + "/feed.json"));
    serveAll();
  }

  // Serves what is in `out` as it stands, and `feed` signed as it stands.
  void serveAll() {
    for (const QString& name : QDir(out).entryList(QDir::Files))
      server.serve("/files/" + name, {readAll(out + "/" + name)});
    resignFeed();
  }

  // The signature covers the exact bytes served, so both are replaced together. Call this after
  // each change to feed; a case that alters the served body without it gets a signature that no
  // longer fits.
  void resignFeed() {
    const QByteArray bytes = feed.toJson();
    server.serve("/feed.json", {bytes});
    server.serve("/feed.json.sig", {signBytes(key.privatePem, bytes)->toBase64()});
  }

  // Replaces the newest item's archive with `entries`, signed as a good release would be.
  void offerArchive(const QList<CraftedEntry>& entries) {
    const QString path = dir.filePath("crafted.tar.gz");
    QVERIFY(test::writeTarGz(path, entries));
    const QByteArray bytes = readAll(path);
    // Length, hash and signature all fit the new bytes, so the engine can refuse such an archive
    // only for what is inside it.
    UpdateItem& item = feed.items.last();
    item.length = bytes.size();
    item.sha256 = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    item.signature = QString::fromLatin1(signBytes(key.privatePem, bytes)->toBase64());
    // Served at the address of the published archive, so the item's url stays as it is.
    server.serve("/files/" + archiveName, {bytes});
    resignFeed();
  }

  QString archivePath() const { return "/files/" + archiveName; }
};

struct RunResult {
  // In the order they arrived; each map has a state and, where it applies, a progress or a
  // message.
  QList<QVariantMap> states;
  // The program followed by its arguments in one flat list; empty when no relaunch was asked for.
  QStringList relaunched;
};

// Runs one install through the updater bridge, as the app would, until it ends.
// `installs` > 1 asks again while the run is under way, as an impatient app would.
RunResult runInstall(LinuxUpdateEngine::Options options, int installs = 1) {
  RunResult result;
  // Takes the place of starting a program: it notes the command and reports success. Options came
  // in by value, so the caller's copy keeps its own.
  options.relaunch = [&result](const QString& program, const QStringList& arguments) {
    result.relaunched << program << arguments;
    return true;
  };
  platform::MethodChannel channel("velmora/updater");
  channel.appEnd()->setMethodCallHandler([&](const platform::MethodCall& call, const platform::MethodReply& reply) {
    result.states << call.arguments.toMap();
    reply(platform::MethodResponse::success());
  });
  // The updater deletes an engine that does not start (an http: feed, say) inside `install`: the
  // wait must see that end, not read the engine after it.
  QPointer<LinuxUpdateEngine> engine;
  {
    shell::VelmoraUpdater updater;
    updater.channel = channel.hostEnd();
    updater.engineFactory = [&](shell::UpdateUserDriver* driver) -> std::unique_ptr<shell::UpdateEngine> {
      // The pointer is noted before ownership goes to the updater, and turns null by itself when
      // the updater deletes the engine.
      auto made = std::make_unique<LinuxUpdateEngine>(options, driver);
      engine = made.get();
      return made;
    };
    // All calls are made before the event loop is waited on, so the later ones meet a run still
    // under way.
    for (int i = 0; i < installs; ++i) updater.install();
    // Null is tested first, so a deleted engine is never asked anything. A run still going after
    // 20 seconds gives a warning, and the checks on the states then judge it.
    if (!QTest::qWaitFor([&] { return !engine || !engine->isRunning(); }, 20000))
      qWarning("the update run did not end");
    test::drainEvents();  // the last state crosses the channel
  }
  return result;
}

// With no states at all this gives an empty text, so the comparison fails with a readable message
// instead of a crash.
QString lastState(const RunResult& r) {
  return r.states.isEmpty() ? QString() : r.states.last().value("state").toString();
}

}  // namespace

class TestLinuxUpdateEngine : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { test::isolateUserFolders(); }

  // Follows one good run with two install calls: the order of the states, the progress values, the
  // folders and the relaunch, then a second run on the same feed.
  void aGoodUpdateIsInstalledAndRelaunched() {
    Fixture f;
    const RunResult r = runInstall(f.options, 2);

    QStringList order;
    QList<double> download, extraction;
    for (const QVariantMap& s : r.states) {
      const QString state = s.value("state").toString();
      QVERIFY2(!s.contains("message"), qPrintable(s.value("message").toString()));
      if (s.contains("progress")) (state == "downloading" ? download : extraction) << s.value("progress").toDouble();
      // Repeats in a row count once, and a state with progress gets a mark of its own. Any number
      // of download reports therefore folds into a single "downloading %".
      const QString step = state + (s.contains("progress") ? " %" : "");
      if (order.isEmpty() || order.last() != step) order << step;
    }
    QCOMPARE(order,
             (QStringList{"checking", "downloading", "downloading %", "extracting", "extracting %", "installing"}));
    QCOMPARE(std::count_if(r.states.begin(), r.states.end(), [](auto& s) { return s.value("state") == "installing"; }),
             2);
    // The second install joined the run under way instead of starting another.
    QCOMPARE(std::count_if(r.states.begin(), r.states.end(), [](auto& s) { return s.value("state") == "checking"; }),
             1);
    // The program and its two arguments, so exactly one relaunch although install was called
    // twice.
    QCOMPARE(r.relaunched.size(), 3);
    QVERIFY(std::is_sorted(download.begin(), download.end()));
    QCOMPARE(download.last(), 1.0);
    QVERIFY(!extraction.isEmpty() && extraction.last() <= 1.0);

    // The new version is current, the old one kept as previous and untouched.
    QCOMPARE(QFileInfo(f.root + "/current").symLinkTarget(), QFileInfo(f.root + "/versions/2").absoluteFilePath());
    QCOMPARE(QFileInfo(f.root + "/previous").symLinkTarget(), QFileInfo(f.root + "/versions/1").absoluteFilePath());
    QCOMPARE(readAll(f.root + "/current/lib/data.txt"), QByteArray("two"));
    QCOMPARE(readAll(f.root + "/current/lib/alias.txt"), QByteArray("two"));
    QVERIFY(QFileInfo(f.root + "/current/bin/velmora").isExecutable());
    QCOMPARE(readAll(f.root + "/versions/1/lib/data.txt"), QByteArray("one"));
    // The working folder is emptied after success as well, so nothing of the download stays
    // behind.
    QCOMPARE(QDir(f.root + "/staging").entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    QCOMPARE(r.relaunched, (QStringList{f.root + "/current/bin/velmora", "--flag", "a b"}));

    // The same feed again offers nothing new: build 2 was accepted.
    f.options.runningBuild = 1;
    const RunResult again = runInstall(f.options);
    QCOMPARE(lastState(again), QString("none"));
    QVERIFY(again.relaunched.isEmpty());
  }

  // Started from an older version than `current` (an update installed, not yet relaunched):
  // the installation is found from the program's own place, and the running version survives.
  void theRunningVersionIsKeptWhenItIsNotCurrent() {
    Fixture f;
    // Builds by hand what an earlier update leaves behind: version 2 in place, current pointing at
    // it, and build 2 noted as accepted.
    writeAll(f.root + "/versions/2/bin/velmora", "#!/bin/sh\necho build 2\n", kExecutable);
    QFile::remove(f.root + "/current");
    QFile::link("versions/2", f.root + "/current");
    writeAll(f.root + "/state/accepted-build", "2\n");
    f.publish(3);
    // With no root given, it has to be derived from <root>/versions/1/bin/velmora.
    f.options.installRoot.clear();
    f.options.programPath = f.root + "/versions/1/bin/velmora";

    const RunResult r = runInstall(f.options);
    QCOMPARE(lastState(r), QString("installing"));
    QCOMPARE(QFileInfo(f.root + "/current").symLinkTarget(), QFileInfo(f.root + "/versions/3").absoluteFilePath());
    QCOMPARE(QFileInfo(f.root + "/previous").symLinkTarget(), QFileInfo(f.root + "/versions/2").absoluteFilePath());
    // All three stay: 3 is current, 2 is previous, and 1 is still running and needs its files.
    QCOMPARE(QDir(f.root + "/versions").entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             (QStringList{"1", "2", "3"}));
    // A root found from the program's place is compared in its canonical form, as the temporary
    // folder may itself lie behind a link.
    QCOMPARE(r.relaunched.value(0), QFileInfo(f.root).canonicalFilePath() + "/current/bin/velmora");
  }

  // Download hosts answer the archive's address with a redirect, which carries a length of its
  // own (of its short page) or none; the length that counts is the final answer's.
  void aRedirectedDownloadIsInstalled_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("announceLength");
    QTest::addColumn<bool>("otherHost");
    QTest::newRow("302 with a length, same host") << 302 << true << false;
    QTest::newRow("302 without a length, same host") << 302 << false << false;
    QTest::newRow("301 with a length, another host") << 301 << true << true;
    QTest::newRow("307 without a length, another host") << 307 << false << true;
  }
  void aRedirectedDownloadIsInstalled() {
    QFETCH(int, status);
    QFETCH(bool, announceLength);
    QFETCH(bool, otherHost);
    Fixture f;
    // A second server with the same certificate, so the CA file already in the options covers it
    // too.
    HttpsTestServer mirror{f.certificate};
    HttpsTestServer& host = otherHost ? mirror : f.server;
    const QString origin = otherHost ? mirror.localhostOrigin() : f.server.origin();
    // The good answer is taken over first; after the next statement the old address holds only the
    // redirect, which would then lead to itself.
    host.serve("/mirror/" + f.archiveName, f.server.route(f.archivePath()));
    f.server.serve(f.archivePath(),
                   HttpsTestServer::Response::redirect(origin + "/mirror/" + f.archiveName, status, announceLength));

    const RunResult r = runInstall(f.options);
    QCOMPARE(lastState(r), QString("installing"));
    // Shows that the archive really came by way of the redirect.
    QVERIFY(host.requested().contains("/mirror/" + f.archiveName));
    QCOMPARE(readAll(f.root + "/current/lib/data.txt"), QByteArray("two"));
    QCOMPARE(r.relaunched.value(0), f.root + "/current/bin/velmora");
  }

  void refusedUpdatesLeaveTheInstallationAlone_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("ending");
    // A name's position is the case number in the switch below, so a new one goes at the end and
    // needs its own case there.
    const char* names[] = {"flipped byte in the archive",
                           "flipped byte in the feed",
                           "wrong key",
                           "older build",
                           "equal build",
                           "build not above the accepted one",
                           "length shorter than the body",
                           "length longer than the body",
                           "truncated download",
                           "http: feed",
                           "http: archive",
                           "archive with ../x",
                           "archive with an absolute path",
                           "archive with an escaping link",
                           "archive without the program",
                           "unwritable install folder",
                           "feed signature missing",
                           "archive signed by another key, feed good",
                           "length one short",
                           "length one long",
                           "length one short, body without a length",
                           "length one long, body without a length",
                           "redirect from https to http",
                           "link written through an earlier link",
                           "link through a link that comes later",
                           "hard link through an escaping link",
                           "hard link to a symbolic link",
                           "unpacked size past 20 times the archive",
                           "unpacked size past the setting",
                           "entries past the setting",
                           "50 MB feed",
                           "50 MB feed without a length"};
    for (int i = 0; i < int(std::size(names)); ++i) {
      // Cases 3 to 5 offer a sound release that is simply not newer, which ends as "none"; the
      // others must end as an error.
      const bool nothingNewer = i >= 3 && i <= 5;
      QTest::newRow(names[i]) << i << QString(nothingNewer ? "none" : "error");
    }
  }

  void refusedUpdatesLeaveTheInstallationAlone() {
    QFETCH(int, which);
    QFETCH(QString, ending);
    Fixture f;
    // Case 12 tries to write here, and the checks at the end want it absent in every case.
    const QString outside = f.dir.filePath("outside-" + QString::number(which));
    bool dropPrivileges = false;
    switch (which) {
      case 0:
        // Flips one bit and keeps the length, so the refusal has to come from the hash or the
        // signature.
        f.server.route(f.archivePath()).body[100] ^= 0x01;
        break;
      case 1: {
        auto& body = f.server.route("/feed.json").body;
        // Still valid JSON of the same length, but the signature was made over the old bytes.
        body.replace("0.2.0", "0.2.1");
        break;
      }
      case 2:
        f.options.publicKey = generateSigningKey()->publicKey;
        break;
      case 3:
        f.options.runningBuild = 3;
        break;
      case 4:
        f.options.runningBuild = 2;
        break;
      case 5:
        // The running build is 1 and build 2 is offered, so the engine has to read the recorded
        // build to turn it down.
        writeAll(f.root + "/state/accepted-build", "2\n");
        break;
      case 6:
        // The feed is signed again, so its signature holds and only the length disagrees with the
        // body.
        f.feed.items.last().length -= 10;
        f.resignFeed();
        break;
      case 7:
        f.feed.items.last().length += 10;
        f.resignFeed();
        break;
      case 8:
        f.server.route(f.archivePath()).truncateAt = f.server.route(f.archivePath()).body.size() / 2;
        break;
      case 9:
        f.options.feedUrl.replace("https:", "http:");
        break;
      case 10:
        f.feed.items.last().url.replace("https:", "http:");
        f.resignFeed();
        break;
      case 11:
        // The program itself is present and in order, which leaves the second entry as the only
        // ground for refusal. The cases below follow the same pattern.
        f.offerArchive({{"bin/velmora", Kind::File, "#!/bin/sh\n", {}, 0755}, {"../x", Kind::File, "x"}});
        break;
      case 12:
        f.offerArchive({{"bin/velmora", Kind::File, "#!/bin/sh\n", {}, 0755}, {outside, Kind::File, "x"}});
        break;
      case 13:
        // Counted from lib, the first step up reaches the tree's top and the other four lead out
        // of it.
        f.offerArchive({{"bin/velmora", Kind::File, "#!/bin/sh\n", {}, 0755},
                        {"lib", Kind::Directory, {}, {}, 0755},
                        {"lib/out", Kind::Symlink, {}, "../../../../.."}});
        break;
      case 14:
        f.offerArchive({{"lib/data.txt", Kind::File, "two"}});
        break;
      case 15:
        dropPrivileges = true;
        break;
      case 16:
        // The feed itself is unchanged; a missing signature must count as a bad one, not as none
        // needed.
        f.server.serve("/feed.json.sig", {"", 404});
        break;
      case 17: {
        // The archive keeps its length and hash and the feed is properly signed, so only the
        // archive's own signature is wrong.
        const QByteArray archive = f.server.route(f.archivePath()).body;
        f.feed.items.last().signature =
            QString::fromLatin1(signBytes(generateSigningKey()->privatePem, archive)->toBase64());
        f.resignFeed();
        break;
      }
      case 18:
      case 19:
      case 20:
      case 21:
        // Even cases are one byte short, odd ones one byte long. Cases 18 and 19 announce the
        // body's length; 20 and 21 don't, so the difference shows only in the bytes received.
        f.feed.items.last().length += (which % 2 == 0) ? -1 : 1;
        f.resignFeed();
        f.server.route(f.archivePath()).announceLength = which < 20;
        break;
      case 22:
        f.server.serve(f.archivePath(), HttpsTestServer::Response::redirect(
                                            QString(f.server.origin()).replace("https:", "http:") + "/elsewhere"));
        break;
      case 23:
      case 24: {
        // b leads to the tree's top, so esc climbs three folders above it, though its text reads
        // as d1/victim. Written in either order.
        const CraftedEntry chain{"d1/d2/d3/b", Kind::Symlink, {}, "../../.."};
        const CraftedEntry escape{"esc", Kind::Symlink, {}, "d1/d2/d3/b/../../../victim"};
        QList<CraftedEntry> entries{{"bin/velmora", Kind::File, "#!/bin/sh\n", {}, 0755},
                                    {"d1/d2/d3", Kind::Directory, {}, {}, 0755}};
        // Case 23 writes b first, so esc passes through a link already there. Case 24 writes esc
        // first, when nothing on disk yet shows where it will lead.
        entries << (which == 23 ? QList<CraftedEntry>{chain, escape} : QList<CraftedEntry>{escape, chain});
        f.offerArchive(entries);
        break;
      }
      case 25:
        // A file outside the installation, hard-linked in through esc, which leads out only once
        // b, written after it, exists. The tree is <dir>/install/staging/run-…/tree: four folders
        // up is <dir>.
        writeAll(f.dir.filePath("victim/secret"), "secret");
        // Rights 0600, while the hard link entry asks for 0755: had the link been made and given
        // its rights, this file would show it.
        QFile::setPermissions(f.dir.filePath("victim/secret"), QFile::ReadOwner | QFile::WriteOwner);
        f.offerArchive({{"bin/velmora", Kind::File, "#!/bin/sh\n", {}, 0755},
                        {"esc", Kind::Symlink, {}, "d1/d2/d3/b/../../../../victim"},
                        {"d1/d2/d3", Kind::Directory, {}, {}, 0755},
                        {"d1/d2/d3/b", Kind::Symlink, {}, "../../.."},
                        {"stolen", Kind::Hardlink, {}, "esc/secret", 0755}});
        break;
      case 26:
        // Read from the top of the tree, "../x" leads outside it.
        f.offerArchive({{"bin/velmora", Kind::File, "#!/bin/sh\n", {}, 0755},
                        {"a/b", Kind::Directory, {}, {}, 0755},
                        {"a/b/l", Kind::Symlink, {}, "../x"},
                        {"l", Kind::Hardlink, {}, "a/b/l"}});
        break;
      case 27:
        // Four MiB of zeros pack into a few kilobytes, so the unpacked size is far beyond 20 times
        // the archive.
        f.offerArchive({{"bin/velmora", Kind::File, "#!/bin/sh\n", {}, 0755},
                        {"lib/zeros", Kind::File, QByteArray(4 * 1024 * 1024, '\0')}});
        break;
      case 28:
        // The published program alone is 23 bytes long, so the release goes past this limit.
        f.options.maxUnpackedBytes = 20;
        break;
      case 29: {
        QList<CraftedEntry> entries{{"bin/velmora", Kind::File, "#!/bin/sh\n", {}, 0755}};
        // With the program that makes 21 entries against a limit of 10.
        for (int i = 0; i < 20; ++i) entries << CraftedEntry{QString("lib/%1").arg(i), Kind::File, "x"};
        f.offerArchive(entries);
        f.options.maxUnpackedEntries = 10;
        break;
      }
      case 30:
      case 31: {
        // Signed and readable, only far too large.
        HttpsTestServer::Response& feed = f.server.route("/feed.json");
        // Spaces after the document are valid JSON, and the signature below covers them, so size
        // is the only ground for refusal.
        feed.body = f.feed.toJson() + QByteArray(50 * 1024 * 1024, ' ');
        // Case 30 states the size up front; in case 31 it becomes known only while the body is
        // being read.
        feed.announceLength = which == 30;
        f.server.serve("/feed.json.sig", {signBytes(f.key.privatePem, feed.body)->toBase64()});
        break;
      }
    }

    // The folder can only be made unwritable for someone else than root.
    if (dropPrivileges) {
      QVERIFY(QFile::setPermissions(f.root, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                                QFile::ReadOther | QFile::ExeOther));
      // The temporary folder is closed to other users. Opening it and the certificate file lets
      // the lesser user reach the installation, so the run fails at the write and not earlier.
      QFile::setPermissions(f.dir.path(), kExecutable);
      QFile::setPermissions(f.dir.filePath("ca.pem"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    const uid_t uid = geteuid();
    // Root can write whatever the folder's rights say. Only the effective id changes, so the next
    // call can take root back; an ordinary user needs no change.
    if (dropPrivileges && uid == 0) QCOMPARE(seteuid(65534), 0);
    const RunResult r = runInstall(f.options);
    if (dropPrivileges && uid == 0) QCOMPARE(seteuid(0), 0);
    // Put back before the checks, which return at the first failure, so the temporary folder can
    // still be deleted.
    if (dropPrivileges) QFile::setPermissions(f.root, kExecutable);

    QCOMPARE(lastState(r), ending);
    if (ending == "error") QVERIFY(!r.states.last().value("message").toString().isEmpty());
    if (dropPrivileges) QVERIFY(r.states.last().value("message").toString().contains("cannot be written"));
    QVERIFY(r.relaunched.isEmpty());
    // The link still names version 1 and, below, no other version folder and no previous link have
    // appeared.
    QCOMPARE(QFileInfo(f.root + "/current").symLinkTarget(), QFileInfo(f.root + "/versions/1").absoluteFilePath());
    QCOMPARE(QDir(f.root + "/versions").entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"1"});
    QCOMPARE(readAll(f.root + "/versions/1/lib/data.txt"), QByteArray("one"));
    QVERIFY(!QFileInfo::exists(f.root + "/previous"));
    QVERIFY(!QFileInfo::exists(outside));
    if (which == 25) {
      // Never linked to, so never given the entry's rights either.
      struct stat st {};
      QCOMPARE(::stat(QFile::encodeName(f.dir.filePath("victim/secret")).constData(), &st), 0);
      // A hard link would have raised the count to 2.
      QCOMPARE(st.st_nlink, nlink_t(1));
      QCOMPARE(st.st_mode & 0777, mode_t(0600));
    }
    // Whatever was downloaded or half unpacked before the refusal has been cleared away.
    QCOMPARE(QDir(f.root + "/staging").entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    if (which == 0 || which == 2 || which == 17) {
      // Refused before anything was unpacked.
      QVERIFY(std::none_of(r.states.begin(), r.states.end(), [](auto& s) { return s.value("state") == "extracting"; }));
    }
  }
};

QTEST_MAIN(TestLinuxUpdateEngine)

}  // namespace tst_linux_update_engine

#include "tst_linux_update_engine.moc"
