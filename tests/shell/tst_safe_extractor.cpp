// Unpacking release archives: what is refused outright, and what a good archive keeps.
#include "shell/update/safe_extractor.h"
#include "tests/fakes/update_fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using velmora::test::CraftedEntry;
using Kind = CraftedEntry::Kind;
using velmora::shell::update::extractArchiveSafely;

// The tests build archives entry by entry, unpack them into an empty tree inside a temporary
// folder, and check the result, the error text and the files on disk. One group must be refused,
// one archive must unpack with its links intact, and one group sits right at the size and entry
// limits. Rows of entries travel from the _data slots to the tests inside a QVariant, which is why
// the list type is registered here, outside the namespace.
Q_DECLARE_METATYPE(QList<CraftedEntry>)

namespace tst_safe_extractor {

class TestSafeExtractor : public QObject {
  Q_OBJECT

 private slots:
  void refusesEntriesThatCouldHarmTheSystem_data() {
    QTest::addColumn<QList<CraftedEntry>>("entries");
    // A harmless first entry, so in the rows that use it the refused entry comes after one that is
    // acceptable.
    const CraftedEntry program{"bin/velmora", Kind::File, "#!/bin/sh\n", {}, 0755};
    // From the tree, bin/.. is the tree itself and the next .. is its parent, so x would land
    // beside the tree, where the test looks for it.
    QTest::newRow("climbs with ..") << QList<CraftedEntry>{program, {"bin/../../x", Kind::File, "x"}};
    QTest::newRow("absolute path") << QList<CraftedEntry>{program, {"/tmp/velmora-extractor-x", Kind::File, "x"}};
    // 04755 is the ordinary 0755 plus the set-user-id bit 04000; the next row adds 02000 for the
    // group.
    QTest::newRow("set-user-id") << QList<CraftedEntry>{{"bin/velmora", Kind::File, "x", {}, 04755}};
    QTest::newRow("set-group-id") << QList<CraftedEntry>{{"bin/velmora", Kind::File, "x", {}, 02755}};
    QTest::newRow("pipe") << QList<CraftedEntry>{program, {"bin/fifo", Kind::Fifo}};
    QTest::newRow("link to an absolute path") << QList<CraftedEntry>{program, {"lib", Kind::Symlink, {}, "/etc"}};
    // The link sits in a/b, so one .. reaches a, two reach the tree and the third leaves it.
    QTest::newRow("link climbing out of a subfolder") << QList<CraftedEntry>{
        program, {"a/b", Kind::Directory, {}, {}, 0755}, {"a/b/l", Kind::Symlink, {}, "../../.."}};
    QTest::newRow("hard link to outside")
        << QList<CraftedEntry>{program, {"bin/passwd", Kind::Hardlink, {}, "../../../etc/passwd"}};
    QTest::newRow("hard link to an absolute path")
        << QList<CraftedEntry>{program, {"bin/passwd", Kind::Hardlink, {}, "/etc/passwd"}};
    // The link itself stays inside the tree. The trouble is the entry after it: out/velmora would
    // go through the link and replace bin/velmora.
    QTest::newRow("file written through a link")
        << QList<CraftedEntry>{program, {"out", Kind::Symlink, {}, "bin"}, {"out/velmora", Kind::File, "replaced"}};
  }

