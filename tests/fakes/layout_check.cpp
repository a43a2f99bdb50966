#include "tests/fakes/layout_check.h"

#include "app/core/widgets/decorative.h"
#include "app/core/widgets/view_kit.h"

#include <QColor>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cmath>
#include <optional>

namespace velmora::test {

// Named apart: the test support is built in unity batches, where another file's helpers of the
// same names would be found first.
namespace lc {

// Below this a colour or an item is too faint to hide what lies under it.
constexpr qreal kFaint = 0.25;
// A scrim or a page over the whole window is at least this opaque.
constexpr qreal kBackdrop = 0.3;
// Overlaps and cuts smaller than this (in pixels, each way) are antialiasing and rounding.
constexpr qreal kSlack = 1.5;

bool isText(const QQuickItem* item) {
  return item->inherits("QQuickText") || item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput");
}

bool isFlickable(const QQuickItem* item) { return item->inherits("QQuickFlickable"); }

qreal effectiveOpacity(const QQuickItem* item) {
  qreal opacity = 1;
  for (const QQuickItem* it = item; it; it = it->parentItem()) opacity *= it->opacity();
  return opacity;
}

bool isAncestor(const QQuickItem* ancestor, const QQuickItem* item) {
  for (const QQuickItem* it = item ? item->parentItem() : nullptr; it; it = it->parentItem())
    if (it == ancestor) return true;
  return false;
}

QRectF box(const QQuickItem* item) { return {0, 0, item->width(), item->height()}; }

// Whether a Flickable can move along that axis: its content is larger than its view.
bool scrolls(const QQuickItem* view, Qt::Orientation axis) {
  if (axis == Qt::Horizontal) return view->property("contentWidth").toReal() > view->width() + 0.5;
  return view->property("contentHeight").toReal() > view->height() + 0.5;
}

// Whether a Flickable shows its content moved from where it rests (its margins before its origin).
bool scrolledAway(const QQuickItem* view) {
  const qreal dx =
      view->property("contentX").toReal() - view->property("originX").toReal() + view->property("leftMargin").toReal();
  const qreal dy =
      view->property("contentY").toReal() - view->property("originY").toReal() + view->property("topMargin").toReal();
  return std::abs(dx) > 0.5 || std::abs(dy) > 0.5;
}

QString typeName(const QObject* object) {
  QString name = QString::fromLatin1(object->metaObject()->className());
  for (const char* cut : {"_QMLTYPE_", "_QML_"}) {
    const qsizetype at = name.indexOf(QLatin1String(cut));
    if (at > 0) name.truncate(at);
  }
  if (name.startsWith(QLatin1String("QQuick"))) name.remove(0, 6);
  return name;
}

// "name" for a named item, else "Type in name" after the nearest named ancestor.
QString describe(const QQuickItem* item) {
  if (!item->objectName().isEmpty()) return item->objectName();
  for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem())
    if (!up->objectName().isEmpty()) return typeName(item) + QLatin1String(" in ") + up->objectName();
  return typeName(item);
}

QString quoted(const QQuickItem* text) {
  QString shown = text->property("text").toString().simplified();
  if (shown.size() > 40) shown = shown.left(39) + QChar(0x2026);
  return QLatin1Char('"') + shown + QLatin1Char('"');
}

// The text's glyphs in its own coordinates: across, its laid-out lines; up and down, the ink as
// shaped, from above its first baseline to below its last, rather than the lines' boxes (a line
// height adds room no glyph fills, and Devanagari or Telugu signs reach beyond it).
QRectF glyphs(const QQuickItem* text) {
  const QRectF laidOut = text->boundingRect();
  if (!text->inherits("QQuickText")) return laidOut;
  QString shown = text->property("text").toString();
  if (text->property("textFormat").toInt() != Qt::PlainText)
    shown = QTextDocumentFragment::fromHtml(shown).toPlainText();
  shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
  const QFont font = text->property("font").value<QFont>();
  const int lines = std::max(1, text->property("lineCount").toInt());
  const qreal firstBaseline = text->baselineOffset();
  const qreal lastBaseline = firstBaseline + (lines - 1) * laidOut.height() / lines;
  const qreal top = firstBaseline - ViewKit::inkAbove(font, shown);
  const qreal bottom = lastBaseline + ViewKit::inkBelow(font, shown);
  if (bottom <= top) return {laidOut.left(), firstBaseline, laidOut.width(), 0};
  return {laidOut.left(), top, laidOut.width(), bottom - top};
}

// The parts of an item that draw over what lies beneath, in its own coordinates; none for an item
// that draws nothing there or too faintly.
QList<QRectF> coverOf(const QQuickItem* item) {
  const qreal opacity = effectiveOpacity(item);
  if (opacity < kFaint || item->width() <= 0 || item->height() <= 0) return {};
  if (isText(item)) {
    const QColor color = item->property("color").value<QColor>();
    if (color.alphaF() * opacity < kFaint || item->property("text").toString().trimmed().isEmpty()) return {};
    return {glyphs(item)};
  }
  if (item->inherits("QQuickRectangle")) {
    const QColor fill = item->property("color").value<QColor>();
    if (fill.alphaF() * opacity >= kFaint) return {box(item)};
    const auto* pen = item->property("border").value<QObject*>();
    const qreal width = pen ? pen->property("width").toReal() : 0;
    if (!pen || width < 1 || pen->property("color").value<QColor>().alphaF() * opacity < kFaint) return {};
    const QRectF r = box(item);
    return {QRectF(r.left(), r.top(), r.width(), width), QRectF(r.left(), r.bottom() - width, r.width(), width),
            QRectF(r.left(), r.top(), width, r.height()), QRectF(r.right() - width, r.top(), width, r.height())};
  }
  if (item->inherits("QQuickImage")) {
    if (item->property("status").toInt() != 1) return {};  // Image.Ready: anything else draws nothing
    const qreal w = std::min(item->property("paintedWidth").toReal(), item->width());
    const qreal h = std::min(item->property("paintedHeight").toReal(), item->height());
    const int hAlign = item->property("horizontalAlignment").toInt();
    const int vAlign = item->property("verticalAlignment").toInt();
    const qreal x = hAlign == Qt::AlignLeft    ? 0
                    : hAlign == Qt::AlignRight ? item->width() - w
                                               : (item->width() - w) / 2;
    const qreal y = vAlign == Qt::AlignTop      ? 0
                    : vAlign == Qt::AlignBottom ? item->height() - h
                                                : (item->height() - h) / 2;
    return {QRectF(x, y, w, h)};
  }
  if (item->inherits("QQuickPaintedItem")) return {box(item)};
  return {};
}

// A translucent fill over at least half the window each way: what a sheet or a dialog dims the
// screen beneath it with.
bool isScrim(const QQuickItem* item, const QRectF& window) {
  if (!item->inherits("QQuickRectangle")) return false;
  const qreal alpha = item->property("color").value<QColor>().alphaF() * effectiveOpacity(item);
  const QRectF area = item->mapRectToScene(box(item)) & window;
  return alpha >= kBackdrop && alpha < 0.95 && area.width() >= window.width() / 2 &&
         area.height() >= window.height() / 2;
}

// The part of `rect` (in the item's coordinates) that the item's clipping ancestors and the
// window let through, in the window's coordinates.
QRectF shownPart(const QQuickItem* item, const QRectF& rect, const QRectF& window) {
  QRectF shown = item->mapRectToScene(rect);
  for (const QQuickItem* up = item->clip() ? item : item->parentItem(); up; up = up->parentItem())
    if (up->clip()) shown &= up->mapRectToScene(box(up));
  return shown & window;
}

struct Drawn {
  QQuickItem* item;
  bool decorative;
};

// The visible items under `item` in the order the scene graph draws them: children with a
// negative z before their parent, the others after it, each set by z and then by order.
void paintOrder(QQuickItem* item, bool decorative, QList<Drawn>& out) {
  if (!item->isVisible() || item->opacity() <= 0) return;
  decorative = decorative || Decorative::marked(item);
  QList<QQuickItem*> children = item->childItems();
  std::stable_sort(children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
  auto it = children.cbegin();
  for (; it != children.cend() && (*it)->z() < 0; ++it) paintOrder(*it, decorative, out);
  out.append({item, decorative});
  for (; it != children.cend(); ++it) paintOrder(*it, decorative, out);
}

// What cuts the text's glyphs, or nothing; `hidden` when they are clipped away whole.
std::optional<QString> cutOf(const QQuickItem* text, const QRectF& window, bool& hidden) {
  const QRectF inScene = text->mapRectToScene(glyphs(text));
  auto cuts = [&](const QRectF& clip, Qt::Orientations& axes) {
    if (!inScene.intersects(clip)) {
      hidden = true;
      return false;
    }
    axes = {};
    if (inScene.left() < clip.left() - kSlack || inScene.right() > clip.right() + kSlack) axes |= Qt::Horizontal;
    if (inScene.top() < clip.top() - kSlack || inScene.bottom() > clip.bottom() + kSlack) axes |= Qt::Vertical;
    return axes != Qt::Orientations{};
  };
  // A scroll area anywhere above the text answers for the cuts along the ways it moves.
  auto scrolledAlong = [&](Qt::Orientations axes) {
    for (const QQuickItem* up = text->parentItem(); up; up = up->parentItem())
      if (isFlickable(up)) {
        if (axes.testFlag(Qt::Horizontal) && scrolls(up, Qt::Horizontal)) axes &= ~Qt::Orientations(Qt::Horizontal);
        if (axes.testFlag(Qt::Vertical) && scrolls(up, Qt::Vertical)) axes &= ~Qt::Orientations(Qt::Vertical);
      }
    return axes == Qt::Orientations{};
  };
  std::optional<QString> found;
  Qt::Orientations axes;
  // A text field scrolls its own line, so its own box is no cut.
  if (text->clip() && !text->inherits("QQuickTextInput") && cuts(text->mapRectToScene(box(text)), axes))
    found = QStringLiteral("its own box");
  for (const QQuickItem* up = text->parentItem(); up && !hidden; up = up->parentItem())
    if (up->clip() && cuts(up->mapRectToScene(box(up)), axes) && !scrolledAlong(axes) && !found)
      found = QLatin1String("the clip of ") + describe(up);
  if (!hidden && cuts(window, axes) && !scrolledAlong(axes) && !found) found = QStringLiteral("the window's edge");
  if (hidden) return std::nullopt;
  return found;
}

}  // namespace lc

QStringList layoutFindings(QQuickWindow* window) {
  QStringList findings;
  if (!window || !window->contentItem()) return findings;
  const QRectF scene(QPointF(), window->size());
  QList<lc::Drawn> drawn;
  lc::paintOrder(window->contentItem(), false, drawn);

  // What lies beneath the last layer over the whole window is not looked at.
  qsizetype first = 0;
  for (qsizetype i = drawn.size() - 1; i > 0 && first == 0; --i) {
    const QQuickItem* item = drawn[i].item;
    if (lc::isText(item) || lc::effectiveOpacity(item) < lc::kBackdrop) continue;
    if (item->inherits("QQuickRectangle") &&
        item->property("color").value<QColor>().alphaF() * lc::effectiveOpacity(item) < lc::kBackdrop)
      continue;
    for (const QRectF& part : lc::coverOf(item))
      if (lc::shownPart(item, part, scene).adjusted(-lc::kSlack, -lc::kSlack, lc::kSlack, lc::kSlack).contains(scene))
        first = i;
  }

  for (qsizetype i = first; i < drawn.size(); ++i) {
    QQuickItem* text = drawn[i].item;
    if (drawn[i].decorative || !lc::isText(text) || lc::coverOf(text).isEmpty()) continue;
    bool hidden = false;
    const std::optional<QString> cut = lc::cutOf(text, scene, hidden);
    if (hidden) continue;
    if (cut) findings << QStringLiteral("cut %1 (%2) by %3").arg(lc::quoted(text), lc::describe(text), *cut);

    const QRectF shown = lc::shownPart(text, lc::glyphs(text), scene);
    const QQuickItem* scroller = nullptr;
    for (const QQuickItem* up = text->parentItem(); up && !scroller; up = up->parentItem())
      if (lc::isFlickable(up) && lc::scrolledAway(up)) scroller = up;
    for (qsizetype j = i + 1; j < drawn.size(); ++j) {
      const QQuickItem* cover = drawn[j].item;
      if (drawn[j].decorative || lc::isAncestor(text, cover) || lc::isAncestor(cover, text)) continue;
      // A scrolled list's rows pass under the header pinned over it.
      if (scroller && !lc::isAncestor(scroller, cover)) continue;
      // A scrim over part of the window (a sheet over the screen beside the side navigation)
      // dims what lies beneath it on purpose.
      if (lc::isScrim(cover, scene) && lc::shownPart(cover, lc::box(cover), scene).contains(shown)) break;
      QRectF covered;
      for (const QRectF& part : lc::coverOf(cover)) {
        const QRectF overlap = shown & lc::shownPart(cover, part, scene);
        if (overlap.width() >= lc::kSlack && overlap.height() >= lc::kSlack) covered |= overlap;
      }
      if (!covered.isEmpty()) {
        findings
            << QStringLiteral("covered %1 (%2) by %3").arg(lc::quoted(text), lc::describe(text), lc::describe(cover)) +
                   QStringLiteral(", %1×%2 px at %3,%4")
                       .arg(qRound(covered.width()))
                       .arg(qRound(covered.height()))
                       .arg(qRound(covered.x()))
                       .arg(qRound(covered.y()));
        break;
      }
    }
  }
  return findings;
}

}  // namespace velmora::test
