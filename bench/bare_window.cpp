// The reference for the start-up benchmark: a bare Qt Quick window with the app's fonts and one
// line of text, which prints "first-frame" once its first frame is on screen.
//
//   bench_bare_window <fonts folder> <a writable folder>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickView>

#include <cstdio>

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: bench_bare_window <fonts folder> <writable folder>\n");
    return 2;
  }
  const QDir fonts(QString::fromLocal8Bit(argv[1]));
  for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
    QFontDatabase::addApplicationFont(fonts.filePath(file));

  const QString qml = QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("bare.qml"));
  QFile out(qml);
  if (!out.open(QIODevice::WriteOnly)) return 1;
  out.write(
      "import QtQuick\n"
      "Rectangle {\n"
      "    color: \"#F4F1EC\"\n"
      "    Text { anchors.centerIn: parent; text: \"Velmora\"; font.family: \"Funnel Sans\";"
      " font.pixelSize: 32 }\n"
      "}\n");
  out.close();

  QQuickView view;
  QObject::connect(
      &view, &QQuickWindow::frameSwapped, &app,
      [] {
        static bool once = false;
        if (once) return;
        once = true;
        std::printf("first-frame\n");
        std::fflush(stdout);
      },
      Qt::QueuedConnection);
  view.resize(1280, 800);
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  view.setSource(QUrl::fromLocalFile(qml));
  view.show();
  return QGuiApplication::exec();
}
