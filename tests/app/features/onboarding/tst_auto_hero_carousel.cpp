// The hero's timing and slides: ticks wait for the pager, move on from where a swipe left it,
// wrap after the fourth slide, and stop with the carousel.
#include "app/core/strings/app_strings.h"
#include "app/features/onboarding/presentation/auto_hero_carousel.h"
#include "app/features/onboarding/presentation/hero_slides.h"
#include "tests/fakes/fake_clock.h"

#include <QSignalSpy>
#include <QtTest>

using namespace velmora;
using namespace std::chrono_literals;

namespace tst_auto_hero_carousel {

class TestAutoHeroCarousel : public QObject {
  Q_OBJECT

  // The pages the carousel asked the view to move to during one tick period.
  static QList<int> tickOnce(test::FakeClock& clock, AutoHeroCarouselState& carousel) {
    QSignalSpy spy(&carousel, &AutoHeroCarouselState::advance);
    clock.advance(AutoHeroCarouselState::kTick);
    QList<int> pages;
    for (const auto& args : spy) pages.append(args.at(0).toInt());
    return pages;
  }

 private slots:
  void ticksWaitForThePagerAndWrap() {
    auto clock = std::make_shared<test::FakeClock>();
    AutoHeroCarouselState carousel(clock);
    QCOMPARE(carousel.index(), 0);
    QCOMPARE(carousel.count(), 4);

    // Not attached yet: nothing moves; 3.9 s is not a tick either.
    QCOMPARE(tickOnce(*clock, carousel), QList<int>{});
    carousel.setAttached(true);
    QSignalSpy early(&carousel, &AutoHeroCarouselState::advance);
    clock->advance(3900ms);
    QCOMPARE(early.count(), 0);
    clock->advance(100ms);
    QCOMPARE(early.count(), 1);
    QCOMPARE(early.at(0).at(0).toInt(), 1);
    carousel.settle(1);
    QCOMPARE(carousel.index(), 1);

    // A swipe to the third slide: the next tick shows the fourth, the one after the first.
    carousel.settle(2);
    QCOMPARE(tickOnce(*clock, carousel), QList<int>{3});
    carousel.settle(3);
    QCOMPARE(tickOnce(*clock, carousel), QList<int>{0});
    carousel.settle(0);
    QCOMPARE(carousel.index(), 0);

    // Pages outside the pager are ignored.
    carousel.settle(7);
    carousel.settle(-1);
    QCOMPARE(carousel.index(), 0);
  }

  // The pointer over the pager or the focus in it: the ticks meanwhile move nothing; then they do.
  void aPausedCarouselHoldsItsSlide() {
    auto clock = std::make_shared<test::FakeClock>();
    AutoHeroCarouselState carousel(clock);
    carousel.setAttached(true);
    carousel.setPaused(true);
    QCOMPARE(tickOnce(*clock, carousel), QList<int>{});
    QCOMPARE(tickOnce(*clock, carousel), QList<int>{});
    carousel.setPaused(false);
    QCOMPARE(tickOnce(*clock, carousel), QList<int>{1});
  }

  void removingTheCarouselStopsTheTicks() {
    auto clock = std::make_shared<test::FakeClock>();
    auto* carousel = new AutoHeroCarouselState(clock);
    carousel->setAttached(true);
    QCOMPARE(clock->sleepers(), 1);
    delete carousel;
    clock->advance(AutoHeroCarouselState::kTick);
    clock->advance(AutoHeroCarouselState::kTick);
    QCOMPARE(clock->sleepers(), 0);
  }

  void slidesFollowTheLanguage() {
    AppStrings::use(QStringLiteral("en"));
    const QList<HeroSlide> en = heroSlides();
    QCOMPARE(en.size(), 4);
    QCOMPARE(en[0].title, QStringLiteral("Hack through your schedules"));
    QCOMPARE(en[2].title, QStringLiteral("99% users passed with VELMORA"));
    QCOMPARE(
        en[3].text,
        QStringLiteral("Students share how Velmora kept them calm, consistent and confident through their exams."));

    auto clock = std::make_shared<test::FakeClock>();
    AutoHeroCarouselState carousel(clock);
    QSignalSpy changed(&carousel, &AutoHeroCarouselState::slidesChanged);
    for (const QString& code : {QStringLiteral("hi"), QStringLiteral("te")}) {
      AppStrings::use(code);
      const QList<HeroSlide> local = heroSlides();
      QCOMPARE(local[2].title, en[2].title);
      for (int i : {0, 1, 3}) QVERIFY2(local[i].title != en[i].title, qPrintable(code));
      for (int i = 0; i < 4; ++i) QVERIFY2(local[i].text != en[i].text, qPrintable(code));
      QCOMPARE(carousel.slides().at(1).toMap().value("title").toString(), local[1].title);
    }
    QCOMPARE(changed.count(), 2);
    AppStrings::use(QStringLiteral("en"));
  }
};

QTEST_GUILESS_MAIN(TestAutoHeroCarousel)

}  // namespace tst_auto_hero_carousel

#include "tst_auto_hero_carousel.moc"
