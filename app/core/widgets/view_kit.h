#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QVariant>
#include <optional>

class QQuickItem;

namespace velmora {

// WCAG relative luminance of an sRGB colour (alpha ignored).
double relativeLuminance(const QColor& c);

// The ink for content drawn on a course hero background: `dark` (the palette's ink) on light
// backgrounds, white on dark ones; nothing without a background.
std::optional<QColor> foregroundOn(const std::optional<QColor>& background, const QColor& dark);

// The view kit's helpers for QML.
class ViewKit : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;

  Q_INVOKABLE static int courseIcon(const QString& id, int icon);
  // The glyph of a code point, as text for an icon-font label.
  Q_INVOKABLE static QString glyph(int codePoint);
  // The ink over a course hero background; undefined for an invalid (absent) background. `dark`
  // defaults to the palette's ink.
  Q_INVOKABLE static QVariant foregroundOn(const QColor& background, const QColor& dark = QColor());
  // Channel by channel (alpha included) from a to b at t.
  Q_INVOKABLE static QColor lerp(const QColor& a, const QColor& b, double t);
  // `c` with its alpha replaced (not multiplied).
  Q_INVOKABLE static QColor withAlpha(const QColor& c, double alpha);
  Q_INVOKABLE static double luminance(const QColor& c) { return relativeLuminance(c); }
  // A picture source as a URL: "assets/…" is shipped with the app, anything else non-empty a
  // network address (the asset rule); `httpRule` reads it the other way round: "http…" is a
  // network address and anything else shipped.
  Q_INVOKABLE static QUrl pictureUrl(const QString& source, bool httpRule = false);
  // A shipped picture ("assets/…") through the app's picture provider where the engine has one
  // (read ahead of need, no format probing), else its resource address.
  Q_INVOKABLE QUrl shippedPicture(const QString& path) const;
  // A local file address ("/…" or "file:…") as a URL, or an empty URL for anything else.
  Q_INVOKABLE static QUrl avatarUrl(const QString& image);
  // A plain text made safe inside styled or rich text: markup characters escaped, line breaks kept.
  Q_INVOKABLE static QString markup(const QString& plain);
  // Whether a frame `outset` outside the item's edges is drawn whole: no clipping container above
  // it, nor the window, cuts it (a focus ring goes inside the edge where it would be).
  Q_INVOKABLE static bool ringFits(QQuickItem* item, qreal outset);
  // Gives `item` the focus back after a popup of its own closed, unless something else has taken
  // it meanwhile (the focus is not left on the window or a popup).
  Q_INVOKABLE static void focusBack(QQuickItem* item);
};

}  // namespace velmora
