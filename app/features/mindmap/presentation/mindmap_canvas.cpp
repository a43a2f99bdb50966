/*
 * Paints a laid-out mind map into images, shows them through the Qt Quick scene graph as textures,
 * and turns mouse, wheel and key input into calls on the page's screen state. The state answers
 * with its `changed` signal, and flags raised around a call decide whether the whole picture, the
 * layers of a drag or just the transform is renewed. updatePaintNode carries that out: it first
 * paints the stale layers, then brings the image nodes in line with them.
 */
#include "app/features/mindmap/presentation/mindmap_canvas.h"

#include "app/core/layout/scale.h"
#include "app/core/theme/app_colors.h"
#include "app/core/theme/app_text.h"
#include "app/features/mindmap/presentation/mindmap_node_look.h"
#include "app/features/mindmap/presentation/mindmap_page.h"
#include "app/features/mindmap/presentation/mindmap_screen_state.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTransformNode>
#include <QStyleHints>
#include <QTextLayout>

#include <cmath>

namespace velmora {

namespace {

constexpr char16_t kBadgeGlyph = 0xE0F9;

QFont sansFont(double pixelSize, int weight) {
  QFont font(QString::fromLatin1(AppText::sansFamily));
  font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
  font.setWeight(QFont::Weight(weight));
  return font;
}

}  // namespace

// The canvas's node in the scene graph: the image node of each layer that has pixels, under the
// transform from the view the picture was painted at to the current one.
struct MindmapCanvas::LayerNodes : QSGTransformNode {
  // Indexed by LayerIndex; an entry is null while its layer has no pixels. The nodes are children
  // of this one and are deleted with it.
  std::array<QSGImageNode*, LayerCount> layers{};
};

MindmapCanvas::MindmapCanvas(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents, true);
  setAcceptedMouseButtons(Qt::LeftButton);
  setActiveFocusOnTab(true);
  setFlag(ItemIsFocusScope, false);
  // A wheel has no end of its own: the gesture has settled once no step came for this long.
  settleTimer_.setSingleShot(true);
  settleTimer_.setInterval(150);
  connect(&settleTimer_, &QTimer::timeout, this, &MindmapCanvas::settle);
  restyle();
  connect(Scale::instance(), &Scale::factorChanged, this, &MindmapCanvas::restyle);
  connect(AppColors::instance(), &AppColors::paletteChanged, this, &MindmapCanvas::repaint);
}

void MindmapCanvas::restyle() {
  const double s = Scale::factor();
  // Fonts are set in canvas units: the painter's transform zooms them with the map. Whole pixel
  // sizes at zoom 1, as Qt Quick's own text has them.
  nodeFont_ = sansFont(14 * s, 600);
  smallNodeFont_ = sansFont(12 * s, 600);
  linkFont_ = sansFont(12 * s, 600);
  iconFont_ = QFont(QStringLiteral("Lucide"));
  iconFont_.setPixelSize(std::max(1, int(std::lround(12 * s))));
  // The cached lines were measured with the old fonts, and a link label's key carries no size that
  // would tell old from new.
  texts_.clear();
  repaint();
}

// A full repaint makes a pending settle needless, so its timer is stopped. staticDirty_ also
// renews the moving layers, since updatePaintNode repaints them when either flag is set.
void MindmapCanvas::repaint() {
  settleTimer_.stop();
  staticDirty_ = true;
  update();
}

// Relies on the state emitting `changed` before `step` returns: the handler connected in setPage
// reads gestureMove_ at that moment, and a later signal would count as an ordinary change and
// repaint everything.
void MindmapCanvas::gestureStep(const std::function<void()>& step) {
  gestureMove_ = true;
  step();
  gestureMove_ = false;
}

void MindmapCanvas::settle() {
  const auto* s = screen();
  if (s && s->transform().transform() != paintedView_) repaint();
}

mindmap::MindmapScreenState* MindmapCanvas::screen() const { return page_ ? page_->screenState() : nullptr; }

