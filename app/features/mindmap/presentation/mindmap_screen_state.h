#pragma once

#include "app/core/utils/clock.h"
#include "app/features/mindmap/domain/mindmap_doc.h"
#include "app/features/mindmap/presentation/mindmap_edge_route.h"
#include "app/features/mindmap/presentation/mindmap_view_transform.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QSizeF>

#include <chrono>
#include <memory>
#include <optional>

namespace velmora::mindmap {

// The canvas of one open mind map, apart from drawing: where each node is now, the pan and zoom,
// dragging with the clamp, fitting on layout, the focus on arrival, reset, and the hint's timing.
// Nothing here outlives the screen: moved positions last until reset or close.
class MindmapScreenState : public QObject {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kHintShown{2500};
  // The pill fades over 400 ms; it is removed a little after.
  static constexpr std::chrono::milliseconds kHintRemovedAfter{450};

  // `nodeId`: a node to focus once the canvas is first shown.
  MindmapScreenState(MindmapDoc doc, std::optional<QString> nodeId, std::shared_ptr<Clock> clock,
                     QObject* parent = nullptr);
  ~MindmapScreenState() override;

  const MindmapDoc& doc() const { return doc_; }
  // The current centre of every node, in the document's order.
  const QList<QPointF>& positions() const { return pos_; }
  const ViewTransform& transform() const { return transform_; }
  bool dragging() const { return dragging_; }
  bool laidOut() const { return laidOut_; }
  std::optional<QSizeF> lastSize() const { return lastSize_; }
  bool hintVisible() const { return hintVisible_; }
  bool hintGone() const { return hintGone_; }
  // The hint pill is in the view (fading out once `hintVisible` is cleared).
  bool hintShown() const { return !doc_.hint.isEmpty() && !hintGone_; }
  bool isClosed() const { return closed_; }

  // The UI scale factor: the pan margin is 600 × scale canvas units.
  void setUiScale(double scale) { uiScale_ = scale; }

  // The view was laid out at `size`. The first layout and every new size fit the canvas, dropping
  // the student's pan and zoom but not moved nodes. True on the first layout when a node is to be
  // focused: the view then calls `focusAfterFirstFrame` once that frame is shown.
  bool layout(QSizeF size);
  // Zooms to the node asked for and asks for its detail; nothing when it names no node or the
  // screen has closed.
  void focusAfterFirstFrame();
  // Every node back where the source put it, and the canvas fitted again.
  void reset();

  // The topmost node whose box holds a canvas point, or -1.
  int nodeAt(QPointF canvasPoint) const;
  void tapNode(int index);
  // A press that may start a drag; a fixed node ignores it.
  void pressNode(int index);
  // Moves a node that isn't fixed by `canvasDelta`, its centre kept on the canvas.
  void dragNode(int index, QPointF canvasDelta);
  // The end or cancel of any drag, on a fixed node too.
  void endDrag();

  // The student's pan (view pixels) and zoom about a point of the view; ignored while dragging.
  void pan(QPointF delta);
  void zoom(double factor, QPointF focal);
  // Pans the least that brings node `index` whole into the view with `margin` view pixels around
  // it (its centre, when it is larger than that); the limits of the pan still hold.
  void reveal(int index, double margin);

  // Which links `linkShapes` gives: all of them, those with an end at a node, or those without.
  enum class Links { All, Touching, Apart };
  // What to draw for each link whose two ends name nodes, from the current positions, in the
  // document's order.
  QList<LinkShape> linkShapes(Links which = Links::All, qsizetype node = -1) const;

  // The screen ended: the hint's steps and the focus step change nothing after this.
  void close();

 signals:
  // Positions, transform or dragging changed.
  void changed();
  void hintChanged();
  // A node's detail is to open.
  void detailRequested(const QString& nodeId);

 private:
  friend class HintSteps;
  void hideHint();
  void removeHint();
  PanZoom panZoom() const;
  QList<QPointF> initial() const;

  MindmapDoc doc_;
  std::optional<QString> nodeId_;
  QList<QPointF> pos_;
  ViewTransform transform_;
  bool dragging_ = false;
  bool laidOut_ = false;
  std::optional<QSizeF> lastSize_;
  bool hintVisible_ = true;
  bool hintGone_ = false;
  bool closed_ = false;
  double uiScale_ = 1;
};

}  // namespace velmora::mindmap
