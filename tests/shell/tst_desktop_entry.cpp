// The program on the desktop: it names itself by its application id (the window's class), and
// `cmake --install` puts its desktop entry, icon and AppStream metadata under that id, all of
// which Debian's validators accept.
#include "platform/services/package_info.h"
#include "shell/app_identity.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

namespace tst_desktop_entry {

namespace {

// Installs the desktop component once into a temporary prefix, then checks the running program's
// names and the installed entry, icons and metadata against the same application id. The id ties
// them together: it names the files, and the desktop uses it to match a window to its entry. run()
// starts the outside tools, cmake and the two validators, and hands back their exit code and text.
// All cases but the one on the program's own name read the files that initTestCase put under
// prefix_.
const QString kId = QString::fromLatin1(shell::kAppId);

// An exit code of -1 stands for a program that did not start, did not finish in time or crashed;
// output then helps the failure message.
struct Run {
  int exitCode = -1;
  QString output;
};

// Waits up to two minutes. Both output channels are merged, so the validators' complaints are
// caught wherever they print them.
Run run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  if (!process.waitForFinished(120000)) return {-1, program + QStringLiteral(" did not run: ") + process.errorString()};
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromLocal8Bit(process.readAll())};
}

}  // namespace

class TestDesktopEntry : public QObject {
  Q_OBJECT

  QTemporaryDir prefix_;

  QString installed(const QString& path) const { return prefix_.filePath(path); }

 private slots:
  // If this fails, QtTest runs none of the cases. VELMORA_BINARY_DIR must name the build folder;
  // cmake is taken from the search path unless VELMORA_CMAKE says otherwise.
  void initTestCase() {
    QVERIFY(prefix_.isValid());
    const QString cmake = qEnvironmentVariable("VELMORA_CMAKE", QStringLiteral("cmake"));
    const Run install = run(cmake, {"--install", qEnvironmentVariable("VELMORA_BINARY_DIR"), "--component", "desktop",
                                    "--prefix", prefix_.path()});
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
  }

  void theProgramNamesItselfByItsId() {
    shell::applyAppIdentity();
    // X11 gives the window this class; Wayland this app id.
    QCOMPARE(QGuiApplication::applicationName(), kId);
    QCOMPARE(QGuiApplication::desktopFileName(), kId);
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Velmora"));
    QVERIFY(!QGuiApplication::windowIcon().pixmap(QSize(48, 48)).isNull());
  }

  void theDesktopEntryStartsTheInstalledProgram() {
    const QString path = installed("share/applications/" + kId + ".desktop");
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QSettings entry(path, QSettings::IniFormat);
    entry.beginGroup(QStringLiteral("Desktop Entry"));
    // The entry holds the full path under the chosen prefix, so it starts this installation even
    // when the prefix is not on the search path.
    QCOMPARE(entry.value("Exec").toString(), installed("bin/velmora"));
    QCOMPARE(entry.value("Icon").toString(), kId);
    QCOMPARE(entry.value("StartupWMClass").toString(), kId);

    const Run check = run(QStringLiteral("desktop-file-validate"), {path});
    // The validator can print warnings and still exit with 0, so the output has to be empty too.
    QVERIFY2(check.exitCode == 0 && check.output.trimmed().isEmpty(), qPrintable(check.output));
  }

  void theIconComesInTheHicolorSizes() {
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
      // A missing or unreadable file gives a null image of size 0x0, which the size check below
      // catches.
      const QImage icon(installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kId)));
      QCOMPARE(icon.size(), QSize(size, size));
      // Drawn: the middle of the art is opaque, its corners clear.
      QCOMPARE(icon.pixelColor(size / 2, size / 4).alpha(), 255);
      QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
    }
    QVERIFY(QFile::exists(installed("share/icons/hicolor/scalable/apps/" + kId + ".svg")));
  }

  void theMetadataNamesThisRelease() {
    const QString path = installed("share/metainfo/" + kId + ".metainfo.xml");
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QString xml = QString::fromUtf8(file.readAll());
    QVERIFY(xml.contains("<id>" + kId + "</id>"));
    QVERIFY(xml.contains("<launchable type=\"desktop-id\">" + kId + ".desktop</launchable>"));
    // The text stops after the version's closing quote, so further attributes such as a date may
    // follow.
    QVERIFY2(xml.contains("<release version=\"" + platform::PackageInfo().version() + "\""), qPrintable(xml));

    // Validation stays off the network, so the result doesn't depend on whether linked pages can
    // be reached.
    const Run check = run(QStringLiteral("appstreamcli"), {"validate", "--no-net", path});
    QVERIFY2(check.exitCode == 0, qPrintable(check.output));
  }
};

QTEST_MAIN(TestDesktopEntry)

}  // namespace tst_desktop_entry

#include "tst_desktop_entry.moc"
