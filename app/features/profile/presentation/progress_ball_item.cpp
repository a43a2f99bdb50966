#include "app/features/profile/presentation/progress_ball_item.h"

#include "app/core/theme/app_colors.h"
#include "app/features/profile/presentation/ball_path.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

namespace velmora {

ProgressBallItem::ProgressBallItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  connect(this, &QQuickItem::visibleChanged, this, [this] {
    if (isVisible() && window()) window()->update();
  });
}

void ProgressBallItem::setElapsed(double seconds) {
  if (elapsed_ == seconds) return;
  elapsed_ = seconds;
  emit elapsedChanged();
  update();
}

void ProgressBallItem::setRunning(bool running) {
  if (running_ == running) return;
  running_ = running;
  emit runningChanged();
  if (running_ && window()) window()->update();
}

void ProgressBallItem::itemChange(ItemChange change, const ItemChangeData& value) {
  if (change == ItemSceneChange) attach(value.window);
  QQuickPaintedItem::itemChange(change, value);
}

void ProgressBallItem::attach(QQuickWindow* window) {
  disconnect(frames_);
  if (!window) return;
  frames_ = connect(window, &QQuickWindow::afterAnimating, this, &ProgressBallItem::onFrame);
  window->update();
}

void ProgressBallItem::onFrame() {
  if (!running_ || !isVisible()) return;
  if (!clock_.isValid()) clock_.start();
  setElapsed(clock_.nsecsElapsed() / 1e9);
  // One frame asks for the next for as long as the ball is shown.
  if (window()) window()->update();
}

void ProgressBallItem::paint(QPainter* painter) {
  const BallPath& path = BallPath::shared();
  // The item covers the whole card, stretched from the 364 × 327 canvas; the ball's own box has
  // its corner at (−13, −21.5) there, and nothing but the card's rounded edge clips it.
  painter->save();
  painter->scale(width() / 364.0, height() / 327.0);
  painter->translate(-13, -21.5);
  QPainterPath band;
  band.addPolygon(path.band());
  band.closeSubpath();
  painter->setClipPath(band);
  painter->setPen(Qt::NoPen);
  const QColor accent = AppColors::mustardMusketeers();
  QColor shadow = accent;
  shadow.setAlphaF(0.4f);
  painter->setBrush(shadow);
  painter->drawEllipse(path.at(BallPath::shadowSwing(elapsed_)) + QPointF(-6, 18), 27, 27);
  painter->setBrush(accent);
  painter->drawEllipse(path.at(BallPath::swing(elapsed_)), 27, 27);
  painter->restore();
}

}  // namespace velmora
