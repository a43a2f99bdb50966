// Onboarding: the wide/narrow switch, how far the narrow layout moves up in short windows, and
// where the two buttons lead.
#include "app/features/onboarding/presentation/onboarding_page.h"
#include "tests/fakes/fake_page_context.h"

#include <QColor>
#include <QRectF>
#include <QSignalSpy>
#include <QtTest>

using namespace velmora;

namespace tst_onboarding_page {

class TestOnboardingPage : public QObject {
  Q_OBJECT

 private slots:
  // The breakpoint itself counts as wide, and the width is compared unrounded: 699.5 is still
  // narrow.
  void layoutSwitchesAt700() {
    QVERIFY(OnboardingPage::isWide(700));
    QVERIFY(!OnboardingPage::isWide(699.5));
  }

  // The rows fit a layout that needs a height of 892 at scale 1. The result is 892 times the
  // scale, plus the bottom inset, minus the window's height, and not below 0: 892 + 20 - 892 = 20,
  // and 892 * 1.25 - 1000 = 115. At 700 the missing 192 is cut to 120.
  void shortfall_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("inset");
    QTest::addColumn<double>("t");
    QTest::newRow("tall window") << 1.0 << 1000.0 << 0.0 << 0.0;
    QTest::newRow("800 high") << 1.0 << 800.0 << 0.0 << 92.0;
    QTest::newRow("700 high: at most 120") << 1.0 << 700.0 << 0.0 << 120.0;
    QTest::newRow("bottom inset counts") << 1.0 << 892.0 << 20.0 << 20.0;
    QTest::newRow("scaled") << 1.25 << 1000.0 << 0.0 << 115.0;
  }
  void shortfall() {
    QFETCH(double, scale);
    QFETCH(double, height);
    QFETCH(double, inset);
    QFETCH(double, t);
    QCOMPARE(OnboardingPage::shortfall(scale, height, inset), t);
  }

  // An index below 0 gives the first slide's art, and one past the end still gives a picture. The
  // ":/" paths go through Qt's resource system, so the images must be built into the test binary.
  void artPerSlideKeptInRange() {
    const QVariantMap first = OnboardingPage::art(0);
    QCOMPARE(first.value("asset").toString(), QStringLiteral("assets/images/onboarding_1.png"));
    QCOMPARE(first.value("band").value<QColor>(), QColor("#F2DCCB"));
    QCOMPARE(first.value("box").toRectF(), QRectF(-2, 85, 414, 409));
    QCOMPARE(OnboardingPage::art(5).value("picture").toRectF(), QRectF(-21.54, -0.09, 515.3, 639.7));
    QCOMPARE(OnboardingPage::art(-1).value("asset"), first.value("asset"));
    QVERIFY(QFile::exists(QStringLiteral(":/assets/images/onboarding_1.png")));
    QVERIFY(QFile::exists(QStringLiteral(":/assets/images/onboarding_2.png")));
  }

  // The test plays the view: onNext asks for a slide through moveTo, and settle reports where the
  // pager came to rest, which current then returns.
  void nextMovesOnAndStartLeavesForHome() {
    test::FakePageContext pages;
    OnboardingPage page(pages);
    QSignalSpy moves(&page, &OnboardingPage::moveTo);
    page.onNext();
    QCOMPARE(moves.count(), 1);
    QCOMPARE(moves.at(0).at(0).toInt(), 1);
    page.settle(1);
    QCOMPARE(page.current(), 1);
    // A swipe back is possible; "Next" on the second slide does nothing.
    page.settle(0);
    QCOMPARE(page.current(), 0);
    page.settle(1);
    page.onNext();
    QCOMPARE(moves.count(), 1);
    page.onStart();
    QCOMPARE(pages.gone, QStringList{"/home"});
  }
};

QTEST_GUILESS_MAIN(TestOnboardingPage)

}  // namespace tst_onboarding_page

#include "tst_onboarding_page.moc"
