// The stand-in backend's update feed: the files of one folder over HTTPS, and nothing outside it.
#include "tests/fakes/devserver_process.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/update_fixtures.h"

#include <QDir>
#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora::test;

namespace tst_devserver_update_feed {

namespace {

// Missing parent folders are made first, so "files/notes.txt" needs no setup of its own. A failed
// QVERIFY returns from this helper only: the test is marked as failed, but the caller runs on.
void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(f.write(bytes), bytes.size());
}

// Status 0 stands for no usable answer, such as a failed handshake or a reply without a full head,
// so it can match neither 200 nor 404.
struct RawAnswer {
  int status = 0;
  QByteArray body;
};

// One request with the target exactly as written: HTTP clients tidy "..", this must not.
RawAnswer rawGet(quint16 port, const QByteArray& caPem, const QByteArray& target) {
  QSslSocket socket;
  QSslConfiguration config = socket.sslConfiguration();
  // Peer verification keeps its default; only the trusted roots are replaced by the test's
  // certificate. The handshake therefore fails if the server presents a certificate this one does
  // not vouch for.
  config.setCaCertificates(QSslCertificate::fromData(caPem, QSsl::Pem));
  socket.setSslConfiguration(config);
  socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), port);
  if (!socket.waitForEncrypted(5000)) return {};
  // With "Connection: close" the end of the reply is the end of the connection, so no
  // Content-Length has to be parsed.
  socket.write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
  QByteArray reply;
  while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(5000)) reply += socket.readAll();
  // Picks up bytes still buffered when the loop ended because the connection had closed.
  reply += socket.readAll();
  const qsizetype headEnd = reply.indexOf("\r\n\r\n");
  if (!reply.startsWith("HTTP/1.1 ") || headEnd < 0) return {};
  // "HTTP/1.1 " is 9 characters long, so "HTTP/1.1 404 Not Found" gives 404. The body starts after
  // the 4 characters of the blank line and is returned undecoded.
  return {reply.mid(9, 3).toInt(), reply.mid(headEnd + 4)};
}

}  // namespace

