// The UI scale factor and the wide-window test, and the host that keeps the factor current.
#include "app/core/layout/adaptive.h"
#include "app/core/layout/scale.h"
#include "app/core/layout/scale_host.h"

#include <QQuickWindow>
#include <QtTest>

#include <cmath>

using namespace velmora;

namespace tst_scale {

namespace {
constexpr double kNarrow = 110.0 / 103.0;
}

class TestScale : public QObject {
  Q_OBJECT

 private slots:
  // Runs first: the factor is read lazily from the first window, before any host has run.
  void firstReadTakesTheFirstWindow() {
    QQuickWindow window;
    window.resize(480, 600);
    QCOMPARE(Scale::factor(), kNarrow);
  }

  void thresholds_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("wide");
    QTest::newRow("480") << 480.0 << kNarrow << false;
    QTest::newRow("599") << 599.0 << kNarrow << false;
    QTest::newRow("600") << 600.0 << 1.0 << false;
    QTest::newRow("839") << 839.0 << 1.0 << false;
    QTest::newRow("840") << 840.0 << 1.0 << true;
    QTest::newRow("not a number") << std::nan("") << 1.0 << false;
  }

  void thresholds() {
    QFETCH(double, width);
    QFETCH(double, factor);
    QFETCH(bool, wide);
    QCOMPARE(Scale::factorForWidth(width), factor);
    QCOMPARE(Adaptive::isWide(width), wide);
  }

  void hostFollowsItsWindowAcross600() {
    QQuickWindow window;
    window.resize(590, 600);
    ScaleHost host;
    QSignalSpy spy(Scale::instance(), &Scale::factorChanged);
    Scale::setFactor(1.0);
    spy.clear();

    host.setParentItem(window.contentItem());
    QCOMPARE(Scale::factor(), kNarrow);
    window.resize(610, 600);
    QCOMPARE(Scale::factor(), 1.0);
    window.resize(620, 600);
    window.resize(590, 600);
    QCOMPARE(Scale::factor(), kNarrow);
    // Only crossings notify.
    QCOMPARE(spy.count(), 3);
    QCOMPARE(ScaleNum::s(10), 10 * kNarrow);
  }
};

QTEST_MAIN(TestScale)

}  // namespace tst_scale

#include "tst_scale.moc"
