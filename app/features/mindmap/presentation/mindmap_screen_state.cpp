/*
 * Holds the changing state of the canvas and signals after each change so that the view can
 * redraw. Node centres live in a list parallel to the document's nodes, so one index serves both,
 * and the document's own coordinates stay untouched for reset. The view must report a layout
 * before pan, zoom, reveal or focus have an effect, and a running drag blocks the first three. The
 * hint runs beside this on the clock, in a coroutine that checks after each wait that the screen
 * is still there and open.
 */
#include "app/features/mindmap/presentation/mindmap_screen_state.h"

#include <QHash>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace velmora::mindmap {

// The hint's two timed steps. The clock is held here so that a pending wait outlives the screen.
class HintSteps {
 public:
  // The screen may be destroyed or closed during either wait, so both are checked each time before
  // it is touched. The pill starts to fade at 2500 ms and is removed 450 ms later, at 2950 ms.
  static QCoro::Task<void> run(QPointer<MindmapScreenState> screen, std::shared_ptr<Clock> clock) {
    auto shown = clock->sleep(MindmapScreenState::kHintShown);
    co_await std::move(shown);
    if (!screen || screen->isClosed()) co_return;
    screen->hideHint();
    auto fading = clock->sleep(MindmapScreenState::kHintRemovedAfter);
    co_await std::move(fading);
    if (!screen || screen->isClosed()) co_return;
    screen->removeHint();
  }
};

MindmapScreenState::MindmapScreenState(MindmapDoc doc, std::optional<QString> nodeId, std::shared_ptr<Clock> clock,
                                       QObject* parent)
    : QObject(parent), doc_(std::move(doc)), nodeId_(std::move(nodeId)) {
  pos_ = initial();
  // The task is dropped on purpose: a QCoro task starts at once and goes on without its handle, so
  // the constructor returns at the first wait.
  HintSteps::run(QPointer(this), std::move(clock));
}

MindmapScreenState::~MindmapScreenState() = default;

QList<QPointF> MindmapScreenState::initial() const {
  QList<QPointF> positions;
  positions.reserve(doc_.nodes.size());
  for (const MindNode& node : doc_.nodes) positions.append(QPointF(node.x, node.y));
  return positions;
}

PanZoom MindmapScreenState::panZoom() const {
  return {lastSize_.value_or(QSizeF()), QSizeF(doc_.canvasWidth, doc_.canvasHeight), PanZoom::kMargin * uiScale_};
}

bool MindmapScreenState::layout(QSizeF size) {
  // A repeated layout at the same size keeps the student's pan and zoom and emits nothing.
  if (laidOut_ && lastSize_ == size) return false;
  const bool first = !laidOut_;
  laidOut_ = true;
  lastSize_ = size;
  transform_ = fit(size, QSizeF(doc_.canvasWidth, doc_.canvasHeight));
  emit changed();
  // True even when the id names no node; focusAfterFirstFrame finds that out and does nothing.
  return first && nodeId_.has_value();
}

void MindmapScreenState::focusAfterFirstFrame() {
  if (closed_ || !nodeId_ || !lastSize_) return;
  const auto found = std::find_if(doc_.nodes.cbegin(), doc_.nodes.cend(),
                                  [this](const MindNode& node) { return node.id == *nodeId_; });
  if (found == doc_.nodes.cend()) return;
  // The node's index in the document is also its index in pos_, so the focus goes to where the
  // node is now, not to where the source put it.
  transform_ = focus(*lastSize_, pos_[found - doc_.nodes.cbegin()]);
  emit changed();
  emit detailRequested(found->id);
}

void MindmapScreenState::reset() {
  pos_ = initial();
  if (lastSize_) transform_ = fit(*lastSize_, QSizeF(doc_.canvasWidth, doc_.canvasHeight));
  emit changed();
}

int MindmapScreenState::nodeAt(QPointF p) const {
  // Runs backwards so that the later of two overlapping nodes wins. The test uses the box whatever
  // the shape, edges included: a node of 100 by 40 centred at (200, 100) takes x from 150 to 250
  // and y from 80 to 120.
  for (qsizetype i = doc_.nodes.size() - 1; i >= 0; --i) {
    const QSizeF size = doc_.nodes[i].size();
    const QPointF offset = p - pos_[i];
    if (std::abs(offset.x()) <= size.width() / 2 && std::abs(offset.y()) <= size.height() / 2) return int(i);
  }
  return -1;
}

