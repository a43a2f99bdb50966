// The app's frame on screen: the seven tab-area routes at wide and narrow widths, framed pages,
// and tab taps — with no QML warning.
#include "app/app_modules.h"
#include "app/core/di/app_context.h"
#include "app/core/layout/app_shell_rules.h"
#include "app/core/router/app_router.h"
#include "app/core/router/app_routes.h"
#include "app/core/router/screen_url.h"
#include "app/core/theme/app_fonts.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QtTest>

using namespace velmora;

namespace tst_app_shell_view {

namespace {
QQuickItem* findVisible(QQuickItem* root, const QString& name) {
  if (!root || !root->isVisible()) return nullptr;
  if (root->objectName() == name) return root;
  for (QQuickItem* child : root->childItems())
    if (QQuickItem* found = findVisible(child, name)) return found;
  return nullptr;
}
void collectSlots(QQuickItem* item, QList<QQuickItem*>& found) {
  if (!item) return;
  if (item->objectName() == QLatin1String("routerSlot")) found << item;
  for (QQuickItem* child : item->childItems()) collectSlots(child, found);
}
}  // namespace

class TestAppShellView : public QObject {
  Q_OBJECT

  test::WarningGuard warnings_;
  AppContext app_;
  std::unique_ptr<QQuickView> view_;

  // Waits until no page is sliding in and only the top page shows.
  void settle() {
    QTRY_VERIFY([this] {
      QList<QQuickItem*> pages;
      collectSlots(view_->rootObject(), pages);
      int visible = 0;
      for (QQuickItem* slot : pages) {
        if (slot->property("entering").toBool()) return false;
        if (slot->isVisible()) ++visible;
      }
      return visible == 1;
    }());
  }
  void show(const QString& location, int width) {
    view_->resize(width, 800);
    QTRY_COMPARE(view_->rootObject()->width(), double(width));
    app_.router().go(location);
    settle();
  }
  QQuickItem* find(const QString& name) { return findVisible(view_->rootObject(), name); }

 private slots:
  void initTestCase() {
    AppFonts::registerAll();
    configureRoutes(app_, {});
    view_ = std::make_unique<QQuickView>();
    app_.attach(view_->engine());
    view_->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view_->setResizeMode(QQuickView::SizeRootObjectToView);
    view_->setSource(qmlScreen("Velmora.App", "VelmoraApp"));
    QVERIFY2(view_->rootObject(), qPrintable(warnings_.warnings().join('\n')));
    view_->show();
    QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
  }

  void shellRoutes_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("side");
    QTest::addColumn<bool>("bottom");
    for (const char* p : {"/home", "/for-you", "/support", "/cart"}) {
      QTest::addRow("%s wide", p) << p << 1280 << true << false;
      QTest::addRow("%s narrow", p) << p << 480 << false << true;
    }
    for (const char* p : {"/search", "/profile", "/notifications"}) {
      QTest::addRow("%s wide", p) << p << 1280 << true << false;
      QTest::addRow("%s narrow", p) << p << 480 << false << false;
    }
  }

  void shellRoutes() {
    QFETCH(QString, path);
    QFETCH(int, width);
    QFETCH(bool, side);
    QFETCH(bool, bottom);
    show(path, width);
    QCOMPARE(find("appSideNav") != nullptr, side);
    QCOMPARE(find("appBottomNav") != nullptr, bottom);
    VELMORA_VERIFY_NO_QML_WARNINGS(warnings_);
  }

  void tabTapReplacesTheLocation() {
    show("/home", 480);
    QQuickItem* cart = find("bottomTab3");
    QVERIFY(cart);
    QTest::mouseClick(view_.get(), Qt::LeftButton, {},
                      cart->mapToScene(QPointF(cart->width() / 2, cart->height() / 2)).toPoint());
    QTRY_COMPARE(app_.router().location(), QString("/cart"));
    QCOMPARE(app_.router().depth(), 1);

    show("/home", 1280);
    QQuickItem* search = find("sideSearch");
    QVERIFY(search);
    QTest::mouseClick(view_.get(), Qt::LeftButton, {},
                      search->mapToScene(QPointF(search->width() / 2, search->height() / 2)).toPoint());
    QTRY_COMPARE(app_.router().location(), QString("/search"));
    QCOMPARE(app_.router().depth(), 2);
  }

