#include "app/features/onboarding/presentation/auto_hero_carousel.h"

#include "app/core/strings/app_strings.h"
#include "app/features/onboarding/presentation/hero_slides.h"

#include <QPointer>
#include <QVariantMap>

namespace velmora {

namespace {

std::shared_ptr<Clock>& defaultClock() {
  static std::shared_ptr<Clock> clock;
  return clock;
}

// Ticks until the carousel is gone; the clock is held here so a pending wait outlives the carousel.
QCoro::Task<void> runTicks(QPointer<AutoHeroCarouselState> carousel, std::shared_ptr<Clock> clock) {
  while (carousel) {
    auto wait = clock->sleep(AutoHeroCarouselState::kTick);
    co_await std::move(wait);
    if (!carousel) co_return;
    carousel->tick();
  }
}

}  // namespace

AutoHeroCarouselState::AutoHeroCarouselState(QObject* parent)
    : AutoHeroCarouselState(defaultClock() ? defaultClock() : Clock::system(), parent) {}

AutoHeroCarouselState::AutoHeroCarouselState(std::shared_ptr<Clock> clock, QObject* parent)
    : QObject(parent), clock_(std::move(clock)) {
  connect(AppStrings::notifier(), &AppStringsSignals::languageChanged, this, &AutoHeroCarouselState::slidesChanged);
  start();
}

AutoHeroCarouselState::~AutoHeroCarouselState() = default;

void AutoHeroCarouselState::setDefaultClock(std::shared_ptr<Clock> clock) { defaultClock() = std::move(clock); }

void AutoHeroCarouselState::start() { runTicks(QPointer(this), clock_); }

int AutoHeroCarouselState::count() const { return int(heroSlides().size()); }

void AutoHeroCarouselState::setAttached(bool attached) {
  if (attached_ == attached) return;
  attached_ = attached;
  emit attachedChanged();
}

void AutoHeroCarouselState::setPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  emit pausedChanged();
}

QVariantList AutoHeroCarouselState::slides() const {
  QVariantList list;
  const QList<HeroSlide> all = heroSlides();
  for (int i = 0; i < all.size(); ++i)
    list.append(QVariantMap{{"title", all[i].title}, {"text", all[i].text}, {"page", i}});
  return list;
}

void AutoHeroCarouselState::settle(int page) {
  if (page < 0 || page >= count() || page == index_) return;
  index_ = page;
  emit indexChanged();
}

void AutoHeroCarouselState::tick() {
  if (!attached_ || paused_) return;
  emit advance((index_ + 1) % count());
}

}  // namespace velmora
