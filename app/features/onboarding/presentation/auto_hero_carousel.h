#pragma once

#include "app/core/utils/clock.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>

#include <chrono>
#include <memory>

namespace velmora {

// The self-paging hero's timing: every 4 seconds it asks the view to move on one slide (after the
// fourth, back to the first), but only once the pager is attached to a view. Swipes do not restart
// the timer: the view reports where the pager settled and the next tick moves on from there.
class AutoHeroCarouselState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int index READ index NOTIFY indexChanged)
  Q_PROPERTY(int count READ count CONSTANT)
  Q_PROPERTY(bool attached READ attached WRITE setAttached NOTIFY attachedChanged)
  // While the pointer is over the pager or a control in it has the focus: the ticks that fall
  // meanwhile move nothing.
  Q_PROPERTY(bool paused READ paused WRITE setPaused NOTIFY pausedChanged)
  Q_PROPERTY(QVariantList slides READ slides NOTIFY slidesChanged)

 public:
  static constexpr std::chrono::seconds kTick{4};
  static constexpr int kAnimationMs = 400;

  explicit AutoHeroCarouselState(QObject* parent = nullptr);
  AutoHeroCarouselState(std::shared_ptr<Clock> clock, QObject* parent = nullptr);
  ~AutoHeroCarouselState() override;

  // The clock carousels made from QML use; tests put a fake one here.
  static void setDefaultClock(std::shared_ptr<Clock> clock);

  int index() const { return index_; }
  int count() const;
  bool attached() const { return attached_; }
  void setAttached(bool attached);
  bool paused() const { return paused_; }
  void setPaused(bool paused);
  // Each slide as {title, text, page}, in the current language.
  QVariantList slides() const;

  // The pager came to rest on `page`, after a tick's animation or a swipe.
  Q_INVOKABLE void settle(int page);
  // One period of the timer has passed.
  void tick();

 signals:
  void indexChanged();
  void attachedChanged();
  void pausedChanged();
  void slidesChanged();
  // The view animates the pager to `page` over kAnimationMs with an ease-in-out curve.
  void advance(int page);

 private:
  void start();

  std::shared_ptr<Clock> clock_;
  int index_ = 0;
  bool attached_ = false;
  bool paused_ = false;
};

}  // namespace velmora
