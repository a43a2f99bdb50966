// A state holder changes only on a different state, and never after close.
#include "app/core/view_state/cubit.h"

#include <QSignalSpy>
#include <QtTest>

using namespace velmora;

namespace tst_cubit {

namespace {
struct Counter : Cubit<int> {
  Counter() : Cubit<int>(0) {}
  bool set(int v) { return emitState(v); }
};
}  // namespace

class TestCubit : public QObject {
  Q_OBJECT
 private slots:
  void emitsOnlyChangesAndNothingAfterClose() {
    Counter c;
    QSignalSpy spy(&c, &CubitBase::stateChanged);
    QVERIFY(c.set(1));
    QVERIFY(!c.set(1));
    QCOMPARE(spy.count(), 1);
    c.close();
    QVERIFY(!c.set(2));
    QCOMPARE(c.state(), 1);
    QCOMPARE(spy.count(), 1);
    QVERIFY(c.isClosed());
  }
};

QTEST_GUILESS_MAIN(TestCubit)

}  // namespace tst_cubit

#include "tst_cubit.moc"
