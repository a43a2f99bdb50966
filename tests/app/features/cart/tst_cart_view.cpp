// The cart screen in QML over its real page, the shared cart state holder and a repository with
// programmed answers: the spinner, the failure view, the empty cart, the full cart (course cards
// with their chip, bundle lines, the offer, the discounts, the pay bar) wide and narrow, and the
// coupon sheet through its phases, by mouse and keyboard. Any QML warning fails the test.
#include "app/core/layout/scale.h"
#include "app/core/payments/bundle_remover.h"
#include "app/core/strings/app_strings.h"
#include "app/core/theme/app_colors.h"
#include "app/features/cart/presentation/cart_page.h"
#include "tests/fakes/fake_cart_repository.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QAccessible>
#include <QQmlComponent>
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

}  // namespace

class TestCartView : public QObject {
  Q_OBJECT

  std::shared_ptr<test::FakeCartRepository> repo_;
  std::shared_ptr<CartCubit> cubit_;
  test::FakePageContext pages_;
  test::ScreenHost host_;
  std::unique_ptr<CartPage> page_;

  QQuickItem* ringedItem() {
    const QList<QQuickItem*> rings = test::visibleItems(host_.root(), "focusRing");
    return rings.size() == 1 ? rings.first()->parentItem() : nullptr;
  }

  void show(int width, bool bundleActions = true) {
    page_ = std::make_unique<CartPage>(pages_, cubit_, bundleActions ? std::make_shared<NoBundles>() : nullptr);
    host_.show("Velmora.Cart", "CartScreen", QSize(width, 800), page_.get(), {.waitForFirstFrame = false});
    test::drainEvents();
  }

