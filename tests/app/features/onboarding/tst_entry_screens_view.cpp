// The entry screens in QML: the self-paging hero, onboarding wide and narrow, the splash with its
// update gate and unreachable screen, and the "what's new" sheet, all without a QML warning.
#include "app/core/strings/app_strings.h"
#include "app/core/theme/app_fonts.h"
#include "app/core/theme/theme_controller.h"
#include "app/core/update/mac_updater.h"
#include "app/features/boot/presentation/boot_cubit.h"
#include "app/features/boot/presentation/splash_page.h"
#include "app/features/onboarding/presentation/auto_hero_carousel.h"
#include "app/features/onboarding/presentation/onboarding_page.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QtTest>

using namespace velmora;
using velmora::test::findItem;

namespace tst_entry_screens_view {

namespace {

class NeverDecides : public ResolveStartDestination {
 public:
  NeverDecides() : ResolveStartDestination(nullptr) {}
  std::optional<BootDestination> answer;
  QCoro::Task<Result<BootDestination>> call(NoParams) override {
    if (answer) co_return Ok{*answer};
    co_return Err{ServerFailure("down")};
  }
};

}  // namespace

class TestEntryScreensView : public QObject {
  Q_OBJECT

  test::ScreenHost host_;
  QQuickWindow* window_ = nullptr;
  std::shared_ptr<test::FakeClock> clock_ = std::make_shared<test::FakeClock>();

  // Shows `screen` of `module` with the given initial properties; the caller deletes the item.
  QQuickItem* show(const char* module, const char* screen, const QVariantMap& properties, QSize size) {
    window_->resize(size);
    QString error;
    QQuickItem* root = host_.place(module, screen, properties, &error);
    if (!root) {
      qWarning("%s", qPrintable(error));
      return nullptr;
    }
    root->setSize(QSizeF(size));
    test::waitForFrame(window_);
    return root;
  }

 private slots:
  void initTestCase() {
    test::prepareViewTest();
    AutoHeroCarouselState::setDefaultClock(clock_);
    // The pointer stays away: over the hero it would hold it.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    QVERIFY(host_.open({1000, 900}));
    window_ = host_.window();
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(window_, &leave);
  }
  void cleanupTestCase() {
    host_.close();
    AutoHeroCarouselState::setDefaultClock(nullptr);
  }

