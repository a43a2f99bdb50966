/*
 * Gives QML helpers for colours, text, picture addresses, ink measurement, focus-ring room and
 * keyboard focus. They keep no state of their own; shippedPicture alone needs the object, to find
 * its engine. Colour sums go to AppColors, pictures to RemotePictures and ShippedPictures, page
 * focus to FocusKeeper. The ring helpers walk up the item's parents and then look at the window,
 * so an answer holds only for the geometry at the time of the call.
 */
#include "app/core/widgets/view_kit.h"

#include "app/core/media/remote_pictures.h"
#include "app/core/theme/app_colors.h"
#include "app/core/widgets/course_icon.h"
#include "app/core/widgets/focus_keeper.h"
#include "app/core/widgets/shipped_pictures.h"

#include <QGlyphRun>
#include <QJSEngine>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRawFont>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace velmora {

double relativeLuminance(const QColor& c) { return AppColors::luminance(c); }

std::optional<QColor> foregroundOn(const std::optional<QColor>& background, const QColor& dark) {
  if (!background || !background->isValid()) return std::nullopt;
  // The threshold is on linear luminance, not on lightness as seen: mid grey (128, 128, 128) comes
  // to about 0.22 and so takes white.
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

namespace {
// The art keeps its colours in both palettes: the dark palette's light ink would vanish on it, so
// there the ink is the fixed dark one a light fill takes; the light palette keeps its own ink.
QColor courseArtInk() { return AppColors::isDark() ? AppColors::onFill(QColor(Qt::white)) : AppColors::blackPearl(); }
}  // namespace

QVariant ViewKit::foregroundOn(const QColor& background, const QColor& dark) {
  // An invalid background becomes an empty optional, which comes back as an invalid QVariant,
  // undefined in QML.
  const auto ink = velmora::foregroundOn(background.isValid() ? std::optional(background) : std::nullopt,
                                         dark.isValid() ? dark : courseArtInk());
  return ink ? QVariant::fromValue(*ink) : QVariant();
}

QUrl ViewKit::remoteUrl(const QString& address) { return RemotePictures::fromServer(address); }

QUrl ViewKit::assetUrl(const QString& name) {
  // Two dots anywhere refuse the name, even within a file name such as "assets/a..b.png".
  if (!name.startsWith(QLatin1String("assets/")) || name.contains(QLatin1String(".."))) return {};
  return QUrl(QLatin1String("qrc:/") + name);
}

QUrl ViewKit::shippedPicture(const QString& path) const {
  // Without a QML engine behind this object the cast gives null, and the plain resource address is
  // returned.
  return ShippedPictures::url(qobject_cast<QQmlEngine*>(qjsEngine(this)), path);
}

QString ViewKit::markup(const QString& plain) {
  // Escaping comes first; the other way round, the inserted line breaks would be escaped too and
  // show as text.
  QString escaped = plain.toHtmlEscaped();
  escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
  return escaped;
}

QString ViewKit::itemName(const QString& action, const QString& item) {
  // A name of nothing but white space counts as none, and inner line breaks become single spaces.
  const QString named = item.simplified();
  return named.isEmpty() ? action : action + QLatin1Char(' ') + named;
}

namespace {

// The ink of `text` on one line, shaped as drawn, around its baseline (y grows downwards).
QRectF shapedInk(const QFont& font, const QString& text) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (!line.isValid()) {
    layout.endLayout();
    return {};
  }
  // Wide enough that the text does not wrap, since only this one line is measured.
  line.setLineWidth(std::numeric_limits<int>::max() / 4);
  layout.endLayout();
  QRectF ink;
  // A text may need several runs, one for each fallback font, so each glyph is measured with its
  // own run's face and moved to its place before the rectangles are united.
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QRawFont face = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> places = run.positions();
    for (qsizetype i = 0; i < glyphs.size() && i < places.size(); ++i)
      ink |= face.boundingRect(glyphs.at(i)).translated(places.at(i));
  }
  // Positions count from the line's top, where the baseline lies at the ascent. With an ascent of
  // 20, ink from 5 to 26 becomes -15 to 6: inkAbove gives 15 and inkBelow 6.
  return ink.translated(0, -line.ascent());
}

}  // namespace

// Negative when the ink ends above the baseline, as for a lone quotation mark.
qreal ViewKit::inkBelow(const QFont& font, const QString& text) { return shapedInk(font, text).bottom(); }

qreal ViewKit::inkAbove(const QFont& font, const QString& text) { return -shapedInk(font, text).top(); }

bool ViewKit::ringFits(QQuickItem* item, qreal outset) {
  if (!item) return false;
  const QRectF frame(-outset, -outset, item->width() + 2 * outset, item->height() + 2 * outset);
  // The walk starts at the item itself, so its own clip counts too. The frame is mapped into each
  // clipping item's coordinates, which takes in any scale or offset between them.
  for (QQuickItem* up = item; up; up = up->parentItem())
    if (up->clip() && !up->boundingRect().contains(item->mapRectToItem(up, frame))) return false;
  if (QQuickWindow* window = item->window())
    return QRectF(QPointF(), window->size()).contains(item->mapRectToScene(frame));
  return true;
}

QRectF ViewKit::ringRoom(QQuickItem* item, qreal outset) {
  if (!item) return {};
  // Each side starts at the full outset and can only shrink, so the tightest clip on that side
  // decides.
  qreal left = outset, top = outset, right = outset, bottom = outset;
  const auto within = [&](const QRectF& frame, const QRectF& clip) {
    left = std::min(left, frame.left() - clip.left());
    top = std::min(top, frame.top() - clip.top());
    right = std::min(right, clip.right() - frame.right());
    bottom = std::min(bottom, clip.bottom() - frame.bottom());
  };
  const QRectF own(0, 0, item->width(), item->height());
  for (QQuickItem* up = item->parentItem(); up; up = up->parentItem())
    if (up->clip()) within(item->mapRectToItem(up, own), QRectF(0, 0, up->width(), up->height()));
  if (QQuickWindow* window = item->window()) within(item->mapRectToScene(own), QRectF(QPointF(), window->size()));
  // An edge already past a clip gives a negative distance, which counts as no room: with outset 4,
  // 2 free on the left and the right edge 3 beyond the clip, left is 2 and right 0.
  return {std::max<qreal>(0, left), std::max<qreal>(0, top), std::max<qreal>(0, right), std::max<qreal>(0, bottom)};
}

void ViewKit::focusBack(QQuickItem* item) {
  QQuickWindow* window = item ? item->window() : nullptr;
  if (!window || !item->isVisible() || !item->isEnabled()) return;
  QQuickItem* focused = window->activeFocusItem();
  // Focus on nothing, on the window's root or on a popup's own items counts as free; anything else
  // took it meanwhile and keeps it. The popup types are matched by class name, subclasses
  // included.
  if (!focused || focused == window->contentItem() || focused->inherits("QQuickPopupItem") ||
      focused->inherits("QQuickOverlay"))
    item->forceActiveFocus(Qt::PopupFocusReason);
}

bool ViewKit::focusShownPage(QQuickItem* item) {
  return item && item->window() && FocusKeeper::focusShownPage(item->window());
}

}  // namespace velmora