void MindmapScreenState::tapNode(int index) {
  if (index >= 0 && index < doc_.nodes.size()) emit detailRequested(doc_.nodes[index].id);
}

void MindmapScreenState::pressNode(int index) {
  if (index < 0 || index >= doc_.nodes.size() || doc_.nodes[index].fixed || dragging_) return;
  dragging_ = true;
  emit changed();
}

void MindmapScreenState::dragNode(int index, QPointF canvasDelta) {
  if (index < 0 || index >= doc_.nodes.size() || doc_.nodes[index].fixed) return;
  // Movement past the edge is not remembered: on a canvas 1000 wide, a centre at 980 moved by 50
  // stops at 1000, and moving back by 50 then gives 950.
  const QPointF moved = pos_[index] + canvasDelta;
  // The centre stays on the canvas; half the node may stick out.
  pos_[index] = QPointF(std::clamp(moved.x(), 0.0, doc_.canvasWidth), std::clamp(moved.y(), 0.0, doc_.canvasHeight));
  emit changed();
}

void MindmapScreenState::endDrag() {
  if (!dragging_) return;
  dragging_ = false;
  emit changed();
}

void MindmapScreenState::pan(QPointF delta) {
  if (dragging_ || !lastSize_) return;
  transform_ = panZoom().pan(transform_, delta);
  emit changed();
}

void MindmapScreenState::zoom(double factor, QPointF focal) {
  // Written as a negation so that NaN is refused along with zero and negative factors.
  if (dragging_ || !lastSize_ || !(factor > 0)) return;
  transform_ = panZoom().zoom(transform_, factor, focal);
  emit changed();
}

void MindmapScreenState::reveal(int index, double margin) {
  if (dragging_ || !lastSize_ || index < 0 || index >= pos_.size()) return;
  const QSizeF size = doc_.nodes[index].size();
  // The box is taken into view pixels first, because the margin and the resulting shift are in
  // view pixels too.
  const QRectF box(transform_.toView(pos_[index] - QPointF(size.width() / 2, size.height() / 2)),
                   size * transform_.scale);
  const QRectF room = QRectF(QPointF(), *lastSize_).adjusted(margin, margin, -margin, -margin);
  // Along one axis: the shift that brings [low, high] inside [from, to], or its centre to theirs.
  const auto shift = [](double low, double high, double from, double to) {
    // With room from 20 to 380, a box from 350 to 420 shifts by 380 - 420 = -40. One from 0 to 500
    // is too long to fit, so the centres are matched: 200 - 250 = -50.
    if (high - low > to - from) return (from + to) / 2 - (low + high) / 2;
    if (low < from) return from - low;
    if (high > to) return to - high;
    return 0.0;
  };
  const QPointF delta(shift(box.left(), box.right(), room.left(), room.right()),
                      shift(box.top(), box.bottom(), room.top(), room.bottom()));
  if (delta.isNull()) return;
  pan(delta);
}

QList<LinkShape> MindmapScreenState::linkShapes(Links which, qsizetype node) const {
  QHash<QString, qsizetype> byId;
  byId.reserve(doc_.nodes.size());
  // If two nodes share an id, the later one replaces the earlier here, and links attach to it.
  for (qsizetype i = 0; i < doc_.nodes.size(); ++i) byId.insert(doc_.nodes[i].id, i);
  QList<LinkShape> shapes;
  shapes.reserve(doc_.links.size());
  for (const MindLink& link : doc_.links) {
    const auto from = byId.constFind(link.from);
    const auto to = byId.constFind(link.to);
    if (from == byId.cend() || to == byId.cend()) continue;
    // Indices start at 0, so with the default node of -1 no link counts as touching: Touching then
    // gives none and Apart gives the same as All.
    const bool touching = *from == node || *to == node;
    if ((which == Links::Touching && !touching) || (which == Links::Apart && touching)) continue;
    shapes.append(linkShape(link, doc_.nodes[*from], pos_[*from], doc_.nodes[*to], pos_[*to]));
  }
  return shapes;
}

void MindmapScreenState::close() { closed_ = true; }

// Only starts the fade: hintShown stays true until removeHint, so the pill remains in the view
// while it fades.
void MindmapScreenState::hideHint() {
  hintVisible_ = false;
  emit hintChanged();
}

void MindmapScreenState::removeHint() {
  hintGone_ = true;
  emit hintChanged();
}

}  // namespace velmora::mindmap