 private slots:
  void initTestCase() { test::prepareViewTest(); }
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
    host_.close();
    page_.reset();
  }

  void spinnerFailureAndEmpty() {
    test::WarningGuard guard;
    repo_->held = true;
    repo_->cartAnswer = Err{ServerFailure("Can\u2019t reach Velmora right now.")};
    show(480);
    QVERIFY(host_.visible("cartSpinner"));
    QVERIFY(host_.visible("wordmark"));  // the top bar on a narrow window
    repo_->release(0);
    QVERIFY(host_.visible("cartFailure"));
    QCOMPARE(findItem(host_.item("cartFailure"), "message")->property("text").toString(),
             QString("Can\u2019t reach Velmora right now."));

    repo_->cartAnswer = Ok{CartSummary{}};
    QQuickItem* retry = findItem(host_.item("cartFailure"), "retryButton");
    host_.click(retry);
    repo_->release(1);
    QVERIFY(host_.visible("cartEmpty"));
    QVERIFY(!host_.visible("cartFailure") && !host_.visible("payButton") && !host_.visible("cartDiscounts"));
    QQuickItem* browse = host_.item("browseCourses");
    QCOMPARE(test::accessibleNameProperty(browse), QString("Browse courses"));
    browse->forceActiveFocus();
    QCOMPARE(ringedItem(), browse);
    host_.key(Qt::Key_Return);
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
    QVERIFY(host_.visible("cartContent"));
    const qreal s = Scale::factor();
    QCOMPARE(host_.item("cartList")->y(), listTop * s);
    QCOMPARE(host_.visible("wordmark"), width < 840);

    QCOMPARE(test::visibleItems(host_.root(), "cartCourse*").size(), 2);
    QCOMPARE(test::visibleItems(host_.item("cartCourse0"), "tierChip").size(), 1);
    QCOMPARE(findItem(host_.item("cartCourse0"), "tierChipLabel")->property("text").toString(),
             QString("Last-min Hustler"));
    QVERIFY(test::visibleItems(host_.item("cartCourse1"), "tierChip").isEmpty());
    QCOMPARE(findItem(host_.item("cartCourse1"), "courseLinePrice")->property("text").toString(), QString("\u20B9899"));

    QCOMPARE(findItem(host_.item("cartBundle0"), "bundleTitle")->property("text").toString(),
             QString("Last-min Hustler bundle \u00B7 2 subjects"));
    QCOMPARE(test::visibleItems(host_.item("cartBundle0"), "bundleSaving").size(), 1);
    QVERIFY(test::visibleItems(host_.item("cartBundle1"), "bundleSaving").isEmpty());
    QVERIFY(host_.visible("bundleOffer"));

    // No mudras, no coupon: the mudra row still shows its 0, and the way to a coupon.
    QCOMPARE(host_.textOf("mudrasApplied"), QString("(0 mudras applied)"));
    QCOMPARE(host_.textOf("mudraAmount"), QString("-\u20B90"));
    QVERIFY(host_.visible("applyItHere") && !host_.visible("couponApplied"));
    QCOMPARE(host_.textOf("cartTotal"), QString("\u20B9") + QString::number(549 + 899 + 899 + 1199));

    // Remove a course, open the bundle page (with the keyboard: the offer may be scrolled off),
    // pay from anywhere on the pay half.
    host_.click(findItem(host_.item("cartCourse1"), "removeCourse"));
    QCOMPARE(repo_->calls.last(), QString("remove c2"));
    QQuickItem* offer = host_.item("bundleOffer");
    QCOMPARE(test::accessibleNameProperty(offer), QString("Buy a bundle and save"));
    offer->forceActiveFocus();
    QCOMPARE(ringedItem(), offer);
    host_.key(Qt::Key_Space);
    QQuickItem* pay = host_.item("payButton");
    // The pay half fills the bar to the window's edges: its ring lies inside, in the bar's ink.
    pay->forceActiveFocus(Qt::TabFocusReason);
    QQuickItem* ring = findItem(pay, "focusRing");
    QVERIFY(test::showsFocus(pay) && ring->isVisible());
    QVERIFY(QRectF(0, 0, pay->width(), pay->height())
                .contains(ring->mapRectToItem(pay, QRectF(0, 0, ring->width(), ring->height()))));
    const QColor ink = ring->property("border").value<QObject*>()->property("color").value<QColor>();
    const double lighter = std::max(AppColors::luminance(ink), AppColors::luminance(AppColors::nautilus()));
    const double darker = std::min(AppColors::luminance(ink), AppColors::luminance(AppColors::nautilus()));
    QVERIFY((lighter + 0.05) / (darker + 0.05) >= 3);
    host_.click(pay, {pay->width() - 4, 4});
    QCOMPARE(pages_.pushed, (QStringList{"/bundle", "/cart/payment"}));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // To a screen reader the cart reads as its texts (titles, prices, the package chip, the total)
  // and its buttons, each remove button naming what it removes.
  void theCartReadsToAScreenReader() {
    test::WarningGuard guard;
    repo_->cartAnswer = Ok{fullCart()};
    show(1000);
    QStringList texts;
    QStringList removes;
    for (const test::AccessibleNode& n : test::accessibleTree(host_.window())) {
      if (n.role == QAccessible::StaticText) texts << n.name;
      if (n.role == QAccessible::Button && n.name.startsWith("Remove from cart")) removes << n.name;
    }
    for (const QString& text : QStringList{"Database Management Systems", "\u20B9549", "Last-min Hustler",
                                           "GRAND TOTAL", "\u20B9" + QString::number(549 + 899 + 899 + 1199)})
      QVERIFY2(texts.contains(text), qPrintable(text + " not in " + texts.join(" | ")));
    QCOMPARE(removes.mid(0, 3),
             (QStringList{"Remove from cart Database Management Systems", "Remove from cart Machine Learning",
                          "Remove from cart Last-min Hustler bundle \u00B7 2 subjects"}));
    QCOMPARE(removes.size(), 4);
    QCOMPARE(removes.removeDuplicates(), 0);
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
    QVERIFY(!host_.visible("bundleOffer"));
    QVERIFY(test::visibleItems(host_.root(), "removeBundle").isEmpty());
    QVERIFY(!host_.visible("applyItHere"));
    QCOMPARE(host_.textOf("couponCode"), QString("WELCOME50"));
    QCOMPARE(host_.textOf("couponPercent"), QString("(0% discount applied)"));
    QCOMPARE(host_.textOf("couponAmount"), QString("-\u20B950"));
    QCOMPARE(host_.textOf("mudraAmount"), QString("-\u20B924"));
    QQuickItem* remove = host_.item("removeCoupon");
    QCOMPARE(test::accessibleNameProperty(remove), QString("Remove"));
    remove->forceActiveFocus();
    host_.key(Qt::Key_Space);
    QCOMPARE(repo_->calls.last(), QString("remove coupon"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // The sheet: open, type, apply (field and button idle while applying), close on the scrim;
  // a refusal arriving after the close brings the sheet back with the reason.
  void theCouponSheet() {
    test::WarningGuard guard;
    repo_->cartAnswer = Ok{fullCart()};
    show(480);
    QQuickItem* open = host_.item("applyItHere");
    QCOMPARE(test::accessibleNameProperty(open), QString("Apply it here."));
    open->forceActiveFocus();
    host_.key(Qt::Key_Return);
    QVERIFY(host_.visible("couponSheet"));
    // The sheet opens in its field.
    QTRY_VERIFY(findItem(host_.item("couponField"), "input")->hasActiveFocus());
    for (const char c : QByteArray("save10")) QTest::keyClick(host_.window(), c);
    QCOMPARE(page_->couponText(), QString("save10"));

    repo_->held = true;
    repo_->cartAnswer = Err{ServerFailure("Exception: This coupon has expired.")};
    host_.click(host_.item("applyCouponButton"));
    QCOMPARE(repo_->calls.last(), QString("coupon [save10]"));
    QCOMPARE(host_.textOf("applyCaption"), QString("Applying"));
    QVERIFY(host_.visible("applySpinner"));
    QVERIFY(findItem(host_.item("couponField"), "input")->property("readOnly").toBool());  // takes no typing
    host_.click(host_.item("applyCouponButton"));
    QCOMPARE(int(repo_->calls.size()), 2);  // the busy button takes no tap

    host_.click(host_.item("couponScrim"), {10, 10});
    QVERIFY(!host_.visible("couponOverlay"));
    repo_->release(1);
    QVERIFY(host_.visible("couponSheet"));
    QCOMPARE(host_.textOf("couponError"), QString("This coupon has expired."));
    // The typed code is still there; Escape closes the sheet.
    QCOMPARE(findItem(host_.item("couponField"), "input")->property("text").toString(), QString("save10"));
    QTRY_VERIFY(findItem(host_.item("couponField"), "input")->hasActiveFocus());
    host_.key(Qt::Key_Escape);
    QVERIFY(!host_.visible("couponOverlay"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // While the sheet is up, Tab and Shift+Tab stay on it, neither below it nor beside the screen
  // (where the side navigation is); Escape closes it and gives the focus back to what opened it.
  void keysStayOnTheSheet() {
    test::WarningGuard guard;
    repo_->cartAnswer = Ok{fullCart()};
    show(480);
    QQmlComponent besideComponent(&host_.engine());
    besideComponent.setData(
        "import QtQuick\nItem { objectName: \"beside\"; width: 10; height: 10; activeFocusOnTab: true }", QUrl());
    std::unique_ptr<QQuickItem> beside(qobject_cast<QQuickItem*>(besideComponent.create()));
    QVERIFY(beside);
    beside->setParentItem(host_.window()->contentItem());
    QQuickItem* open = host_.item("applyItHere");
    open->forceActiveFocus();
    host_.key(Qt::Key_Return);
    QVERIFY(host_.visible("couponSheet"));
    QTRY_VERIFY(findItem(host_.item("couponField"), "input")->hasActiveFocus());
    for (int i = 0; i < 8; ++i) {
      host_.key(Qt::Key_Tab, i < 4 ? Qt::NoModifier : Qt::ShiftModifier);
      QQuickItem* focus = host_.window()->activeFocusItem();
      QVERIFY(focus);
      bool inSheet = false;
      for (QQuickItem* up = focus; up; up = up->parentItem()) inSheet |= up->objectName() == "couponSheet";
      QVERIFY2(inSheet, qPrintable(QStringLiteral("%1 after %2 keys").arg(focus->objectName()).arg(i + 1)));
    }
    host_.key(Qt::Key_Escape);
    QVERIFY(!host_.visible("couponOverlay"));
    QTRY_COMPARE(host_.window()->activeFocusItem(), open);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

QTEST_MAIN(TestCartView)

}  // namespace tst_cart_view

#include "tst_cart_view.moc"