void MindmapCanvas::setPage(MindmapPage* page) {
  if (page_ == page) return;
  if (auto* old = screen()) disconnect(old, nullptr, this, nullptr);
  page_ = page;
  if (auto* now = screen()) {
    now->setUiScale(Scale::factor());
    connect(now, &mindmap::MindmapScreenState::changed, this, [this] {
      // The flag raised by the running call picks the cheapest update: a drag step repaints the
      // moving layers, a gesture step shifts the picture and restarts the settle timer, and a
      // change from elsewhere repaints everything.
      if (dragMove_) {
        movingDirty_ = true;
        update();
      } else if (gestureMove_) {
        settleTimer_.start();
        update();
      } else {
        repaint();
      }
    });
  }
  selected_ = -1;
  layOut();
  emit pageChanged();
  repaint();
}

void MindmapCanvas::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() != oldGeometry.size()) layOut();
}

// Takes up a focus step that was asked for while the item had no window. On leaving a window the
// step stays pending, because focusAfterFrame finds none and returns.
void MindmapCanvas::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change == ItemSceneChange && focusPending_) focusAfterFrame();
}

void MindmapCanvas::layOut() {
  auto* s = screen();
  if (!s || width() <= 0 || height() <= 0) return;
  s->setUiScale(Scale::factor());
  if (s->layout(size())) {
    focusPending_ = true;
    focusAfterFrame();
  }
}

// The focus step runs once the first frame of the fitted map is on screen.
void MindmapCanvas::focusAfterFrame() {
  QQuickWindow* w = window();
  if (!w) return;
  // Cleared once a window is there, so that a later scene change doesn't connect again for the
  // same request.
  focusPending_ = false;
  QPointer<MindmapCanvas> self(this);
  // frameSwapped may be emitted on the render thread; with `this` as context the lambda is queued
  // to the item's own thread. The page may have gone by then, hence the fresh look-up of the
  // state.
  connect(
      w, &QQuickWindow::frameSwapped, this,
      [self] {
        if (auto* s = self ? self->screen() : nullptr) s->focusAfterFirstFrame();
      },
      Qt::SingleShotConnection);
  // Asks for a frame, as an idle window might otherwise swap none and the step would never run.
  repaint();
}

// Breaks a node label into at most three centred lines and caches the result. The reference points
// into texts_, where a later insert can move the entries, so it has to be used before the next
// text is fetched.
const MindmapCanvas::Text& MindmapCanvas::labelText(const QString& label, double width, double pixelSize) {
  const QString key = label + QChar(0x1f) + QString::number(width) + QChar(0x1f) + QString::number(pixelSize);
  auto found = texts_.constFind(key);
  if (found != texts_.cend()) return *found;
  // The 0.01 absorbs rounding in the size. At scale 1 a size of 14 gets nodeFont_ and 12 gets
  // smallNodeFont_. paintNodes repeats this test and has to agree, or lines measured in one font
  // would be drawn in the other.
  const QFont& font = pixelSize < 14 * Scale::factor() - 0.01 ? smallNodeFont_ : nodeFont_;
  const QFontMetricsF metrics(font);
  const double lineHeight = 18 * Scale::factor();
  Text text;
  QTextLayout layout(label, font);
  QTextOption option(Qt::AlignHCenter);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  QStringList lines;
  for (;;) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(std::max(1.0, width));
    if (lines.size() == 2) {
      // The third line takes the rest of the label, cut with an ellipsis.
      lines << metrics.elidedText(label.mid(line.textStart()).simplified(), Qt::ElideRight, std::max(1.0, width));
      break;
    }
    lines << label.mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  const double top = (lineHeight - metrics.height()) / 2;
  for (int i = 0; i < lines.size(); ++i) {
    QStaticText line(lines[i]);
    line.setTextFormat(Qt::PlainText);
    line.prepare(QTransform(), font);
    const double w = metrics.horizontalAdvance(lines[i]);
    text.lines.append({line, QPointF((width - w) / 2, i * lineHeight + top)});
  }
  text.size = QSizeF(width, lines.size() * lineHeight);
  return *texts_.insert(key, text);
}

