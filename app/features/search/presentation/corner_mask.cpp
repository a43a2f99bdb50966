#include "app/features/search/presentation/corner_mask.h"

#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace velmora {

namespace {

// The corner textures in use, one per window, pixel size and colour: every mask of a screen
// draws from the same texture, so the scene graph uploads it once and draws the corners of all
// its cards together. A texture lives as long as a node holds it and is deleted with the last
// one, on the thread that renders its window (nodes are deleted there); the table only looks up.
// Windows rendered on threads of their own reach the table at once, hence the lock.
struct CornerKey {
  const QQuickWindow* window;
  int pixels;
  QRgb color;
  bool operator==(const CornerKey&) const = default;
};

class CornerTextures {
 public:
  std::shared_ptr<QSGTexture> get(QQuickWindow* window, int pixels, const QColor& color) {
    const CornerKey key{window, pixels, color.rgba()};
    QMutexLocker lock(&mutex_);
    std::erase_if(entries_, [](const Entry& e) { return e.texture.expired(); });
    for (const Entry& e : entries_)
      if (e.key == key) return e.texture.lock();
    std::shared_ptr<QSGTexture> texture(window->createTextureFromImage(CornerMask::cornerImage(pixels, color)));
    entries_.push_back({key, texture});
    return texture;
  }

 private:
  struct Entry {
    CornerKey key;
    std::weak_ptr<QSGTexture> texture;
  };
  QMutex mutex_;
  std::vector<Entry> entries_;
};

CornerTextures& cornerTextures() {
  static CornerTextures textures;
  return textures;
}

// The four corners' image nodes over the shared texture, which this node holds.
class CornerNodes : public QSGNode {
 public:
  std::shared_ptr<QSGTexture> texture;
  int pixels = 0;
  QColor color;
  QSGImageNode* corners[4] = {};
};

}  // namespace

CornerMask::CornerMask(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
  connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

void CornerMask::setColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  emit colorChanged();
  update();
}

void CornerMask::setRadius(qreal radius) {
  if (qFuzzyCompare(radius, radius_)) return;
  radius_ = radius;
  emit radiusChanged();
  update();
}

QImage CornerMask::cornerImage(int pixels, const QColor& color) {
  QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath outside;
  outside.moveTo(0, 0);
  outside.lineTo(pixels, 0);
  outside.arcTo(QRectF(0, 0, 2.0 * pixels, 2.0 * pixels), 90, 90);
  outside.closeSubpath();
  painter.fillPath(outside, color);
  return image;
}

QSGNode* CornerMask::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  // A rounded rectangle's radius is at most half its shorter side.
  const qreal r = std::min({radius_, width() / 2, height() / 2});
  QQuickWindow* view = window();
  if (r <= 0 || !view) {
    delete old;
    return nullptr;
  }
  auto* node = static_cast<CornerNodes*>(old);
  if (!node) {
    node = new CornerNodes;
    for (QSGImageNode*& corner : node->corners) {
      corner = view->createImageNode();
      corner->setFiltering(QSGTexture::Linear);
      corner->setOwnsTexture(false);
      node->appendChildNode(corner);
    }
  }
  const int pixels = std::max(1, int(std::ceil(r * view->effectiveDevicePixelRatio())));
  if (!node->texture || pixels != node->pixels || color_ != node->color) {
    std::shared_ptr<QSGTexture> texture = cornerTextures().get(view, pixels, color_);
    for (QSGImageNode* corner : node->corners) corner->setTexture(texture.get());
    node->texture = std::move(texture);
    node->pixels = pixels;
    node->color = color_;
  }
  const qreal right = width() - r;
  const qreal bottom = height() - r;
  node->corners[0]->setRect(QRectF(0, 0, r, r));
  node->corners[1]->setRect(QRectF(right, 0, r, r));
  node->corners[1]->setTextureCoordinatesTransform(QSGImageNode::MirrorHorizontally);
  node->corners[2]->setRect(QRectF(0, bottom, r, r));
  node->corners[2]->setTextureCoordinatesTransform(QSGImageNode::MirrorVertically);
  node->corners[3]->setRect(QRectF(right, bottom, r, r));
  node->corners[3]->setTextureCoordinatesTransform(QSGImageNode::MirrorHorizontally | QSGImageNode::MirrorVertically);
  return node;
}

}  // namespace velmora
