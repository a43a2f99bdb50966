#include "app/core/widgets/palette_svg_item.h"

#include "app/core/theme/app_colors.h"
#include "app/core/theme/palette_color_mapper.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace velmora {

namespace {

QString hex(const QColor& c, bool withAlpha) {
  return withAlpha ? QStringLiteral("#%1%2%3%4")
                         .arg(c.red(), 2, 16, QLatin1Char('0'))
                         .arg(c.green(), 2, 16, QLatin1Char('0'))
                         .arg(c.blue(), 2, 16, QLatin1Char('0'))
                         .arg(c.alpha(), 2, 16, QLatin1Char('0'))
                   : c.name(QColor::HexRgb);
}

}  // namespace

QByteArray recolorSvg(const QByteArray& svg, const std::function<QColor(const QColor&)>& map) {
  // Hex colours anywhere (attributes and styles), and white written by name in a paint value.
  static const QRegularExpression colour(QStringLiteral(
      R"(#([0-9a-fA-F]{8}|[0-9a-fA-F]{6}|[0-9a-fA-F]{3})\b|((?:fill|stroke|stop-color)\s*[:=]\s*["']?)(white)\b)"));
  const QString text = QString::fromUtf8(svg);
  QString out;
  out.reserve(text.size());
  qsizetype last = 0;
  for (auto it = colour.globalMatch(text); it.hasNext();) {
    const auto m = it.next();
    out += QStringView(text).mid(last, m.capturedStart() - last);
    last = m.capturedEnd();
    if (!m.captured(1).isEmpty()) {
      const QString digits = m.captured(1);
      QColor c;
      bool alpha = false;
      if (digits.size() == 8) {  // SVG writes the alpha last
        c = QColor(QLatin1Char('#') + digits.left(6));
        c.setAlpha(digits.right(2).toInt(nullptr, 16));
        alpha = true;
      } else {
        c = QColor(QLatin1Char('#') + digits);
      }
      out += hex(map(c), alpha);
    } else {
      out += m.captured(2) + hex(map(QColor(Qt::white)), false);
    }
  }
  out += QStringView(text).mid(last);
  return out.toUtf8();
}

PaletteSvg::PaletteSvg(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  connect(AppColors::instance(), &AppColors::paletteChanged, this, &PaletteSvg::reload);
}

void PaletteSvg::setAsset(const QString& a) {
  if (a == asset_) return;
  asset_ = a;
  reload();
}

void PaletteSvg::setMapWhite(bool m) {
  if (m == mapWhite_) return;
  mapWhite_ = m;
  reload();
}

void PaletteSvg::setFit(Fit f) {
  if (f == fit_) return;
  fit_ = f;
  emit changed();
  update();
}

void PaletteSvg::setColorFilter(const QColor& c) {
  if (c == colorFilter_) return;
  colorFilter_ = c;
  emit changed();
  update();
}

void PaletteSvg::reload() {
  svg_.clear();
  // Shipped art only: "assets/…" from the app's resources, or an absolute file (tests).
  QString path;
  if (asset_.startsWith(QLatin1String("assets/")) && !asset_.contains(QLatin1String("..")))
    path = QLatin1String(":/") + asset_;
  else if (asset_.startsWith(QLatin1Char('/')))
    path = asset_;
  QFile file(path);
  if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
    const PaletteColorMapper mapper(AppColors::palette(), mapWhite_);
    svg_ = recolorSvg(file.readAll(), [&mapper](const QColor& c) { return mapper.substitute(c); });
    QSvgRenderer renderer(svg_);
    natural_ = renderer.isValid() ? renderer.viewBoxF().size() : QSizeF();
    if (!renderer.isValid()) svg_.clear();
  }
  if (natural_.isValid()) {
    setImplicitWidth(natural_.width());
    setImplicitHeight(natural_.height());
  }
  emit changed();
  update();
}

void PaletteSvg::paint(QPainter* painter) {
  if (svg_.isEmpty() || width() <= 0 || height() <= 0) return;
  QSvgRenderer renderer(svg_);
  QSizeF size = natural_.isEmpty() ? QSizeF(width(), height()) : natural_;
  switch (fit_) {
    case Fit::Fill:
      size = QSizeF(width(), height());
      break;
    case Fit::Contain:
      size.scale(width(), height(), Qt::KeepAspectRatio);
      break;
    case Fit::Cover:
      size.scale(width(), height(), Qt::KeepAspectRatioByExpanding);
      break;
  }
  const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
  renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
  painter->setClipRect(QRectF(0, 0, width(), height()));
  if (!colorFilter_.isValid()) {
    renderer.render(painter, target);
    return;
  }
  // Tint: draw the art into a layer, then keep its shape in the filter colour.
  const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
  QImage layer((QSizeF(width(), height()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
  layer.setDevicePixelRatio(dpr);
  layer.fill(Qt::transparent);
  QPainter lp(&layer);
  lp.setRenderHint(QPainter::Antialiasing);
  renderer.render(&lp, target);
  lp.setCompositionMode(QPainter::CompositionMode_SourceIn);
  lp.fillRect(QRectF(0, 0, width(), height()), colorFilter_);
  lp.end();
  painter->drawImage(QPointF(0, 0), layer);
}

}  // namespace velmora