// Unlike a node label, a link label has no line limit and is left-aligned. Its width is that of
// the widest line, so a short label gets a narrow pill. The returned reference is as short-lived
// as labelText's.
const MindmapCanvas::Text& MindmapCanvas::linkText(const QString& label) {
  const QString key = QStringLiteral("link") + QChar(0x1f) + label;
  auto found = texts_.constFind(key);
  if (found != texts_.cend()) return *found;
  const double s = Scale::factor();
  const QFontMetricsF metrics(linkFont_);
  const double lineHeight = 16 * s;
  Text text;
  QTextLayout layout(label, linkFont_);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  double widest = 0;
  for (int i = 0;; ++i) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(160 * s);
    QStaticText piece(label.mid(line.textStart(), line.textLength()).trimmed());
    piece.setTextFormat(Qt::PlainText);
    piece.prepare(QTransform(), linkFont_);
    widest = std::max(widest, line.naturalTextWidth());
    text.lines.append({piece, QPointF(0, i * lineHeight + (lineHeight - metrics.height()) / 2)});
  }
  layout.endLayout();
  text.size = QSizeF(widest, text.lines.size() * lineHeight);
  return *texts_.insert(key, text);
}

// Positions are node centres, hence the half size taken off. The ring's pen grows as the view
// zooms out: at scale factor 1 the room on each side is 4 + 2 + 8 = 14 at zoom 1, and 4 + 10 + 8 =
// 22 at zoom 0.2 and below.
QRectF MindmapCanvas::nodeBounds(qsizetype index) const {
  const auto* s = screen();
  const double k = Scale::factor();
  const MindNode& node = s->doc().nodes[index];
  const QSizeF size = node.size();
  QRectF box(s->positions()[index] - QPointF(size.width() / 2, size.height() / 2), size);
  // The badge sticks out 6 and its outline 0.75 more; the note's shadow reaches 3 + 3 below and 3
  // aside; the ring lies 4 out with a pen of up to 5; a border adds 0.75.
  const double ring = 4 * k + 2 * k / std::max(0.2, s->transform().scale);
  return box.adjusted(-ring - 8 * k, -ring - 8 * k, ring + 8 * k, ring + 8 * k);
}

// The control points' rectangle holds the whole curve and is cheaper to get than its exact bounds.
// Not const, since measuring the label may add it to the text cache.
QRectF MindmapCanvas::linkBounds(const mindmap::LinkShape& link) {
  QRectF bounds;
  for (const QPainterPath& piece : link.strokes) bounds |= piece.controlPointRect();
  if (link.arrow) bounds |= link.arrow->boundingRect();
  if (link.labelCentre) bounds |= mindmap::labelPill(*link.labelCentre, linkText(link.label).size);
  // Half the pen and its round cap.
  return bounds.adjusted(-2, -2, 2, 2);
}

void MindmapCanvas::paintBackdrop(QPainter* painter) const {
  const MindmapDoc& doc = screen()->doc();
  const double k = Scale::factor();
  painter->setPen(Qt::NoPen);
  painter->setBrush(AppColors::withAlpha(AppColors::palette().openBook, 0.5));
  painter->drawRoundedRect(QRectF(0, 0, doc.canvasWidth, doc.canvasHeight), 24 * k, 24 * k);
}

