#include "app/core/widgets/view_kit.h"

#include "app/core/theme/app_colors.h"
#include "app/core/widgets/course_icon.h"
#include "app/core/widgets/shipped_pictures.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

namespace velmora {

double relativeLuminance(const QColor& c) { return AppColors::luminance(c); }

std::optional<QColor> foregroundOn(const std::optional<QColor>& background, const QColor& dark) {
  if (!background || !background->isValid()) return std::nullopt;
  return relativeLuminance(*background) >= 0.5 ? dark : QColor(Qt::white);
}

QColor ViewKit::lerp(const QColor& a, const QColor& b, double t) { return AppColors::lerp(a, b, t); }

QColor ViewKit::withAlpha(const QColor& c, double alpha) { return AppColors::withAlpha(c, alpha); }

int ViewKit::courseIcon(const QString& id, int icon) { return velmora::courseIcon(id, icon); }

QString ViewKit::glyph(int codePoint) {
  if (codePoint <= 0) return {};
  const char32_t cp = static_cast<char32_t>(codePoint);
  return QString::fromUcs4(&cp, 1);
}

QVariant ViewKit::foregroundOn(const QColor& background, const QColor& dark) {
  const auto ink = velmora::foregroundOn(background.isValid() ? std::optional(background) : std::nullopt,
                                         dark.isValid() ? dark : AppColors::blackPearl());
  return ink ? QVariant::fromValue(*ink) : QVariant();
}

QUrl ViewKit::pictureUrl(const QString& source, bool httpRule) {
  if (source.isEmpty()) return {};
  const bool shipped =
      httpRule ? !source.startsWith(QLatin1String("http")) : source.startsWith(QLatin1String("assets/"));
  if (!shipped) {
    // A server string never names a local file.
    const QUrl url(source);
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https") ? url : QUrl();
  }
  if (source.contains(QLatin1String(".."))) return {};
  return QUrl(QLatin1String("qrc:/") + source);
}

QUrl ViewKit::shippedPicture(const QString& path) const {
  return ShippedPictures::url(qobject_cast<QQmlEngine*>(qjsEngine(this)), path);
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

QString ViewKit::markup(const QString& plain) {
  QString escaped = plain.toHtmlEscaped();
  escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
  return escaped;
}

bool ViewKit::ringFits(QQuickItem* item, qreal outset) {
  if (!item) return false;
  const QRectF frame(-outset, -outset, item->width() + 2 * outset, item->height() + 2 * outset);
  for (QQuickItem* up = item; up; up = up->parentItem())
    if (up->clip() && !up->boundingRect().contains(item->mapRectToItem(up, frame))) return false;
  if (QQuickWindow* window = item->window())
    return QRectF(QPointF(), window->size()).contains(item->mapRectToScene(frame));
  return true;
}

void ViewKit::focusBack(QQuickItem* item) {
  QQuickWindow* window = item ? item->window() : nullptr;
  if (!window || !item->isVisible() || !item->isEnabled()) return;
  QQuickItem* focused = window->activeFocusItem();
  if (!focused || focused == window->contentItem() || focused->inherits("QQuickPopupItem") ||
      focused->inherits("QQuickOverlay"))
    item->forceActiveFocus(Qt::PopupFocusReason);
}

}  // namespace velmora
