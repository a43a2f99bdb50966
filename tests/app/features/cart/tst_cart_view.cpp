// The cart screen in QML over its real page, the shared cart state holder and a repository with
// programmed answers: the spinner, the failure view, the empty cart, the full cart (course cards
// with their chip, bundle lines, the offer, the discounts, the pay bar) wide and narrow, and the
// coupon sheet through its phases, by mouse and keyboard. Any QML warning fails the test.
#include "app/core/layout/scale.h"
#include "app/core/payments/bundle_remover.h"
#include "app/core/router/screen_url.h"
#include "app/core/strings/app_strings.h"
#include "app/features/cart/presentation/cart_page.h"
#include "tests/fakes/fake_cart_repository.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace velmora;
using test::findItem;

namespace tst_cart_view {

namespace {

Course course(const char* id, const char* title, qint64 price) {
  return Course(
      {.id = id, .code = "CS302", .title = title, .category = "Program core", .description = "D", .price = price});
}

CartSummary fullCart() {
  CartSummary cart;
  cart.courses = {course("c1", "Database Management Systems", 549), course("c2", "Machine Learning", 899)};
  cart.tiers = {{"c1", 2}};
  cart.bundles = {CartBundle{.id = "b1",
                             .mode = "hustler",
                             .tier = 2,
                             .price = 899,
                             .savings = 299,
                             .courses = {course("c3", "Operating Systems", 549), course("c4", "Cloud Computing", 649)}},
                  CartBundle{.id = "b2",
                             .mode = "topper",
                             .tier = 3,
                             .price = 1199,
                             .courses = {course("c5", "Psychology of Learning", 499)}}};
  cart.mudrasAvailable = 240;
  cart.mudrasApplied = 0;
  cart.mudraDiscount = 0;
  cart.couponAmount = 0;
  return cart;
}

class NoBundles : public BundleRemover {
 public:
  QCoro::Task<void> removeBundle(QString) override { co_return; }
};

QList<QQuickItem*> visibleItems(QQuickItem* from, const QString& name) {
  QList<QQuickItem*> out;
  if (!from || !from->isVisible()) return out;
  if (name.endsWith('*') ? from->objectName().startsWith(name.chopped(1)) : from->objectName() == name) out << from;
  for (QQuickItem* child : from->childItems()) out << visibleItems(child, name);
  return out;
}

}  // namespace

class TestCartView : public QObject {
  Q_OBJECT

  std::shared_ptr<test::FakeCartRepository> repo_;
  std::shared_ptr<CartCubit> cubit_;
  test::FakePageContext pages_;
  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QQuickWindow> window_;
  std::unique_ptr<CartPage> page_;
  QQuickItem* root_ = nullptr;

  QQuickItem* find(const char* name) {
    QQuickItem* found = findItem(root_, name);
    if (!found) qWarning("no item %s", name);
    return found;
  }
  bool shown(const char* name) {
    QQuickItem* item = findItem(root_, name);
    for (QQuickItem* i = item; i; i = i->parentItem())
      if (!i->isVisible()) return false;
    return item != nullptr;
  }
  QString text(const char* name) { return find(name)->property("text").toString(); }
  void click(QQuickItem* at, QPointF where = {-1, -1}) {
    if (where.x() < 0) where = {at->width() / 2, at->height() / 2};
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, at->mapToScene(where).toPoint());
  }
  QQuickItem* ringedItem() {
    const QList<QQuickItem*> rings = visibleItems(root_, "focusRing");
    return rings.size() == 1 ? rings.first()->parentItem() : nullptr;
  }
  static QString accessibleName(QQuickItem* item) {
    return QQmlProperty(item, "Accessible.name", qmlContext(item)).read().toString();
  }
  void key(int k) { QTest::keyClick(window_.get(), Qt::Key(k)); }

  void show(int width, bool bundleActions = true) {
    page_ = std::make_unique<CartPage>(pages_, cubit_, bundleActions ? std::make_shared<NoBundles>() : nullptr);
    window_ = std::make_unique<QQuickWindow>();
    window_->resize(width, 800);
    QQmlComponent component(engine_.get(), qmlScreen("Velmora.Cart", "CartScreen"));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    root_ =
        qobject_cast<QQuickItem*>(component.createWithInitialProperties({{"page", QVariant::fromValue(page_.get())}}));
    QVERIFY(root_);
    root_->setParentItem(window_->contentItem());
    root_->setSize(window_->size());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    test::drainEvents();
  }