  void heroPagesItselfAndFollowsSwipes() {
    test::WarningGuard guard;
    QScopedPointer<QQuickItem> hero(
        show("Velmora.Onboarding", "AutoHeroCarousel", {{"carouselHeight", 500}}, {900, 500}));
    QVERIFY(hero);
    QCOMPARE(hero->height(), 500.0);
    auto* pager = qobject_cast<QQuickItem*>(findItem(hero.data(), "heroPager"));
    auto* dots = findItem(hero.data(), "heroDots");
    QCOMPARE(dots->property("count").toInt(), 4);

    clock_->advance(AutoHeroCarouselState::kTick);
    QTRY_COMPARE(hero->property("index").toInt(), 1);
    QCOMPARE(pager->property("contentX").toReal(), 900.0);
    QCOMPARE(dots->property("index").toInt(), 1);

    // A swipe to the left moves one slide on; the next tick goes on from there.
    QTest::mousePress(window_, Qt::LeftButton, {}, QPoint(700, 250));
    for (int x = 650; x >= 200; x -= 50) {
      QTest::mouseMove(window_, QPoint(x, 250), 10);
    }
    QTest::mouseRelease(window_, Qt::LeftButton, {}, QPoint(200, 250), 10);
    QTRY_COMPARE(hero->property("index").toInt(), 2);
    // While the pointer rests on it the hero holds still; once the pointer has left, the next tick
    // goes on from where the swipe left it.
    QSignalSpy moves(hero->findChild<AutoHeroCarouselState*>(), &AutoHeroCarouselState::advance);
    clock_->advance(AutoHeroCarouselState::kTick);
    QCOMPARE(moves.count(), 0);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(window_, &leave);
    clock_->advance(AutoHeroCarouselState::kTick);
    QTRY_COMPARE(hero->property("index").toInt(), 3);
    clock_->advance(AutoHeroCarouselState::kTick);
    QTRY_COMPARE(hero->property("index").toInt(), 0);
    QCOMPARE(pager->property("contentX").toReal(), 0.0);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // After any change of width the current slide is whole and in its place and the dots follow
  // it: at rest, across the slides' own 700 breakpoint, and in the middle of a move. Between
  // moves nothing is drawn.
  void heroStaysWholeThroughResizes() {
    test::WarningGuard guard;
    QScopedPointer<QQuickItem> hero(
        show("Velmora.Onboarding", "AutoHeroCarousel", {{"carouselHeight", 500}}, {900, 500}));
    QVERIFY(hero);
    auto* dots = findItem(hero.data(), "heroDots");
    auto wholeAndInPlace = [&](int index) {
      const qreal width = hero->width();
      for (int i = 0; i < 4; ++i) {
        QQuickItem* slide = findItem(hero.data(), qPrintable(QStringLiteral("heroSlide%1").arg(i)));
        if (!slide && i == index) return QStringLiteral("no slide %1").arg(i);
        if (!slide) continue;
        const QPointF at = slide->mapToItem(hero.data(), QPointF(0, 0));
        if (slide->width() != width || at != QPointF((i - index) * width, 0))
          return QStringLiteral("slide %1 at %2,%3, %4 wide, in a carousel %5 wide showing slide %6")
              .arg(i)
              .arg(at.x())
              .arg(at.y())
              .arg(slide->width())
              .arg(width)
              .arg(index);
      }
      if (hero->property("index").toInt() != index || dots->property("index").toInt() != index)
        return QStringLiteral("index %1, dots %2")
            .arg(hero->property("index").toInt())
            .arg(dots->property("index").toInt());
      return QString();
    };
    auto resize = [&](int width) {
      window_->resize(width, 500);
      hero->setWidth(width);
      test::waitForFrame(window_);
    };

    clock_->advance(AutoHeroCarouselState::kTick);
    QTRY_COMPARE(hero->property("index").toInt(), 1);
    for (const int width : {700, 699, 480, 1280, 833, 900}) {
      resize(width);
      QTRY_COMPARE(wholeAndInPlace(1), QString());
    }
    // Resized while it moves on: it still comes to rest whole on the next slide.
    clock_->advance(AutoHeroCarouselState::kTick);
    resize(620);
    QTRY_COMPARE(hero->property("index").toInt(), 2);
    QTRY_COMPARE(wholeAndInPlace(2), QString());
    resize(1100);
    QTRY_COMPARE(wholeAndInPlace(2), QString());

    // At rest it draws nothing until the next tick.
    QSignalSpy frames(window_, &QQuickWindow::frameSwapped);
    QVERIFY2(!QTest::qWaitFor([&] { return frames.count() > 0; }, 500), qPrintable(QString::number(frames.count())));
    clock_->advance(AutoHeroCarouselState::kTick);
    QTRY_VERIFY(frames.count() > 0);
    QTRY_COMPARE(wholeAndInPlace(3), QString());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void onboardingWideAndNarrow() {
    test::WarningGuard guard;
    test::FakePageContext pages;
    OnboardingPage page(pages);
    for (const QSize size : {QSize(700, 800), QSize(699, 800)}) {
      QScopedPointer<QQuickItem> view(
          show("Velmora.Onboarding", "OnboardingScreen", {{"page", QVariant::fromValue(&page)}}, size));
      QVERIFY(view);
      const bool wide = size.width() >= 700;
      QTRY_VERIFY(findItem(view.data(), wide ? "wideLayout" : "narrowLayout"));
      QCOMPARE(findItem(view.data(), "wideLayout")->isVisible(), wide);
      if (!wide) {
        // At scale 1 an 800-high window moves the narrow layout up by 92.
        QCOMPARE(findItem(view.data(), "band")->height(), 493.0 - 92.0);
        QCOMPARE(findItem(view.data(), "narrowTitle")->y(), 572.0 - 92.0);
      }
      auto* next = findItem(view.data(), wide ? "wideButton" : "narrowButton");
      QTest::mouseClick(window_, Qt::LeftButton, {},
                        next->mapToScene(QPointF(next->width() / 2, next->height() / 2)).toPoint());
      QTRY_COMPARE(page.current(), 1);
      page.settle(0);
    }
    QVERIFY(pages.gone.isEmpty());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void splashLooks() {
    test::WarningGuard guard;
    auto decision = std::make_shared<NeverDecides>();
    decision->answer = BootDestination::updateRequired;
    auto cubit = std::make_shared<BootCubit>(decision, clock_);
    test::FakePageContext pages;
    SplashPage page(
        pages, cubit, [] { return std::unique_ptr<MacUpdateStream>(); }, [] { return QUrl(); });
    QScopedPointer<QQuickItem> view(
        show("Velmora.Boot", "SplashPageScreen", {{"page", QVariant::fromValue(&page)}}, {800, 900}));
    QVERIFY(view);
    QVERIFY(!findItem(view.data(), "updateGate")->isVisible());
    clock_->advance(BootCubit::minimumSplash);
    QTRY_VERIFY(findItem(view.data(), "updateGate")->isVisible());
    // No updater here: the gate falls back at once and says so.
    page.gate()->update();
    QTRY_VERIFY(findItem(view.data(), "updateMessage")->isVisible());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // Unreachable: Tab reaches "Try again", with its focus ring and its name, and Enter retries.
  void unreachableRetriesWithTheKeyboard() {
    test::WarningGuard guard;
    auto decision = std::make_shared<NeverDecides>();
    auto cubit = std::make_shared<BootCubit>(decision, clock_);
    test::FakePageContext pages;
    SplashPage page(
        pages, cubit, [] { return std::unique_ptr<MacUpdateStream>(); }, [] { return QUrl(); });
    QScopedPointer<QQuickItem> view(
        show("Velmora.Boot", "SplashPageScreen", {{"page", QVariant::fromValue(&page)}}, {800, 900}));
    QVERIFY(view);
    clock_->advance(BootCubit::minimumSplash);
    QTRY_VERIFY(findItem(view.data(), "retryButton") && findItem(view.data(), "retryButton")->isVisible());
    QTest::keyClick(window_, Qt::Key_Tab);
    QQuickItem* retry = window_->activeFocusItem();
    QVERIFY(retry);
    QCOMPARE(retry->objectName(), QStringLiteral("retryButton"));
    QVERIFY(test::showsFocus(retry));
    QCOMPARE(test::accessibleName(retry), QStringLiteral("Try again"));
    decision->answer = BootDestination::login;
    QTest::keyClick(window_, Qt::Key_Return);
    QTRY_COMPARE(pages.gone, QStringList{"/login"});
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void whatsNewSheet() {
    test::WarningGuard guard;
    QScopedPointer<QQuickItem> view(show("Velmora", "WhatsNewSheet",
                                         {{"version", "2"}, {"bullets", QStringList{"Faster quizzes", "Dark mode"}}},
                                         {560, 600}));
    QVERIFY(view);
    QVERIFY(findItem(view.data(), "versionChip")->isVisible());
    QCOMPARE(findItem(view.data(), "whatsNewTitle")->property("text").toString(), QStringLiteral("What's new"));
    QSignalSpy closed(view.data(), SIGNAL(close()));
    auto* button = findItem(view.data(), "gotIt");
    QTest::mouseClick(window_, Qt::LeftButton, {}, button->mapToScene(QPointF(button->width() / 2, 20)).toPoint());
    QCOMPARE(closed.count(), 1);
    view->setProperty("version", "");
    QVERIFY(!findItem(view.data(), "versionChip")->isVisible());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

QTEST_MAIN(TestEntryScreensView)

}  // namespace tst_entry_screens_view

#include "tst_entry_screens_view.moc"
