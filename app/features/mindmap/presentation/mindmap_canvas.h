#pragma once

#include "app/features/mindmap/presentation/mindmap_page.h"

#include <QtQml/qqmlregistration.h>
#include <QFont>
#include <QHash>
#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QStaticText>

namespace velmora {

// The painted canvas of an open mind map: the backdrop, the links and the nodes under the pan and
// zoom of the page's canvas state, drawn in C++ on every change. It also takes the canvas's input:
// a drag on a node that isn't fixed moves it, any other drag pans, the wheel zooms about the
// pointer, a tap on a node opens its detail. From the keyboard it is one stop: the arrow keys pick
// a node (ringed), Enter or Space open it, + and - zoom.
class MindmapCanvas : public QQuickPaintedItem {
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

  void paint(QPainter* painter) override;

 signals:
  void pageChanged();
  void selectedChanged();

 protected:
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
  mindmap::MindmapScreenState* screen() const;
  void layOut();
  void focusAfterFrame();
  void restyle();
  const Text& labelText(const QString& label, double width, double pixelSize);
  const Text& linkText(const QString& label);
  void select(int index);

  QPointer<MindmapPage> page_;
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
