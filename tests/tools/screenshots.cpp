// velmora-screenshots: starts the App in process, as the program does, against the services named
// by its configuration (VELMORA_CONFIG), and writes what each route shows to PNG files, wide and
// narrow. Fails when a QML warning was printed.
#include "tests/fakes/app_driver.h"
#include "tests/fakes/test_support.h"

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include <cstdio>

namespace {

struct Shot {
  QString name;
  QSize size;
};

const Shot kSizes[] = {{QStringLiteral("wide"), QSize(1280, 800)}, {QStringLiteral("narrow"), QSize(480, 800)}};

}  // namespace

int main(int argc, char* argv[]) {
  QtWebEngineQuick::initialize();
  QGuiApplication app(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("Velmora"));

  QCommandLineParser args;
  args.setApplicationDescription(QStringLiteral("Renders Velmora's routes to PNG files."));
  args.addHelpOption();
  args.addPositionalArgument(QStringLiteral("dir"), QStringLiteral("Folder for the PNG files."));
  QCommandLineOption settle(QStringLiteral("settle"), QStringLiteral("Milliseconds to let a view settle."),
                            QStringLiteral("ms"), QStringLiteral("1500"));
  args.addOption(settle);
  args.process(app);
  if (args.positionalArguments().size() != 1) args.showHelp(2);
  const QString dir = args.positionalArguments().constFirst();
  if (!QDir().mkpath(dir)) {
    std::fprintf(stderr, "velmora-screenshots: cannot create %s\n", qPrintable(dir));
    return 1;
  }

  velmora::test::WarningGuard warnings;
  velmora::test::AppDriver driver;
  if (!driver.start() || !driver.waitFor(QStringLiteral("velmoraApp"))) {
    std::fprintf(stderr, "velmora-screenshots: the app did not show its root view\n");
    return 1;
  }

  // The routes the app has so far: the root view it shows at start.
  const QStringList routes{QStringLiteral("root")};
  int failures = 0;
  for (const QString& route : routes) {
    for (const Shot& shot : kSizes) {
      driver.resize(shot.size);
      QTest::qWait(args.value(settle).toInt());
      const QString file = QStringLiteral("%1/%2-%3-light-en.png").arg(dir, route, shot.name);
      if (driver.grab().save(file)) {
        std::printf("%s\n", qPrintable(file));
      } else {
        std::fprintf(stderr, "velmora-screenshots: cannot write %s\n", qPrintable(file));
        ++failures;
      }
    }
  }

  const QStringList qml = warnings.qmlWarnings();
  for (const QString& w : qml) std::fprintf(stderr, "QML warning: %s\n", qPrintable(w));
  return failures || !qml.isEmpty() ? 1 : 0;
}
