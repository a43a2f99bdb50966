// Renders the application icon, an SVG, into the PNG sizes of the hicolor icon theme:
//
//   velmora-render-icon ICON.svg OUT_DIR NAME   writes OUT_DIR/<n>x<n>/apps/NAME.png
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: velmora-render-icon ICON.svg OUT_DIR NAME\n");
    return 2;
  }
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "velmora-render-icon: cannot read %s\n", argv[1]);
    return 1;
  }
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    if (!QDir().mkpath(dir) ||
        !image.save(dir + QLatin1Char('/') + QString::fromLocal8Bit(argv[3]) + QStringLiteral(".png"))) {
      std::fprintf(stderr, "velmora-render-icon: cannot write into %s\n", qPrintable(dir));
      return 1;
    }
  }
  return 0;
}
