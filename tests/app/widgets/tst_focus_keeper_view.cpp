// The focus kept through a rebuilt list: whatever an action does to the rows (rebuilds them, disables, removes or
// adds some), the focus ends on the same control or the one that took its place, in sight, and an action that moves
// the focus itself keeps its choice.
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <QtTest>

using namespace velmora;

namespace tst_focus_keeper_view {

namespace {

// Rows of these ids, the row `done` answered, the row `ticked` ticked.
QVariantList rowsOf(const QList<int>& ids, int done = -1, int ticked = -1) {
  QVariantList rows;
  for (const int id : ids) rows << QVariantMap{{"id", id}, {"done", id == done}, {"ticked", id == ticked}};
  return rows;
}

QList<int> range(int first, int last) {
  QList<int> ids;
  for (int id = first; id <= last; ++id) ids << id;
  return ids;
}

// "row_8" or "row_8/save": the shown row, or the button in it.
QQuickItem* shownAt(QQuickItem* page, const QString& path) {
  const QStringList names = path.split('/');
  QList<QQuickItem*> rows = test::visibleItems(page, names.first());
  if (rows.size() != 1) return nullptr;
  return names.size() == 1 ? rows.first() : rows.first()->findChild<QQuickItem*>(names.last());
}

}  // namespace

class TestFocusKeeperView : public QObject {
  Q_OBJECT

  QQuickWindow* window_ = nullptr;
  QQmlEngine* engine_ = nullptr;

 private slots:
  void initTestCase() {
    test::prepareViewTest();
    window_ = new QQuickWindow;
    window_->resize(400, 400);
    engine_ = new QQmlEngine;
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
  }

  void cleanupTestCase() {
    delete engine_;
    delete window_;
  }

  void theFocusStaysOnItsControlOrItsReplacement_data() {
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QVariantList>("rows");  // after the action
    QTest::addColumn<QString>("to");
    const QList<int> all = range(0, 19);
    QList<int> without8 = all;
    without8.removeOne(8);
    const QList<int> opened = QList<int>{100, 101, 102, 103} + all;
    // A tick, a switch: the same rows made again.
    QTest::newRow("rows rebuilt") << "column"
                                  << "row_8" << rowsOf(all, -1, 8) << "row_8";
    QTest::newRow("rows rebuilt, a list view") << "list"
                                               << "row_8" << rowsOf(all, -1, 8) << "row_8";
    // A bookmark: the button inside its rebuilt row, not the same button of another row.
    QTest::newRow("a button in a rebuilt row") << "column"
                                               << "row_8/save" << rowsOf(all, -1, 8) << "row_8/save";
    // An answer: the row stays but takes no focus; the next control does.
    QTest::newRow("the row disabled") << "column"
                                      << "row_8" << rowsOf(all, 8) << "row_9";
    // A favourite removed: what took its place.
    QTest::newRow("the row removed") << "column"
                                     << "row_8" << rowsOf(without8) << "row_9";
    QTest::newRow("the row removed, a list view") << "list"
                                                  << "row_8" << rowsOf(without8) << "row_9";
    QTest::newRow("the button's row removed") << "column"
                                              << "row_8/save" << rowsOf(without8) << "row_9/save";
    QTest::newRow("the last row removed") << "column"
                                          << "row_19" << rowsOf(range(0, 18)) << "row_18/save";
    // A section opened above: the same row, further down.
    QTest::newRow("rows added above") << "column"
                                      << "row_8" << rowsOf(opened) << "row_8";
  }
  void theFocusStaysOnItsControlOrItsReplacement() {
    QFETCH(QString, view);
    QFETCH(QString, from);
    QFETCH(QVariantList, rows);
    QFETCH(QString, to);
    test::WarningGuard guard;
    QQmlComponent component(engine_,
                            QUrl::fromLocalFile(test::sourceDir() + "/tests/app/widgets/fixtures/KeptFocusList.qml"));
    std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{"view", view}, {"rows", rowsOf(range(0, 19))}})));
    QVERIFY2(page, qPrintable(component.errorString()));
    page->setParentItem(window_->contentItem());
    QTRY_VERIFY(shownAt(page.get(), from));
    shownAt(page.get(), from)->forceActiveFocus(Qt::TabFocusReason);

    page->setProperty("rows", rows);
    QTRY_VERIFY2(shownAt(page.get(), to) && shownAt(page.get(), to)->hasActiveFocus(),
                 qPrintable(window_->activeFocusItem() ? window_->activeFocusItem()->objectName() : "nothing"));
    QQuickItem* focused = window_->activeFocusItem();
    QQuickItem* list = test::visibleItems(page.get(), "view").value(0);
    const QRectF inList = focused->mapRectToItem(list, QRectF(0, 0, focused->width(), focused->height()));
    QVERIFY2(inList.top() >= 0 && inList.bottom() <= list->height(), qPrintable(QString::number(inList.top())));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // An action that puts the focus somewhere itself (here on a control outside the list) keeps it there.
  void anActionsOwnFocusWins() {
    test::WarningGuard guard;
    QQmlComponent component(engine_,
                            QUrl::fromLocalFile(test::sourceDir() + "/tests/app/widgets/fixtures/KeptFocusList.qml"));
    std::unique_ptr<QQuickItem> page(
        qobject_cast<QQuickItem*>(component.createWithInitialProperties({{"rows", rowsOf(range(0, 19))}})));
    QVERIFY2(page, qPrintable(component.errorString()));
    page->setParentItem(window_->contentItem());
    shownAt(page.get(), "row_3")->forceActiveFocus(Qt::TabFocusReason);
    QQuickItem* outside = test::visibleItems(page.get(), "outside").value(0);
    page->setProperty("rows", rowsOf(range(0, 19), -1, 3));
    outside->forceActiveFocus(Qt::TabFocusReason);
    test::drainEvents();
    QCOMPARE(window_->activeFocusItem(), outside);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

QTEST_MAIN(TestFocusKeeperView)

}  // namespace tst_focus_keeper_view

#include "tst_focus_keeper_view.moc"
