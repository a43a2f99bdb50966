#include "app/features/notes/domain/pdf_dark_filter.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {

namespace {

// Offsets and slopes of the three channels.
constexpr std::array<int, 3> base = {230, 234, 242};
constexpr std::array<int, 3> span = {216, 210, 194};

int channel(int c, int i) { return int(std::lround(base[i] - span[i] * c / 255.0)); }

int unfilter(double c, int i) {
  const long v = std::lround((base[i] - c) * 255.0 / span[i]);
  return int(std::clamp<long>(v, 0, 255));
}

// One table per channel, so a page of a few million pixels costs three lookups each.
struct Tables {
  std::array<std::array<uchar, 256>, 3> t{};
  Tables() {
    for (int i = 0; i < 3; ++i)
      for (int c = 0; c < 256; ++c) t[i][c] = uchar(channel(c, i));
  }
};

}  // namespace

QColor darkFiltered(const QColor& color) {
  return QColor(channel(color.red(), 0), channel(color.green(), 1), channel(color.blue(), 2), color.alpha());
}

void applyDarkFilter(QImage& image) {
  static const Tables tables;
  if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32)
    image = image.convertToFormat(QImage::Format_ARGB32);
  // The sizes are read once: each call is a call into the library.
  const int width = image.width(), height = image.height();
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const QRgb p = line[x];
      line[x] = qRgba(tables.t[0][qRed(p)], tables.t[1][qGreen(p)], tables.t[2][qBlue(p)], qAlpha(p));
    }
  }
}

QColor preCompensated(bool dark, const QColor& color, const QColor& light) {
  if (!dark) return light;
  auto scaled = [](float f) { return std::lround(double(f) * 255.0); };
  return QColor(unfilter(double(scaled(color.redF())), 0), unfilter(double(scaled(color.greenF())), 1),
                unfilter(double(scaled(color.blueF())), 2), int(scaled(color.alphaF())));
}

}  // namespace velmora
