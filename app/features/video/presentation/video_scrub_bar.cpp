#include "app/features/video/presentation/video_scrub_bar.h"

#include "app/features/video/domain/video_rules.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRadialGradient>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

namespace velmora {

VideoScrubBar::VideoScrubBar(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  setAcceptedMouseButtons(Qt::LeftButton);
  setImplicitHeight(barHeight);
}

void VideoScrubBar::setController(PlayerController* controller) {
  if (controller == controller_) return;
  if (controller_) disconnect(controller_, nullptr, this, nullptr);
  controller_ = controller;
  dragging_ = false;
  pressed_ = false;
  if (controller_)
    connect(controller_, &PlayerController::valueChanged, this, [this] {
      // During a drag the thumb stays under the pointer.
      if (!dragging_) rebuild();
    });
  emit controllerChanged();
  rebuild();
}

void VideoScrubBar::setTopInset(qreal inset) {
  if (inset == topInset_) return;
  topInset_ = inset;
  setImplicitHeight(barHeight + topInset_ + bottomInset_);
  emit insetsChanged();
  update();
}

void VideoScrubBar::setBottomInset(qreal inset) {
  if (inset == bottomInset_) return;
  bottomInset_ = inset;
  setImplicitHeight(barHeight + topInset_ + bottomInset_);
  emit insetsChanged();
  update();
}

void VideoScrubBar::setColour(QColor& field, const QColor& value) {
  if (field == value) return;
  field = value;
  emit colorsChanged();
  update();
}

void VideoScrubBar::rebuild() {
  const PlayerValue v = controller_ ? controller_->value() : PlayerValue{};
  const ScrubFractions f = scrubFractions(v, dragging_, dragValue_);
  const bool same = f.played == fractions_.played && f.buffered == fractions_.buffered;
  fractions_ = {f.played, f.buffered};
  if (!same || std::isnan(f.played) || std::isnan(f.buffered)) update();
  emit drawn();
}

void VideoScrubBar::paint(QPainter* painter) {
  const qreal w = width();
  const qreal h = height() - topInset_ - bottomInset_;
  const qreal y = topInset_ + h / 2;
  const qreal playedX = std::clamp(fractions_.played, 0.0, 1.0) * w;
  const qreal bufferedX = std::clamp(fractions_.buffered, 0.0, 1.0) * w;
  painter->setRenderHint(QPainter::Antialiasing);

  // The thumb's shadow: a soft ring around a circle 14 across, as a low elevation casts it.
  QColor shade = shadowColor_;
  shade.setAlphaF(0.35);
  QColor clear = shadowColor_;
  clear.setAlphaF(0);
  QRadialGradient gradient(QPointF(playedX, y + 1), 9);
  gradient.setColorAt(7.0 / 9.0, shade);
  gradient.setColorAt(1, clear);
  painter->setPen(Qt::NoPen);
  painter->setBrush(gradient);
  painter->drawEllipse(QPointF(playedX, y + 1), 9, 9);

  const auto line = [&](const QColor& colour, qreal to) {
    QPen pen(colour, 4, Qt::SolidLine, Qt::RoundCap);
    painter->setPen(pen);
    painter->drawLine(QPointF(0, y), QPointF(to, y));
  };
  line(backgroundColor_, w);
  line(bufferedColor_, bufferedX);
  line(playedColor_, playedX);

  painter->setPen(Qt::NoPen);
  painter->setBrush(playedColor_);
  painter->drawEllipse(QPointF(playedX, y), thumbRadius_, thumbRadius_);
}

bool VideoScrubBar::scrubbable() const { return allowScrubbing_ && controller_ && controller_->value().initialised; }

void VideoScrubBar::followPointer(qreal x) {
  dragValue_ = width() > 0 ? std::clamp(x / width(), 0.0, 1.0) : 0.0;
  rebuild();
}

void VideoScrubBar::mousePressEvent(QMouseEvent* event) {
  if (!scrubbable()) {
    event->ignore();
    return;
  }
  pressed_ = true;
  pressX_ = event->position().x();
  event->accept();
  // The place under the pointer, at once; a drag that follows seeks again where it ends.
  if (width() > 0) controller_->seekTo(seekTargetAt(controller_->value().durationMs, pressX_ / width()));
}

void VideoScrubBar::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_ || !scrubbable()) return;
  const qreal x = event->position().x();
  if (!dragging_ && std::abs(x - pressX_) >= QGuiApplication::styleHints()->startDragDistance()) {
    dragging_ = true;
    setKeepMouseGrab(true);
  }
  if (dragging_) followPointer(x);
}

void VideoScrubBar::mouseReleaseEvent(QMouseEvent*) {
  if (!pressed_) return;
  pressed_ = false;
  setKeepMouseGrab(false);
  if (!scrubbable()) {
    dragging_ = false;
    rebuild();
    return;
  }
  if (dragging_) {
    dragging_ = false;
    controller_->seekTo(seekTargetAt(controller_->value().durationMs, dragValue_));
  }
  rebuild();
}

void VideoScrubBar::mouseUngrabEvent() {
  pressed_ = false;
  if (dragging_) {
    dragging_ = false;
    rebuild();
  }
}

}  // namespace velmora
