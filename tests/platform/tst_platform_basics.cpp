// Configuration, device information and link rules of the platform layer.
#include "platform/config/app_config.h"
#include "platform/services/device_info.h"
#include "platform/services/link_opener.h"
#include "platform/services/preferences.h"
#include "tests/fakes/test_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora::platform;

namespace tst_platform_basics {

namespace {
// Checks how AppConfig is put together from defaults, files and the environment, and how
// DeviceInfo, LinkOpener and Preferences treat their edge cases. The cases are independent: each
// builds its input in a temporary folder or a table row and reads the result back through the
// class under test. Only the configuration case changes the process environment and the user's
// configuration folder, and it undoes both before its first comparison.
void write(const QString& path, const QByteArray& text) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(text);
}
}  // namespace

class TestPlatformBasics : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { velmora::test::isolateUserFolders(); }

  // Without any configuration the program talks to this machine only, and holds neither a client
  // secret nor an update key.
  void defaultsPointAtLoopback() {
    const AppConfig c = AppConfig::defaults();
    QVERIFY(c.apiOrigin.startsWith("http://127.0.0.1:"));
    QVERIFY(c.websiteOrigin.startsWith("http://127.0.0.1:"));
    QVERIFY(c.authEmulatorHost.startsWith("127.0.0.1:"));
    QVERIFY(c.googleClientSecret.isEmpty());
    QVERIFY(c.updatePublicKey.isEmpty());
    // 256 MiB for notes, and 32 MiB for a request body on the next line.
    QCOMPARE(c.notesMaxBytes, 268435456);
    QCOMPARE(c.apiMaxBodyBytes, 33554432);
  }

  // The user's file is read first, the file named by VELMORA_CONFIG second, and the emulator
  // variable overrides the host. Each key is replaced on its own: the website origin stands in
  // both files and the later one wins, while the API origin stands only in the first and survives.
  void filesOverrideKeyByKeyInOrder() {
    QTemporaryDir dir;
    const QString user = qEnvironmentVariable("XDG_CONFIG_HOME") + "/velmora";
    QDir().mkpath(user);
    write(user + "/velmora.conf",
          "[api]\norigin=https://api.example.test\nmax_body_bytes=1048576\n[website]\norigin=https://example.test\n");
    write(dir.filePath("dev.conf"),
          "[website]\norigin=https://dev.example.test\n[update]\npublic_key=abc\n"
          "max_unpacked_bytes=1000000\nmax_unpacked_entries=-5\n[notes]\nmax_bytes=4096\n");
    qputenv("VELMORA_CONFIG", dir.filePath("dev.conf").toUtf8());
    qputenv("FIREBASE_AUTH_EMULATOR_HOST", "127.0.0.1:4000");
    const AppConfig c = AppConfig::load();
    // Undone before the comparisons, because a failing QCOMPARE returns from the method at once
    // and would leave these settings to the cases that follow.
    qunsetenv("VELMORA_CONFIG");
    qunsetenv("FIREBASE_AUTH_EMULATOR_HOST");
    QFile::remove(user + "/velmora.conf");
    QCOMPARE(c.apiOrigin, QString("https://api.example.test"));
    QCOMPARE(c.websiteOrigin, QString("https://dev.example.test"));
    QCOMPARE(c.updatePublicKey, QString("abc"));
    QCOMPARE(c.updateMaxUnpackedBytes, 1000000);
    QCOMPARE(c.updateMaxUnpackedEntries, 0);  // not a size: the default stays
    QCOMPARE(c.notesMaxBytes, 4096);
    QCOMPARE(c.apiMaxBodyBytes, 1048576);
    QCOMPARE(c.authEmulatorHost, QString("127.0.0.1:4000"));
    // No file and no variable touched this part, so it must still equal the defaults.
    QCOMPARE(c.firebase, AppConfig::defaults().firebase);
  }

  void aMissingFileChangesNothing() {
    QCOMPARE(AppConfig::applyFile(AppConfig::defaults(), "/nonexistent/velmora.conf"), AppConfig::defaults());
  }

  // The model is the vendor followed by the product, unless the product already begins with the
  // vendor. Filler text that board makers leave in place counts as absent, on either side.
  void modelFromDmi_data() {
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("model");
    QTest::newRow("both") << "LENOVO"
                          << "ThinkPad X1"
                          << "LENOVO ThinkPad X1";
    QTest::newRow("product repeats vendor") << "Dell Inc."
                                            << "Dell Inc. XPS 13"
                                            << "Dell Inc. XPS 13";
    QTest::newRow("placeholder product") << "ASUS"
                                         << "System Product Name"
                                         << "ASUS";
    QTest::newRow("placeholders") << "To Be Filled By O.E.M."
                                  << "Default string"
                                  << "";
    QTest::newRow("missing") << ""
                             << ""
                             << "";
  }

  void modelFromDmi() {
    QFETCH(QString, vendor);
    QFETCH(QString, product);
    QFETCH(QString, model);
    QTemporaryDir dir;
    // An empty column writes no file at all, so the last row covers files that don't exist. The
    // newline must not end up in the model.
    if (!vendor.isEmpty()) write(dir.filePath("sys_vendor"), vendor.toUtf8() + "\n");
    if (!product.isEmpty()) write(dir.filePath("product_name"), product.toUtf8() + "\n");
    QCOMPARE(DeviceInfo::modelFromDmi(dir.path()), model);
  }

  // Only https with a host, and mailto, may be opened. The last row has the right scheme but three
  // slashes, which leaves the host empty.
  void linkRules_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("https") << "https://velmora.app/download" << true;
    QTest::newRow("mailto") << "mailto:help@velmora.app" << true;
    QTest::newRow("http") << "http://velmora.app" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("no host") << "https:///x" << false;
  }

  void linkRules() {
    QFETCH(QString, url);
    QFETCH(bool, allowed);
    QCOMPARE(LinkOpener::isAllowed(QUrl(url)), allowed);
  }

  void preferencesKeepTextValues() {
    QTemporaryDir dir;
    {
      // The velmora folder doesn't exist yet, so the first write has to create it.
      Preferences prefs(dir.filePath("velmora/p.ini"));
      QVERIFY(!prefs.getString("theme_mode").has_value());
      QVERIFY(prefs.setString("theme_mode", "dark"));
      // An empty text is a value of its own: it must come back as an empty string, not as the
      // missing value that an unknown key gives.
      QVERIFY(prefs.setString("language", ""));
    }
    // The student's alone: the file 0600 in a 0700 folder, after every write.
    const auto privateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Qt reports the current user's rights beside the owner's. Clearing those bits leaves the
    // owner, group and others: a 0600 file reads as 0x6600 and becomes 0x6000, which is ReadOwner
    // with WriteOwner.
    const auto mode = [](const QString& path) { return QFile::permissions(path) & ~QFileDevice::Permissions(0x0700); };
    QCOMPARE(mode(dir.filePath("velmora/p.ini")), privateFile);
    QCOMPARE(mode(dir.filePath("velmora")), privateFile | QFileDevice::ExeOwner);
    // A second object after the first is gone, so the values can only come from the file.
    Preferences again(dir.filePath("velmora/p.ini"));
    QCOMPARE(again.getString("theme_mode"), std::optional<QString>("dark"));
    QCOMPARE(again.getString("language"), std::optional<QString>(""));
    QVERIFY(again.remove("theme_mode"));
    QVERIFY(!again.getString("theme_mode").has_value());
    // Removing a key writes the file again, and the new file must not come out with wider rights.
    QCOMPARE(mode(dir.filePath("velmora/p.ini")), privateFile);
  }
};

QTEST_GUILESS_MAIN(TestPlatformBasics)

}  // namespace tst_platform_basics

#include "tst_platform_basics.moc"