  // The side rail and the bottom bar with the keyboard alone: Tab reaches every item in order,
  // each with its focus ring and accessible name, and Enter or Space acts as a tap does.
  void navigationWithTheKeyboard() {
    // Presses Tab until the control named `name` has the focus; the navigation items passed on the
    // way, in order, from the one that has the focus (a page shown anew starts on its first control).
    auto tabTo = [this](const QString& name) {
      QStringList passed;
      for (int i = 0; i < 30; ++i) {
        if (i > 0) QTest::keyClick(view_.get(), Qt::Key_Tab);
        QQuickItem* item = view_->activeFocusItem();
        const QString at = item ? item->objectName() : QString();
        if (at.startsWith("side") || at.startsWith("bottom")) {
          passed << at;
          if (!test::showsFocus(item)) passed.last() += " (no focus indicator)";
          if (test::accessibleName(item).isEmpty()) passed.last() += " (no accessible name)";
        }
        if (at == name) break;
      }
      return passed;
    };

    show("/home", 1280);
    QCOMPARE(tabTo("sideProfile"), (QStringList{"sideTab0", "sideTab1", "sideTab2", "sideTab3", "sideSearch",
                                                "sideNotifications", "sideProfile"}));
    QCOMPARE(test::accessibleName(find("sideTab2")), QString("Support"));
    QCOMPARE(test::accessibleName(find("sideNotifications")), QString("Notifications"));
    tabTo("sideTab2");
    QTest::keyClick(view_.get(), Qt::Key_Return);
    QTRY_COMPARE(app_.router().location(), QString("/support"));
    settle();
    tabTo("sideSearch");
    QTest::keyClick(view_.get(), Qt::Key_Space);
    QTRY_COMPARE(app_.router().location(), QString("/search"));
    QCOMPARE(app_.router().depth(), 2);

    // Home is a new page here (the tab area's root was replaced): it starts on its first control,
    // and Tab goes on through the bottom bar's items in order.
    show("/home", 480);
    QCOMPARE(tabTo("bottomTab3"), (QStringList{"bottomTab0", "bottomTab1", "bottomTab2", "bottomTab3"}));
    QTest::keyClick(view_.get(), Qt::Key_Enter);
    QTRY_COMPARE(app_.router().location(), QString("/cart"));
    VELMORA_VERIFY_NO_QML_WARNINGS(warnings_);
  }

  void pushedPageCoversTheShell() {
    show("/home", 1280);
    app_.router().pushLocation("/subject/c1");
    settle();
    QVERIFY(!find("appSideNav"));
  }

  void framedPagesSitInAColumnOnWideWindows() {
    show("/plan", 1200);
    QQuickItem* column = find("framedColumn");
    QVERIFY(column);
    QCOMPARE(column->width(), 960.0);
    show("/plan", 700);
    column = find("framedColumn");
    QVERIFY(column);
    QCOMPARE(column->width(), 700.0);
    show("/subject/c1", 1200);
    QVERIFY(!find("framedColumn"));
  }

  void everyRoutesScreenLoads() {
    AppContext app;
    configureRoutes(app, appModules());
    // Every route gets its page and screen from its feature's module.
    for (const RouteDef& route : app.router().routes()) {
      QVERIFY2(route.build && !route.screen.isEmpty(), qPrintable(route.pattern));
      QQmlComponent component(view_->engine(), route.screen);
      QVERIFY2(component.isReady(), qPrintable(route.pattern + ": " + component.errorString()));
    }
  }

  // Every page stacked on another goes back on Escape and on Alt+Left; the entry routes (nothing
  // below them) and the tab area are left out.
  void everyPushedRouteGoesBackOnEscape_data() {
    QTest::addColumn<QString>("location");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    const QStringList entry{"/splash", "/login", "/signup", "/onboarding"};
    for (const RouteDef& route : app_.router().routes()) {
      if (route.kind == RouteKind::Shell || entry.contains(route.pattern)) continue;
      QString location = route.pattern;
      location.replace(QRegularExpression(":[A-Za-z]+"), QStringLiteral("x1"));
      QTest::addRow("%s Escape", qPrintable(route.pattern)) << location << int(Qt::Key_Escape) << int(Qt::NoModifier);
      QTest::addRow("%s Alt+Left", qPrintable(route.pattern)) << location << int(Qt::Key_Left) << int(Qt::AltModifier);
    }
  }
  void everyPushedRouteGoesBackOnEscape() {
    QFETCH(QString, location);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    show("/home", 1280);
    app_.router().pushLocation(location);
    QTRY_COMPARE(app_.router().location(), location);
    settle();
    QTest::keyClick(view_.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(app_.router().location(), QStringLiteral("/home"));
    VELMORA_VERIFY_NO_QML_WARNINGS(warnings_);
  }

  // The page beneath a pushed one gets back the control that had the focus when the other page came
  // over it: pushed and left by the keyboard.
  void aPopGivesBackTheFocus() {
    show("/home", 1280);
    QQuickItem* search = find("sideSearch");
    QVERIFY(search);
    search->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(view_.get(), Qt::Key_Space);
    QTRY_COMPARE(app_.router().location(), QStringLiteral("/search"));
    settle();
    QVERIFY(!search->hasActiveFocus());
    QTest::keyClick(view_.get(), Qt::Key_Escape);
    QTRY_COMPARE(app_.router().location(), QStringLiteral("/home"));
    settle();
    QTRY_COMPARE(view_->activeFocusItem(), search);
    VELMORA_VERIFY_NO_QML_WARNINGS(warnings_);
  }

  // The tab area's own pages are not stacked: Escape leaves them where they are.
  void escapeOnATabPageStays() {
    show("/cart", 1280);
    QTest::keyClick(view_.get(), Qt::Key_Escape);
    test::drainEvents();
    QCOMPARE(app_.router().location(), QStringLiteral("/cart"));
  }

  void tabRules() {
    QCOMPARE(AppShellRules::tabIndex("/cart/payment"), 3);
    QCOMPARE(AppShellRules::tabIndex("/search"), -1);
    QCOMPARE(AppShellRules::maxWidth("/cart"), 900.0);
    QCOMPARE(AppShellRules::maxWidth("/notifications"), 960.0);
    QCOMPARE(AppShellRules::maxWidth("/home"), 0.0);
    QVERIFY(!AppShellRules::keepsTopInset("/home"));
    QVERIFY(AppShellRules::keepsTopInset("/support"));
  }
};

QTEST_MAIN(TestAppShellView)

}  // namespace tst_app_shell_view

#include "tst_app_shell_view.moc"