// The links, each finished before the next, all under the nodes.
void MindmapCanvas::paintLinks(QPainter* painter, const QList<mindmap::LinkShape>& links, QRectF clip) {
  const AppPalette& palette = AppColors::palette();
  const double k = Scale::factor();
  const QPen stroke(palette.blackPearl, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  const QColor labelInk = AppColors::withAlpha(palette.blackPearl, 0.7);
  for (const mindmap::LinkShape& link : links) {
    if (!linkBounds(link).intersects(clip)) continue;
    painter->setPen(stroke);
    painter->setBrush(Qt::NoBrush);
    if (link.strokes.size() == 1) {
      painter->drawPath(link.strokes.front());
    } else {
      // The dashes in view as one path: one stroke where a path each would cost an allocation and
      // a stroke each.
      QPainterPath dashes;
      for (const QPainterPath& piece : link.strokes)
        if (piece.controlPointRect().adjusted(-2, -2, 2, 2).intersects(clip)) dashes.addPath(piece);
      painter->drawPath(dashes);
    }
    if (link.arrow) {
      painter->setPen(Qt::NoPen);
      painter->setBrush(palette.blackPearl);
      painter->drawPolygon(*link.arrow);
    }
    if (link.labelCentre) {
      const Text& text = linkText(link.label);
      const QRectF pill = mindmap::labelPill(*link.labelCentre, text.size);
      painter->setPen(Qt::NoPen);
      painter->setBrush(palette.paper);
      painter->drawRoundedRect(pill, 8 * k, 8 * k);
      painter->setFont(linkFont_);
      painter->setPen(labelInk);
      const QPointF origin = pill.topLeft() + mindmap::kLabelTextOffset;
      for (const auto& [line, at] : text.lines) painter->drawStaticText(origin + at, line);
    }
  }
}

// The nodes from `from` up to, not including, `to`; later ones above earlier ones.
void MindmapCanvas::paintNodes(QPainter* painter, qsizetype from, qsizetype to, QRectF clip) {
  const auto* s = screen();
  const AppPalette& palette = AppColors::palette();
  const double k = Scale::factor();
  const MindmapDoc& doc = s->doc();
  const QList<QPointF>& positions = s->positions();
  for (qsizetype i = from; i < to; ++i) {
    if (!nodeBounds(i).intersects(clip)) continue;
    const MindNode& node = doc.nodes[i];
    const mindmap::NodeLook look = mindmap::nodeLook(node, positions[i], palette, k);
    const QPen border = look.colors.border ? QPen(*look.colors.border, look.borderWidth) : QPen(Qt::NoPen);
    if (look.shadow) {
      // A soft shadow: the blur is approximated by a few widening, fainter layers.
      painter->setPen(Qt::NoPen);
      // Each of the three layers has a third of the opacity. With a blur of 6 they grow by 1, 2
      // and 3, so they overlap near the box and just the widest reaches the rim.
      QColor shade = look.shadow->color;
      const double layers = 3;
      shade.setAlphaF(shade.alphaF() / layers);
      painter->setBrush(shade);
      for (int layer = 0; layer < int(layers); ++layer) {
        const double grow = look.shadow->blur * (layer + 1) / (2 * layers);
        const QRectF r = look.box.translated(look.shadow->offset).adjusted(-grow, -grow, grow, grow);
        painter->drawRoundedRect(r, look.cornerRadius + grow, look.cornerRadius + grow);
      }
    }
    painter->setPen(border);
    painter->setBrush(look.colors.fill);
    switch (look.shape) {
      case MindShape::pill:
      case MindShape::box:
      case MindShape::note:
        painter->drawRoundedRect(look.box, look.cornerRadius, look.cornerRadius);
        break;
      case MindShape::circle:
        painter->drawEllipse(look.circle);
        break;
      case MindShape::diamond:
        if (look.colors.border) painter->setPen(QPen(*look.colors.border, 1.5));
        painter->drawPolygon(look.diamond);
        break;
    }
    if (look.labelArea.width() > 0 && look.labelArea.height() > 0 && !node.label.isEmpty()) {
      const Text& text = labelText(node.label, look.labelArea.width(), look.labelPixelSize);
      painter->setFont(look.labelPixelSize < 14 * k - 0.01 ? smallNodeFont_ : nodeFont_);
      painter->setPen(look.colors.text);
      const QPointF origin(look.labelArea.left(), look.labelArea.center().y() - text.size.height() / 2);
      for (const auto& [line, at] : text.lines) painter->drawStaticText(origin + at, line);
    }
    if (look.badge) {
      painter->setPen(QPen(Qt::white, 1.5 * k));
      painter->setBrush(look.badgeFill);
      painter->drawEllipse(*look.badge);
      painter->setFont(iconFont_);
      painter->setPen(look.badgeIcon);
      painter->drawText(*look.badge, Qt::AlignCenter, QString(QChar(kBadgeGlyph)));
    }
    if (i == selected_ && hasActiveFocus()) {
      // Dividing by the zoom keeps the ring 2 * k wide on screen: at zoom 0.5 the pen is 4 * k
      // canvas units. Below zoom 0.2 the pen stops growing, as nodeBounds assumes.
      painter->setPen(QPen(palette.nautilus, 2 * k / std::max(0.2, s->transform().scale)));
      painter->setBrush(Qt::NoBrush);
      const double gap = 4 * k;
      painter->drawRoundedRect(look.box.adjusted(-gap, -gap, gap, gap), 8 * k, 8 * k);
    }
  }
}

// Works in device pixels, so that a texture pixel matches a screen pixel. An image of the right
// size is reused, which spares an allocation on a drag step that leaves the size alone.
void MindmapCanvas::paintLayer(Layer& layer, QRectF bounds, const std::function<void(QPainter*, QRectF)>& draw) {
  layer.changed = true;
  const double dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
  const QRect view(0, 0, int(std::ceil(width() * dpr)), int(std::ceil(height() * dpr)));
  // Antialiasing reaches a pixel past an edge: two pixels of room on each side.
  bounds.adjust(-2, -2, 2, 2);
  const QRectF scaled(bounds.topLeft() * dpr, bounds.size() * dpr);
  const QRect at = scaled.toAlignedRect() & view;
  // The null image tells updatePaintNode to drop this layer's node.
  if (at.isEmpty()) {
    layer.image = QImage();
    layer.at = QRect();
    return;
  }
  if (layer.image.size() != at.size()) layer.image = QImage(at.size(), QImage::Format_ARGB32_Premultiplied);
  layer.image.fill(Qt::transparent);
  layer.at = at;
  const auto* s = screen();
  // QTransform applies the left factor first: view, then pixel ratio, then the shift to the
  // layer's corner. A canvas x of 10 at zoom 2 and pan 5 is 25 in the view, 50 at a ratio of 2,
  // and 10 in a layer starting at 40.
  const QTransform toLayer =
      s->transform().transform() * QTransform::fromScale(dpr, dpr) * QTransform::fromTranslate(-at.left(), -at.top());
  QPainter painter(&layer.image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setTransform(toLayer);
  // The layer's rectangle taken back to canvas units, with two pixels of margin so that an item
  // touching the edge isn't skipped.
  draw(&painter, toLayer.inverted().mapRect(QRectF(-2, -2, at.width() + 4, at.height() + 4)));
}

// Qt Quick calls this while the GUI thread is blocked, which is why it may read the item and the
// screen state even when it runs on the render thread.
QSGNode* MindmapCanvas::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  auto* s = screen();
  if (!s || !s->laidOut() || width() <= 0 || height() <= 0) {
    // The image nodes go with the root. Layers, split and flags are reset too, so that the next
    // call with something to show starts from a full repaint.
    delete old;
    for (Layer& layer : layers_) layer = Layer();
    split_ = -1;
    staticDirty_ = movingDirty_ = true;
    return nullptr;
  }
  auto* root = static_cast<LayerNodes*>(old);
  if (!root) {
    root = new LayerNodes;
    // The tree can be rebuilt while the painted layers are still current; marking them changed
    // uploads their images again without repainting.
    for (Layer& layer : layers_) layer.changed = true;
  }
  const QTransform& view = s->transform().transform();
  const QRectF whole(0, 0, width(), height());
  // A press alone doesn't split the picture; the pointer has to pass the drag distance first. Once
  // pressing_ is cleared the split falls back to -1, and the changed value forces a full repaint.
  const int split = s->dragging() && pressing_ && moved_ && pressed_ >= 0 ? pressed_ : -1;
  const qsizetype count = s->doc().nodes.size();
  if (split != split_) staticDirty_ = true;
  if (staticDirty_) {
    split_ = split;
    paintedView_ = view;
    // A layer the new arrangement doesn't use has to be left null, or its old node would stay on
    // screen.
    for (Layer& layer : layers_) layer = Layer();
    if (split < 0) {
      const QList<mindmap::LinkShape> links = s->linkShapes();
      paintLayer(layers_[Under], whole, [&](QPainter* p, QRectF clip) {
        paintBackdrop(p);
        paintLinks(p, links, clip);
        paintNodes(p, 0, count, clip);
      });
    } else {
      // Links that touch the dragged node are left out here; they go to MovingLinks, which lies
      // over this layer and under the nodes.
      const QList<mindmap::LinkShape> links = s->linkShapes(mindmap::MindmapScreenState::Links::Apart, split);
      paintLayer(layers_[Under], whole, [&](QPainter* p, QRectF clip) {
        paintBackdrop(p);
        paintLinks(p, links, clip);
      });
      const auto nodesLayer = [&](Layer& layer, qsizetype from, qsizetype to) {
        QRectF bounds;
        for (qsizetype i = from; i < to; ++i) bounds |= view.mapRect(nodeBounds(i));
        paintLayer(layer, bounds & whole, [&](QPainter* p, QRectF clip) { paintNodes(p, from, to, clip); });
      };
      nodesLayer(layers_[Before], 0, split);
      nodesLayer(layers_[After], split + 1, count);
    }
  }
  if (split_ >= 0 && (staticDirty_ || movingDirty_)) {
    const QList<mindmap::LinkShape> links = s->linkShapes(mindmap::MindmapScreenState::Links::Touching, split_);
    QRectF bounds;
    for (const mindmap::LinkShape& link : links) bounds |= view.mapRect(linkBounds(link));
    paintLayer(layers_[MovingLinks], bounds & whole, [&](QPainter* p, QRectF clip) { paintLinks(p, links, clip); });
    paintLayer(layers_[Dragged], view.mapRect(nodeBounds(split_)) & whole,
               [&](QPainter* p, QRectF clip) { paintNodes(p, split_, split_ + 1, clip); });
  }
  staticDirty_ = movingDirty_ = false;
  // During a pan or zoom the picture moves as it was painted (a drag's layers follow the view).
  const QTransform moved = split_ < 0 ? paintedView_.inverted() * view : QTransform();
  // The product undoes the painted view and applies the current one. Painted at zoom 2 with pan 10
  // and now at pan 25, pixel 50 goes back to canvas 20 and on to 65.
  root->setMatrix(QMatrix4x4(moved));
  const bool scaled = moved.m11() != 1.0 || moved.m22() != 1.0;

  // One image node a layer that has pixels, in the layers' order.
  const double dpr = window()->effectiveDevicePixelRatio();
  QSGNode* previous = nullptr;
  for (int i = 0; i < LayerCount; ++i) {
    Layer& layer = layers_[i];
    QSGImageNode*& node = root->layers[i];
    if (layer.image.isNull()) {
      if (node) root->removeChildNode(node);
      delete node;
      node = nullptr;
      continue;
    }
    const QRectF rect(QPointF(layer.at.topLeft()) / dpr, QSizeF(layer.at.size()) / dpr);
    const bool made = !node;
    if (made) {
      node = window()->createImageNode();
      // The node deletes the texture it showed before.
      node->setOwnsTexture(true);
      layer.changed = true;
    }
    // Texture and rectangle are set before a new node joins the tree: the software renderer reads
    // them as it joins.
    if (layer.changed) {
      node->setTexture(window()->createTextureFromImage(layer.image, QQuickWindow::TextureHasAlphaChannel));
      layer.changed = false;
    }
    // Pixels match the view's when unscaled; a zoom under way is smoothed until it settles.
    node->setFiltering(scaled ? QSGTexture::Linear : QSGTexture::Nearest);
    node->setRect(rect);
    if (made) {
      if (previous)
        root->insertChildNodeAfter(node, previous);
      else
        root->prependChildNode(node);
    }
    // Inserting after the last layer shown keeps the drawing order when a layer gains pixels later
    // than the ones above it.
    previous = node;
  }
  return root;
}

void MindmapCanvas::mousePressEvent(QMouseEvent* event) {
  auto* s = screen();
  if (!s) return event->ignore();
  pressing_ = true;
  moved_ = false;
  pressAt_ = lastAt_ = event->position();
  pressed_ = s->nodeAt(s->transform().toCanvas(event->position()));
  if (pressed_ >= 0) s->pressNode(pressed_);
  event->accept();
}

void MindmapCanvas::mouseMoveEvent(QMouseEvent* event) {
  auto* s = screen();
  if (!s || !pressing_) return;
  // lastAt_ is still the press point while moves are ignored, so the first accepted move makes up
  // for them. With a drag distance of 10, a move of 6 does nothing and one to 12 then moves by all
  // 12.
  if (!moved_ && (event->position() - pressAt_).manhattanLength() < QGuiApplication::styleHints()->startDragDistance())
    return;
  moved_ = true;
  const QPointF delta = event->position() - lastAt_;
  lastAt_ = event->position();
  if (s->dragging()) {
    dragMove_ = true;
    // The pointer moves in view pixels, the node in canvas units: 10 pixels at zoom 2 are 5 units.
    // dragMove_ is up just for this call, as the state's signal is handled inside it.
    s->dragNode(pressed_, delta / s->transform().scale);
    dragMove_ = false;
  } else {
    gestureStep([&] { s->pan(delta); });
  }
}

// The drag is ended and the picture settled before the tap is reported. pressing_ is cleared
// first, so the next frame merges the layers into one again.
void MindmapCanvas::mouseReleaseEvent(QMouseEvent*) {
  auto* s = screen();
  if (!s || !pressing_) return;
  pressing_ = false;
  const bool tapped = !moved_ && pressed_ >= 0;
  const int node = pressed_;
  s->endDrag();
  settle();
  if (tapped) s->tapNode(node);
}

// The pointer grab is lost: the gesture ends as on release, but never counts as a tap.
void MindmapCanvas::mouseUngrabEvent() {
  pressing_ = false;
  if (auto* s = screen()) s->endDrag();
  settle();
}

void MindmapCanvas::wheelEvent(QWheelEvent* event) {
  auto* s = screen();
  if (!s) return event->ignore();
  const QPoint steps = event->angleDelta();
  // A common wheel notch is 120, giving 2^(1/4), about 1.19, so four notches ask for double the
  // zoom. A purely sideways turn leaves y at 0 and changes nothing.
  if (steps.y() != 0) gestureStep([&] { s->zoom(std::pow(2.0, steps.y() / 480.0), event->position()); });
  event->accept();
}

void MindmapCanvas::select(int index) {
  selected_ = index;
  emit selectedChanged();
  follow();
  repaint();
}

void MindmapCanvas::follow() {
  if (auto* s = screen(); s && selected_ >= 0) s->reveal(selected_, 24 * Scale::factor());
}

void MindmapCanvas::keyPressEvent(QKeyEvent* event) {
  auto* s = screen();
  if (!s || s->doc().nodes.isEmpty()) return event->ignore();
  // The check above also keeps the wrap-around below from dividing by zero.
  const int count = int(s->doc().nodes.size());
  const QPointF middle(width() / 2, height() / 2);
  // With Ctrl or Shift, or with no node picked, the arrows move the view by an eighth of it (Alt
  // stays the back key's).
  const bool panning = (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) || selected_ < 0;
  const double step = std::min(width(), height()) / 8;
  if (event->modifiers() & Qt::AltModifier) return event->ignore();
  switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Up:
      if (panning) {
        const bool horizontal = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
        // The arrow moves the view, so the map goes the other way: Right shifts it left.
        const double sign = event->key() == Qt::Key_Right || event->key() == Qt::Key_Down ? -1 : 1;
        s->pan(horizontal ? QPointF(sign * step, 0) : QPointF(0, sign * step));
      } else if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Down) {
        // Wraps round: with 5 nodes, 4 is followed by 0, and going back from 0 gives 4.
        select((selected_ + 1) % count);
      } else {
        select(selected_ <= 0 ? count - 1 : selected_ - 1);
      }
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      s->tapNode(std::max(0, selected_));
      break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      s->zoom(1.25, middle);
      follow();
      break;
    case Qt::Key_Minus:
      s->zoom(0.8, middle);
      follow();
      break;
    default:
      return event->ignore();
  }
  event->accept();
}

void MindmapCanvas::focusInEvent(QFocusEvent* event) {
  QQuickItem::focusInEvent(event);
  // Arriving by keyboard picks the first node, so that the ring has a place to show; a click
  // doesn't, and an earlier pick is kept.
  if (selected_ < 0 && screen() && !screen()->doc().nodes.isEmpty() && event->reason() != Qt::MouseFocusReason)
    select(0);
  repaint();
}

void MindmapCanvas::focusOutEvent(QFocusEvent* event) {
  QQuickItem::focusOutEvent(event);
  repaint();
}

}  // namespace velmora
