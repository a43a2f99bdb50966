#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QFont>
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
  // defaults to the palette's ink in the light palette and to the fixed dark ink of
  // `AppColors.onFill` in the dark one, whose light ink would vanish on the art.
  Q_INVOKABLE static QVariant foregroundOn(const QColor& background, const QColor& dark = QColor());
  // Channel by channel (alpha included) from a to b at t.
  Q_INVOKABLE static QColor lerp(const QColor& a, const QColor& b, double t);
  // `c` with its alpha replaced (not multiplied).
  Q_INVOKABLE static QColor withAlpha(const QColor& c, double alpha);
  Q_INVOKABLE static double luminance(const QColor& c) { return relativeLuminance(c); }
  // How far a one-line text's ink reaches below its baseline (`inkBelow`) and above it
  // (`inkAbove`), in pixels, as shaped and drawn: Devanagari's vowel signs and Telugu's subjoined
  // consonants reach well past the face's descent, which a line's height does not follow.
  Q_INVOKABLE static qreal inkBelow(const QFont& font, const QString& text);
  Q_INVOKABLE static qreal inkAbove(const QFont& font, const QString& text);
  // A picture address that came from the server or the website, through the app's address rule
  // (`AddressRule`): the picture to show through the app's one picture path (`RemotePictures`),
  // or an empty URL when the rule refuses it.
  Q_INVOKABLE static QUrl remoteUrl(const QString& address);
  // One of the app's own files by its name ("assets/…") as its resource address; an empty URL for
  // anything else. Only names the app itself chose go here, never a server string.
  Q_INVOKABLE static QUrl assetUrl(const QString& name);
  // A shipped picture ("assets/…") through the app's picture provider where the engine has one
  // (read ahead of need, no format probing), else its resource address.
  Q_INVOKABLE QUrl shippedPicture(const QString& path) const;
  // A plain text made safe inside styled or rich text: markup characters escaped, line breaks kept.
  Q_INVOKABLE static QString markup(const QString& plain);
  // Whether a frame `outset` outside the item's edges is drawn whole: no clipping container above
  // it, nor the window, cuts it (a focus ring goes inside the edge where it would be).
  Q_INVOKABLE static bool ringFits(QQuickItem* item, qreal outset);
  // How far outside each of the item's edges, up to `outset`, a frame stays whole: the room that
  // every clipping container above it and the window leave on that side, as (left, top, right,
  // bottom) in x, y, width and height. A focus ring keeps outside its control wherever it can.
  Q_INVOKABLE static QRectF ringRoom(QQuickItem* item, qreal outset);
  // Gives `item` the focus back after a popup of its own closed, unless something else has taken
  // it meanwhile (the focus is not left on the window or a popup).
  Q_INVOKABLE static void focusBack(QQuickItem* item);
  // The accessible name of a control repeated for each item of a list: what it does, then the
  // item ("Bookmark Arrays"), so a screen reader tells the copies apart. The action alone when
  // the item has no name.
  Q_INVOKABLE static QString itemName(const QString& action, const QString& item);
  // The page shown in the window of `item` takes the focus (FocusKeeper::focusShownPage): where an
  // overlay closes and the control that opened it is gone.
  Q_INVOKABLE static bool focusShownPage(QQuickItem* item);
};

}  // namespace velmora