// One server, started in initTestCase(), answers all requests. Members are destroyed in reverse
// order, so server_ goes before the folder it serves from.
class TestDevServerUpdateFeed : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  LocalCertificate certificate_ = makeLocalCertificate();
  DevServerProcess server_;
  QByteArray archive_;

  QString feedDir() const { return dir_.filePath("feed"); }
  QStringList tlsArgs() const {
    return {"--tls-cert", dir_.filePath("cert.pem"), "--tls-key", dir_.filePath("key.pem")};
  }

 private slots:
  // Certificate, key and feed must be on disk before the server starts, since it is given only
  // their paths.
  void initTestCase() {
    writeFile(dir_.filePath("cert.pem"), certificate_.certificatePem);
    writeFile(dir_.filePath("key.pem"), certificate_.privateKeyPem);
    // Lies right beside the feed folder, so "../secret.txt" seen from the feed is a real file. Its
    // text is the marker that no answer may contain.
    writeFile(dir_.filePath("secret.txt"), "outside the feed");
    writeFile(feedDir() + "/feed.json", R"({"items": []})");
    // Larger than one read of the server's, and not text.
    for (int i = 0; i < 200 * 1024; ++i) archive_.append(char(i * 7919 % 251));
    // The bytes run through 0 to 250 and repeat every 251: i = 1 gives 138, i = 2 gives 25. As 251
    // is prime, losing or doubling a block of 4096 bytes shifts the pattern and shows. The largest
    // product, 204799 * 7919, still fits a 32-bit int.
    writeFile(feedDir() + "/velmora-2-linux.tar.gz", archive_);
    writeFile(feedDir() + "/files/notes.txt", "nested");
    // Three kinds of link: one that stays in the feed, one to a file outside, and one to the
    // parent folder, through which "/up/secret.txt" names the secret.
    QVERIFY(QFile::link("feed.json", feedDir() + "/alias.json"));
    QVERIFY(QFile::link("../secret.txt", feedDir() + "/leak.txt"));
    QVERIFY(QFile::link(dir_.path(), feedDir() + "/up"));

    QVERIFY2(server_.start(QStringList{"--update-dir", feedDir()} + tlsArgs(), QString()), qPrintable(server_.error()));
    QVERIFY(server_.updateOrigin().startsWith("https://127.0.0.1:"));
  }

  void servesTheFolderAndNothingOutsideIt_data() {
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("feed") << QByteArray("/feed.json") << 200 << QByteArray(R"({"items": []})");
    QTest::newRow("query ignored") << QByteArray("/feed.json?x=1") << 200 << QByteArray(R"({"items": []})");
    QTest::newRow("nested") << QByteArray("/files/notes.txt") << 200 << QByteArray("nested");
    // Links are not refused as such; what counts is where they lead.
    QTest::newRow("link inside") << QByteArray("/alias.json") << 200 << QByteArray(R"({"items": []})");
    QTest::newRow("missing") << QByteArray("/feed2.json") << 404 << QByteArray();
    QTest::newRow("folder") << QByteArray("/files") << 404 << QByteArray();
    QTest::newRow("root") << QByteArray("/") << 404 << QByteArray();
    QTest::newRow("dot dot") << QByteArray("/../secret.txt") << 404 << QByteArray();
    // The first ".." only returns to the feed, the second leaves it.
    QTest::newRow("nested dot dot") << QByteArray("/files/../../secret.txt") << 404 << QByteArray();
    QTest::newRow("encoded dot dot") << QByteArray("/%2e%2e/secret.txt") << 404 << QByteArray();
    // Decodes to "/files/../../secret.txt", so the check has to hold after decoding too.
    QTest::newRow("encoded slash") << QByteArray("/files%2f..%2f..%2fsecret.txt") << 404 << QByteArray();
    // With one leading slash removed, "/etc/passwd" is left, an absolute path that must not
    // replace the feed folder.
    QTest::newRow("absolute") << QByteArray("//etc/passwd") << 404 << QByteArray();
    QTest::newRow("encoded absolute") << QByteArray("/%2fetc%2fpasswd") << 404 << QByteArray();
    // The file exists inside the feed, yet a "." segment is refused as well.
    QTest::newRow("dot") << QByteArray("/./feed.json") << 404 << QByteArray();
    QTest::newRow("link to a file outside") << QByteArray("/leak.txt") << 404 << QByteArray();
    QTest::newRow("link to a folder outside") << QByteArray("/up/secret.txt") << 404 << QByteArray();
  }

  void servesTheFolderAndNothingOutsideIt() {
    QFETCH(QByteArray, target);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    const RawAnswer a = rawGet(QUrl(server_.updateOrigin()).port(), certificate_.certificatePem, target);
    QCOMPARE(a.status, status);
    if (status == 200) QCOMPARE(a.body, body);
    // Checked for every row, so a 404 that carried the secret in its body would fail too.
    QVERIFY(!a.body.contains("outside the feed"));
  }

  void archivesArriveByteForByte() {
    const RawAnswer a =
        rawGet(QUrl(server_.updateOrigin()).port(), certificate_.certificatePem, "/velmora-2-linux.tar.gz");
    QCOMPARE(a.status, 200);
    // Comparing sizes first reports a cut-off transfer as two numbers; the plain comparison after
    // it keeps the binary data out of the log.
    QCOMPARE(a.body.size(), archive_.size());
    QVERIFY(a.body == archive_);
  }

  void refusesToStartWithoutWhatTheFeedNeeds_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no certificate") << QStringList{"--update-dir", feedDir()};
    // The TLS arguments are valid here, so the absent folder is the only reason to refuse.
    QTest::newRow("no folder") << QStringList{"--update-dir", dir_.filePath("absent")} + tlsArgs();
    QTest::newRow("certificate without folder") << tlsArgs();
    QTest::newRow("port without folder") << QStringList{"--update-port", "0"};
  }

  void refusesToStartWithoutWhatTheFeedNeeds() {
    QFETCH(QStringList, args);
    // A process of its own for each row leaves the shared server running undisturbed.
    DevServerProcess other;
    QVERIFY(!other.start(args, QString()));
  }
};

QTEST_MAIN(TestDevServerUpdateFeed)

}  // namespace tst_devserver_update_feed

#include "tst_devserver_update_feed.moc"