 private slots:
  void initTestCase() {
    test::prepareViewTest();
    engine_ = std::make_unique<QQmlEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
  }
  void init() {
    AppStrings::use("en");
    repo_ = std::make_shared<test::FakeCartRepository>();
    cubit_ =
        std::make_shared<CartCubit>(std::make_shared<GetCart>(repo_), std::make_shared<AddToCart>(repo_),
                                    std::make_shared<ApplyCoupon>(repo_), std::make_shared<RemoveCoupon>(repo_),
                                    std::make_shared<AddToCartAtTier>(repo_), std::make_shared<RemoveCartItem>(repo_));
    pages_ = {};
  }
  void cleanup() {
    repo_->releaseAll();
    delete root_;
    root_ = nullptr;
    window_.reset();
    page_.reset();
  }

  void spinnerFailureAndEmpty() {
    test::WarningGuard guard;
    repo_->held = true;
    repo_->cartAnswer = Err{ServerFailure("Can\u2019t reach Velmora right now.")};
    show(480);
    QVERIFY(shown("cartSpinner"));
    QVERIFY(shown("wordmark"));  // the top bar on a narrow window
    repo_->release(0);
    QVERIFY(shown("cartFailure"));
    QCOMPARE(findItem(find("cartFailure"), "message")->property("text").toString(),
             QString("Can\u2019t reach Velmora right now."));

    repo_->cartAnswer = Ok{CartSummary{}};
    QQuickItem* retry = findItem(find("cartFailure"), "retryButton");
    click(retry);
    repo_->release(1);
    QVERIFY(shown("cartEmpty"));
    QVERIFY(!shown("cartFailure") && !shown("payButton") && !shown("cartDiscounts"));
    QQuickItem* browse = find("browseCourses");
    QCOMPARE(accessibleName(browse), QString("Browse courses"));
    browse->forceActiveFocus();
    QCOMPARE(ringedItem(), browse);
    key(Qt::Key_Return);
    QCOMPARE(pages_.gone, QStringList{"/home"});
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void theFullCart_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<qreal>("listTop");  // design units
    QTest::newRow("narrow") << 480 << 97.0;
    QTest::newRow("wide") << 1000 << 24.0;
  }
  void theFullCart() {
    QFETCH(int, width);
    QFETCH(qreal, listTop);
    test::WarningGuard guard;
    repo_->cartAnswer = Ok{fullCart()};
    show(width);
    QVERIFY(shown("cartContent"));
    const qreal s = Scale::factor();
    QCOMPARE(find("cartList")->y(), listTop * s);
    QCOMPARE(shown("wordmark"), width < 840);

    QCOMPARE(visibleItems(root_, "cartCourse*").size(), 2);
    QCOMPARE(visibleItems(find("cartCourse0"), "tierChip").size(), 1);
    QCOMPARE(findItem(find("cartCourse0"), "tierChipLabel")->property("text").toString(), QString("Last-min Hustler"));
    QVERIFY(visibleItems(find("cartCourse1"), "tierChip").isEmpty());
    QCOMPARE(findItem(find("cartCourse1"), "courseLinePrice")->property("text").toString(), QString("\u20B9899"));

    QCOMPARE(findItem(find("cartBundle0"), "bundleTitle")->property("text").toString(),
             QString("Last-min Hustler bundle \u00B7 2 subjects"));
    QCOMPARE(visibleItems(find("cartBundle0"), "bundleSaving").size(), 1);
    QVERIFY(visibleItems(find("cartBundle1"), "bundleSaving").isEmpty());
    QVERIFY(shown("bundleOffer"));

    // No mudras, no coupon: the mudra row still shows its 0, and the way to a coupon.
    QCOMPARE(text("mudrasApplied"), QString("(0 mudras applied)"));
    QCOMPARE(text("mudraAmount"), QString("-\u20B90"));
    QVERIFY(shown("applyItHere") && !shown("couponApplied"));
    QCOMPARE(text("cartTotal"), QString("\u20B9") + QString::number(549 + 899 + 899 + 1199));

    // Remove a course, open the bundle page (with the keyboard: the offer may be scrolled off),
    // pay from anywhere on the pay half.
    click(findItem(find("cartCourse1"), "removeCourse"));
    QCOMPARE(repo_->calls.last(), QString("remove c2"));
    QQuickItem* offer = find("bundleOffer");
    QCOMPARE(accessibleName(offer), QString("Buy a bundle and save"));
    offer->forceActiveFocus();
    QCOMPARE(ringedItem(), offer);
    key(Qt::Key_Space);
    QQuickItem* pay = find("payButton");
    click(pay, {pay->width() - 4, 4});
    QCOMPARE(pages_.pushed, (QStringList{"/bundle", "/cart/payment"}));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void aCouponInForceAndNoBundleActions() {
    test::WarningGuard guard;
    CartSummary cart = fullCart();
    cart.couponCode = "WELCOME50";
    cart.couponAmount = 50;  // no percent: "0%" beside the code, the server's amount at the end
    cart.mudrasApplied = 240;
    cart.mudraDiscount = 24;
    repo_->cartAnswer = Ok{cart};
    show(480, false);
    QVERIFY(!shown("bundleOffer"));
    QVERIFY(visibleItems(root_, "removeBundle").isEmpty());
    QVERIFY(!shown("applyItHere"));
    QCOMPARE(text("couponCode"), QString("WELCOME50"));
    QCOMPARE(text("couponPercent"), QString("(0% discount applied)"));
    QCOMPARE(text("couponAmount"), QString("-\u20B950"));
    QCOMPARE(text("mudraAmount"), QString("-\u20B924"));
    QQuickItem* remove = find("removeCoupon");
    QCOMPARE(accessibleName(remove), QString("Remove"));
    remove->forceActiveFocus();
    key(Qt::Key_Space);
    QCOMPARE(repo_->calls.last(), QString("remove coupon"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // The sheet: open, type, apply (field and button idle while applying), close on the scrim;
  // a refusal arriving after the close brings the sheet back with the reason.
  void theCouponSheet() {
    test::WarningGuard guard;
    repo_->cartAnswer = Ok{fullCart()};
    show(480);
    QQuickItem* open = find("applyItHere");
    QCOMPARE(accessibleName(open), QString("Apply it here."));
    open->forceActiveFocus();
    key(Qt::Key_Return);
    QVERIFY(shown("couponSheet"));
    key(Qt::Key_Tab);
    QVERIFY(findItem(find("couponField"), "input")->hasActiveFocus());
    for (const char c : QByteArray("save10")) QTest::keyClick(window_.get(), c);
    QCOMPARE(page_->couponText(), QString("save10"));

    repo_->held = true;
    repo_->cartAnswer = Err{ServerFailure("Exception: This coupon has expired.")};
    click(find("applyCouponButton"));
    QCOMPARE(repo_->calls.last(), QString("coupon [save10]"));
    QCOMPARE(text("applyCaption"), QString("Applying"));
    QVERIFY(shown("applySpinner"));
    QVERIFY(findItem(find("couponField"), "input")->property("readOnly").toBool());  // takes no typing
    click(find("applyCouponButton"));
    QCOMPARE(int(repo_->calls.size()), 2);  // the busy button takes no tap

    click(find("couponScrim"), {10, 10});
    QVERIFY(!shown("couponOverlay"));
    repo_->release(1);
    QVERIFY(shown("couponSheet"));
    QCOMPARE(text("couponError"), QString("This coupon has expired."));
    // The typed code is still there; Escape closes the sheet.
    QCOMPARE(findItem(find("couponField"), "input")->property("text").toString(), QString("save10"));
    key(Qt::Key_Escape);
    QVERIFY(!shown("couponOverlay"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // While the sheet is up, the keyboard reaches nothing below it.
  void keysStayOnTheSheet() {
    test::WarningGuard guard;
    repo_->cartAnswer = Ok{fullCart()};
    show(480);
    page_->onOpenCoupon();
    QVERIFY(shown("couponSheet"));
    for (int i = 0; i < 6; ++i) {
      key(Qt::Key_Tab);
      QQuickItem* focus = window_->activeFocusItem();
      QVERIFY(focus);
      bool inSheet = false;
      for (QQuickItem* i2 = focus; i2; i2 = i2->parentItem()) inSheet |= i2->objectName() == "couponSheet";
      QVERIFY2(inSheet, qPrintable(focus->objectName()));
    }
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

QTEST_MAIN(TestCartView)

}  // namespace tst_cart_view

#include "tst_cart_view.moc"