  void refusesEntriesThatCouldHarmTheSystem() {
    QFETCH(QList<CraftedEntry>, entries);
    QTemporaryDir dir;
    QVERIFY(velmora::test::writeTarGz(dir.filePath("a.tar.gz"), entries));
    QDir().mkdir(dir.filePath("tree"));
    QString error;
    QVERIFY(!extractArchiveSafely(dir.filePath("a.tar.gz"), dir.filePath("tree"), {}, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo::exists(dir.filePath("x")));
    // This path must not exist before the run either, or the check fails whatever the extractor
    // did.
    QVERIFY(!QFileInfo::exists("/tmp/velmora-extractor-x"));
    QFile program(dir.filePath("tree/bin/velmora"));
    // A refusal may or may not leave the earlier program behind, but if it is there its content
    // must be the original. In the set-user-id and set-group-id rows the content is "x", so there
    // the file must not be left at all.
    if (program.open(QIODevice::ReadOnly)) QCOMPARE(program.readAll(), QByteArray("#!/bin/sh\n"));
  }

  void aGoodArchiveKeepsItsLinksAndLosesOthersWriteRights() {
    QTemporaryDir dir;
    // Symbolic link targets count from the link's own folder, hard link targets from the top of
    // the archive. "again" leads through data/sub/alias to lib/sub/alias and on to lib/data.txt,
    // and "bin/copy" reaches the same file through "data". Some names start with "./" and lib has
    // no entry of its own, so both forms have to be handled.
    QVERIFY(velmora::test::writeTarGz(dir.filePath("a.tar.gz"), {
                                                                    {"./", Kind::Directory, {}, {}, 0755},
                                                                    {"./bin/velmora", Kind::File, "run", {}, 0777},
                                                                    {"lib/data.txt", Kind::File, "data", {}, 0666},
                                                                    {"lib/sub/alias", Kind::Symlink, {}, "../data.txt"},
                                                                    {"lib/copy", Kind::Hardlink, {}, "lib/data.txt"},
                                                                    // Links through links that stay inside.
                                                                    {"data", Kind::Symlink, {}, "lib"},
                                                                    {"again", Kind::Symlink, {}, "data/sub/alias"},
                                                                    {"bin/copy", Kind::Hardlink, {}, "data/data.txt"},
                                                                }));
    const QString tree = dir.filePath("tree");
    QDir().mkdir(tree);
    QList<double> progress;
    QString error;
    QVERIFY2(extractArchiveSafely(
                 dir.filePath("a.tar.gz"), tree, [&](double p) { progress << p; }, &error),
             qPrintable(error));
    QFile alias(tree + "/lib/sub/alias");
    QVERIFY(alias.open(QIODevice::ReadOnly));
    QCOMPARE(alias.readAll(), QByteArray("data"));
    // Three routes to the same four bytes: a plain hard link, a chain of symbolic links, and a
    // hard link whose target passes through a symbolic link.
    for (const char* name : {"/lib/copy", "/again", "/bin/copy"}) {
      QFile copy(tree + name);
      QVERIFY2(copy.open(QIODevice::ReadOnly), name);
      QCOMPARE(copy.readAll(), QByteArray("data"));
    }
    // The entry was stored as 0777: the owner's execute bit has to survive while write access for
    // group and others goes.
    const auto mode = QFile::permissions(tree + "/bin/velmora");
    QVERIFY(mode & QFile::ExeOwner);
    QVERIFY(!(mode & QFile::WriteOther) && !(mode & QFile::WriteGroup));
    QVERIFY(!(QFile::permissions(tree + "/lib/data.txt") & QFile::WriteOther));
    QVERIFY(!progress.isEmpty());
    // Progress may repeat a value but must not step back, and it has to end at 1.0.
    QVERIFY(std::is_sorted(progress.begin(), progress.end()));
    QCOMPARE(progress.last(), 1.0);
  }

  void limitsCountEveryEntryAndEveryFileByte_data() {
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<qint64>("maxEntries");
    QTest::addColumn<bool>("unpacked");
    // Three entries, fifteen bytes of files; the hard link adds an entry but no bytes.
    QTest::newRow("both at the limit") << qint64(15) << qint64(3) << true;
    // The first file takes 10 of the 14 bytes and the second needs 5, making 15, so it is refused.
    // The row above shows that reaching a limit exactly is allowed.
    QTest::newRow("one byte past") << qint64(14) << qint64(3) << false;
    // The hard link is the third entry, so it passes this limit although it adds no bytes.
    QTest::newRow("one entry past") << qint64(15) << qint64(2) << false;
  }
  void limitsCountEveryEntryAndEveryFileByte() {
    QFETCH(qint64, maxBytes);
    QFETCH(qint64, maxEntries);
    QFETCH(bool, unpacked);
    QTemporaryDir dir;
    QVERIFY(velmora::test::writeTarGz(dir.filePath("a.tar.gz"), {{"bin/velmora", Kind::File, "0123456789", {}, 0755},
                                                                 {"lib/a", Kind::File, "abcde"},
                                                                 {"lib/b", Kind::Hardlink, {}, "lib/a"}}));
    QDir().mkdir(dir.filePath("tree"));
    QString error;
    // The last argument gives the limits in the order bytes, entries.
    QCOMPARE(extractArchiveSafely(dir.filePath("a.tar.gz"), dir.filePath("tree"), {}, &error, {maxBytes, maxEntries}),
             unpacked);
    // One comparison checks both ways: success leaves the error empty, and a refusal has to fill
    // it in.
    QCOMPARE(error.isEmpty(), unpacked);
  }
};

QTEST_MAIN(TestSafeExtractor)

}  // namespace tst_safe_extractor

#include "tst_safe_extractor.moc"
