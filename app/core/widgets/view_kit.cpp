#include "app/core/widgets/view_kit.h"

#include "app/core/widgets/course_icon.h"

#include <QUrl>
#include <cmath>

namespace velmora {

double relativeLuminance(const QColor& c) {
  const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  const QColor rgb = c.toRgb();
  return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

std::optional<QColor> foregroundOn(const std::optional<QColor>& background, const QColor& dark) {
  if (!background || !background->isValid()) return std::nullopt;
  return relativeLuminance(*background) >= 0.5 ? dark : QColor(Qt::white);
}

QColor ViewKit::lerp(const QColor& a, const QColor& b, double t) {
  const auto mix = [t](double x, double y) { return x + (y - x) * t; };
  return QColor::fromRgbF(static_cast<float>(mix(a.redF(), b.redF())), static_cast<float>(mix(a.greenF(), b.greenF())),
                          static_cast<float>(mix(a.blueF(), b.blueF())), static_cast<float>(mix(a.alphaF(), b.alphaF())));
}

QColor ViewKit::withAlpha(const QColor& c, double alpha) {
  QColor out = c;
  out.setAlphaF(static_cast<float>(alpha));
  return out;
}

int ViewKit::courseIcon(const QString& id, int icon) { return velmora::courseIcon(id, icon); }

QString ViewKit::glyph(int codePoint) {
  if (codePoint <= 0) return {};
  const char32_t cp = static_cast<char32_t>(codePoint);
  return QString::fromUcs4(&cp, 1);
}

QVariant ViewKit::foregroundOn(const QColor& background, const QColor& dark) {
  const auto ink = velmora::foregroundOn(background.isValid() ? std::optional(background) : std::nullopt, dark);
  return ink ? QVariant::fromValue(*ink) : QVariant();
}

QUrl ViewKit::pictureUrl(const QString& source, bool httpRule) {
  if (source.isEmpty()) return {};
  const bool shipped = httpRule ? !source.startsWith(QLatin1String("http")) : source.startsWith(QLatin1String("assets/"));
  if (!shipped) {
    // A server string never names a local file.
    const QUrl url(source);
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https") ? url : QUrl();
  }
  if (source.contains(QLatin1String(".."))) return {};
  return QUrl(QLatin1String("qrc:/") + source);
}

QUrl ViewKit::avatarUrl(const QString& image) {
  if (image.startsWith(QLatin1Char('/')) || image.startsWith(QLatin1String("file:"))) {
    QString path = image;
    const auto at = path.indexOf(QLatin1String("file://"));
    if (at >= 0) path.remove(at, 7);
    if (path.startsWith(QLatin1String("file:"))) path = QUrl(path).toLocalFile();
    return path.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(path) : QUrl();
  }
  const QUrl url(image);
  return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https") ? url : QUrl();
}

}  // namespace velmora
