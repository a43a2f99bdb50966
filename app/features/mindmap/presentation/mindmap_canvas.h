#pragma once

#include "app/features/mindmap/presentation/mindmap_page.h"

#include <QtQml/qqmlregistration.h>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QStaticText>
#include <QTimer>
#include <QTransform>

#include <array>
#include <functional>

namespace velmora {

// The painted canvas of an open mind map: the backdrop, the links and the nodes under the pan and
// zoom of the page's canvas state, drawn in C++ with QPainter, only what is in view. The picture
// reaches the screen as textures: one for the whole view, or, while a node is dragged, five layers
// in drawing order (the backdrop and the other links; the dragged node's links; the nodes before
// it; the node; the nodes after it), of which a move repaints only the dragged node and its links.
// While a pan or a wheel zoom runs, the picture already painted is moved and scaled as it stands
// (a transform in the scene graph); it is painted again, sharp, when the gesture settles.
// It also takes the canvas's input: a drag on a node that isn't fixed moves it, any other drag
// pans, the wheel zooms about the pointer, a tap on a node opens its detail. From the keyboard it is one stop: the
// arrow keys pick a node (ringed) and the view follows it, Enter or Space open it, + and - zoom
// about the middle, and the arrows with Ctrl or Shift (or with no node picked) pan.
class MindmapCanvas : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(velmora::MindmapPage* page READ page WRITE setPage NOTIFY pageChanged FINAL)
  // The node the keyboard picked; -1 when none.
  Q_PROPERTY(int selected READ selected NOTIFY selectedChanged FINAL)

 public:
  explicit MindmapCanvas(QQuickItem* parent = nullptr);

  MindmapPage* page() const { return page_; }
  void setPage(MindmapPage* page);
  int selected() const { return selected_; }

 signals:
  void pageChanged();
  void selectedChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // A laid-out text: its lines placed from the top-left corner, and its size.
  struct Text {
    QList<std::pair<QStaticText, QPointF>> lines;
    QSizeF size;
  };
  // One texture's picture: its pixels and where they go in the view, in device pixels.
  struct Layer {
    QImage image;
    QRect at;
    bool changed = true;
  };
  enum LayerIndex { Under, MovingLinks, Before, Dragged, After, LayerCount };
  struct LayerNodes;
  mindmap::MindmapScreenState* screen() const;
  // Everything is to be painted again on the next frame.
  void repaint();
  // Paints the layer: `draw` in canvas units, over the part of `bounds` (view pixels) in view.
  void paintLayer(Layer& layer, QRectF bounds, const std::function<void(QPainter*, QRectF)>& draw);
  // What a node or a link covers, in canvas units, with room for its outlines, shadow and ring.
  QRectF nodeBounds(qsizetype index) const;
  QRectF linkBounds(const mindmap::LinkShape& link);
  // The painting itself: `clip` is the part of the canvas in the layer; what lies outside is skipped.
  void paintBackdrop(QPainter* painter) const;
  void paintLinks(QPainter* painter, const QList<mindmap::LinkShape>& links, QRectF clip);
  void paintNodes(QPainter* painter, qsizetype from, qsizetype to, QRectF clip);
  void layOut();
  void focusAfterFrame();
  void restyle();
  const Text& labelText(const QString& label, double width, double pixelSize);
  const Text& linkText(const QString& label);
  void select(int index);
  // The view follows the picked node: it is brought whole into sight.
  void follow();
  // A pan or zoom step of a gesture: its change moves the painted picture instead of repainting.
  void gestureStep(const std::function<void()>& step);
  // Paints the view again if the picture on screen was moved since it was painted.
  void settle();

  QPointer<MindmapPage> page_;
  std::array<Layer, LayerCount> layers_;
  // The node the layers are split around, or -1 while the whole view is one layer.
  int split_ = -1;
  bool staticDirty_ = true;
  bool movingDirty_ = true;
  // A drag move is being handed to the screen state: its change repaints the moving layers only.
  bool dragMove_ = false;
  bool gestureMove_ = false;
  // The view transform the whole-view picture was painted at; the scene graph maps it to the
  // current one until the gesture settles.
  QTransform paintedView_;
  QTimer settleTimer_;
  bool focusPending_ = false;
  // The press: where, on which node, and whether it has moved past the drag distance.
  int pressed_ = -1;
  QPointF pressAt_;
  QPointF lastAt_;
  bool moved_ = false;
  bool pressing_ = false;
  int selected_ = -1;
  QFont nodeFont_;
  QFont smallNodeFont_;
  QFont linkFont_;
  QFont iconFont_;
  // Laid-out labels, by text and box; dropped when the scale or the fonts change.
  QHash<QString, Text> texts_;
};

}  // namespace velmora
