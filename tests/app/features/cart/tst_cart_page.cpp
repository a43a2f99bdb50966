// The cart page over a real state holder and a repository with programmed answers: where each
// callback leads, what the screen is given for each cart, the coupon text kept for the page's
// life, and bundle and course removal with their failures.
#include "app/core/error/exceptions.h"
#include "app/core/payments/bundle_remover.h"
#include "app/core/strings/app_strings.h"
#include "app/features/cart/presentation/cart_page.h"
#include "tests/fakes/fake_cart_repository.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/settle.h"

#include <QtTest>

using namespace velmora;
using test::FakeCartRepository;

namespace tst_cart_page {

namespace {

// The id is part of the title, so a test can tell from the shown text which course it came from.
Course course(const char* id, qint64 price) {
  return Course({.id = id,
                 .code = "CS1",
                 .title = "Title " + QString(id),
                 .category = "Program core",
                 .description = "D",
                 .price = price});
}

// Records the id before it fails, so a refused removal is still seen as asked for. Being a
// coroutine, it delivers the exception when the task is awaited, not at the call.
class FakeBundleRemover : public BundleRemover {
 public:
  QStringList removed;
  // Stays in force for every later call until a test clears it.
  bool fail = false;
  QCoro::Task<void> removeBundle(QString bundleId) override {
    removed << bundleId;
    if (fail) throw Exception("This bundle isn\u2019t in your cart.");
    co_return;
  }
};

// The state holder belongs to the rig and not to the page. Pages made one after another share it,
// which is what lets a second visit find the cart already read.
struct Rig {
  std::shared_ptr<FakeCartRepository> repo = std::make_shared<FakeCartRepository>();
  std::shared_ptr<CartCubit> cubit =
      std::make_shared<CartCubit>(std::make_shared<GetCart>(repo), std::make_shared<AddToCart>(repo),
                                  std::make_shared<ApplyCoupon>(repo), std::make_shared<RemoveCoupon>(repo),
                                  std::make_shared<AddToCartAtTier>(repo), std::make_shared<RemoveCartItem>(repo));
  std::shared_ptr<FakeBundleRemover> bundles = std::make_shared<FakeBundleRemover>();
  test::FakePageContext pages;

  // Draining the events lets the first read finish before the page is returned, unless the
  // repository holds its answers. Without bundles the page gets a null remover.
  std::unique_ptr<CartPage> page(bool withBundles = true) {
    auto p = std::make_unique<CartPage>(pages, cubit, withBundles ? bundles : nullptr);
    test::drainEvents();
    return p;
  }
};

// The figures agree with each other: the prices add up to 3396, ten percent of that rounds to 340,
// and 240 mudras are worth 24. Only c1 has a tier, and b2 has no savings, so both forms of each
// can be checked.
CartSummary fullCart() {
  CartSummary cart;
  cart.courses = {course("c1", 549), course("c2", 749)};
  cart.tiers = {{"c1", 2}};
  cart.bundles = {CartBundle{.id = "b1",
                             .mode = "hustler",
                             .tier = 2,
                             .price = 899,
                             .savings = 299,
                             .courses = {course("c3", 549), course("c4", 649)}},
                  CartBundle{.id = "b2", .mode = "topper", .tier = 3, .price = 1199, .courses = {course("c5", 1)}}};
  cart.mudrasAvailable = 240;
  cart.mudrasApplied = 240;
  cart.mudraDiscount = 24;
  cart.couponCode = "SESSIONAL10";
  cart.couponPercent = 10;
  cart.couponAmount = 340;
  return cart;
}

}  // namespace

class TestCartPage : public QObject {
  Q_OBJECT

 private slots:
  // The language is global. Setting it before each test also covers a failed comparison that
  // leaves showsTheCart before it switches back.
  void init() { AppStrings::use("en"); }

  void showsTheCart() {
    Rig rig;
    rig.repo->cartAnswer = Ok{fullCart()};
    // Must be set before the page is made, because making it starts the read.
    rig.repo->held = true;
    auto page = rig.page();
    // The first visit shows the spinner until the answer.
    QCOMPARE(page->look(), CartPage::Loading);
    QCOMPARE(rig.repo->calls, QStringList{"get"});
    rig.repo->releaseAll();
    QTRY_COMPARE(page->look(), CartPage::Content);

    QCOMPARE(page->courses().size(), 2);
    const QVariantMap first = page->courses()[0].toMap();
    QCOMPARE(first["id"].toString(), QString("c1"));
    QCOMPARE(first["hustler"].toBool(), true);
    QCOMPARE(first["course"].toMap()["title"].toString(), QString("Title c1"));
    // No tier is held for c2, so it is not marked.
    QCOMPARE(page->courses()[1].toMap()["hustler"].toBool(), false);

    const QVariantMap bundle = page->bundles()[0].toMap();
    QCOMPARE(bundle["title"].toString(), QString("Last-min Hustler bundle \u00B7 2 subjects"));
    QCOMPARE(bundle["price"].toString(), QString("\u20B9899"));
    QCOMPARE(bundle["courseTitles"].toStringList(), (QStringList{"Title c3", "Title c4"}));
    QCOMPARE(bundle["savings"].toString(), QString("You save \u20B9299"));
    // The word stays plural for a single course.
    QCOMPARE(page->bundles()[1].toMap()["title"].toString(), QString("Topper bundle \u00B7 1 subjects"));
    // Without savings the text is empty, so the screen gets no "You save" line for a zero.
    QCOMPARE(page->bundles()[1].toMap()["savings"].toString(), QString());

    QCOMPARE(page->mudrasLabel(), QString("(240 mudras applied)"));
    QCOMPARE(page->mudraAmount(), QString("-\u20B924"));
    QCOMPARE(page->couponCode(), QString("SESSIONAL10"));
    QCOMPARE(page->couponLabel(), QString("(10% discount applied)"));
    QCOMPARE(page->couponAmount(), QString("-\u20B9340"));
    // 3396 - 24 - 340 = 3032, written without a thousands separator.
    QCOMPARE(page->total(), QString("\u20B9" + QString::number(549 + 749 + 899 + 1199 - 24 - 340)));

    // The texts follow a language switch.
    AppStrings::use("hi");
    // The page was made in English, so this text must be looked up at each read and not stored.
    QCOMPARE(page->mudrasLabel(), QString("(240 मुद्राएं लागू की गईं)"));
    AppStrings::use("en");
  }

  // A second visit shows the cart held so far while it is read again.
  void aRevisitKeepsTheCartOnScreen() {
    Rig rig;
    rig.repo->cartAnswer = Ok{fullCart()};
    // The first page loads the cart and is destroyed at once, while the state holder keeps what it
    // read. The answers are held only after that, so the second read stays open during the checks.
    rig.page().reset();
    rig.repo->held = true;
    auto page = rig.page();
    QCOMPARE(page->look(), CartPage::Content);
    QCOMPARE(rig.repo->calls, (QStringList{"get", "get"}));
    rig.repo->releaseAll();
  }

  // Drives each callback in turn on one page, so the later checks look only at the last repository
  // call.
  void callbacksLeadWhereTheyShould() {
    Rig rig;
    rig.repo->cartAnswer = Ok{fullCart()};
    auto page = rig.page();
    page->onNotifications();
    page->onProfile();
    page->onPay();
    page->onBundleOffer();
    page->onBrowse();
    // Browsing is missing from this list because it goes to Home instead of being pushed on top of
    // the cart.
    QCOMPARE(rig.pages.pushed, (QStringList{"/notifications", "/profile", "/cart/payment", "/bundle"}));
    QCOMPARE(rig.pages.gone, QStringList{"/home"});

    page->onOpenCoupon();
    QCOMPARE(page->coupon(), CartPage::Idle);
    // The spaces are kept on purpose: the brackets in the recorded call show that the page passes
    // the text on untrimmed.
    page->setCouponText(" save10 ");
    page->onApplyCoupon(page->couponText());
    test::drainEvents();
    QCOMPARE(rig.repo->calls.last(), QString("coupon [ save10 ]"));
    page->onRemoveCoupon();
    test::drainEvents();
    QCOMPARE(rig.repo->calls.last(), QString("remove coupon"));
    page->onRetry();
    test::drainEvents();
    QCOMPARE(rig.repo->calls.last(), QString("get"));
    page->onOpenCoupon();
    page->onCloseCoupon();
    QCOMPARE(page->coupon(), CartPage::Hidden);
    // The typed code stays for the page's life, whatever the sheet does.
    QCOMPARE(page->couponText(), QString(" save10 "));
  }

  void removingABundle() {
    Rig rig;
    rig.repo->cartAnswer = Ok{fullCart()};
    auto page = rig.page();
    // Taken after the first load, so the test counts only the reads that follow a removal.
    const int reads = int(rig.repo->calls.count("get"));
    page->onRemoveBundle("b1");
    // Waits for the new read, which comes after the removal. The two checks below can then look at
    // once.
    QTRY_COMPARE(int(rig.repo->calls.count("get")), reads + 1);
    QCOMPARE(rig.bundles->removed, QStringList{"b1"});
    QVERIFY(rig.pages.snacks.isEmpty());

    // A refusal is told, and the cart is not read again.
    rig.bundles->fail = true;
    page->onRemoveBundle("b9");
    // What must not happen cannot be waited for, so the events are drained before the read count
    // is compared.
    test::drainEvents();
    QCOMPARE(rig.pages.snacks, QStringList{"This bundle isn\u2019t in your cart."});
    QCOMPARE(int(rig.repo->calls.count("get")), reads + 1);
  }

  void withoutThePackagesServiceNoBundleActions() {
    Rig rig;
    // The rig still has its fake remover, but the page is not given it. The empty lists below show
    // that both callbacks do nothing instead of using a null pointer.
    auto page = rig.page(false);
    QVERIFY(!page->bundleActions());
    page->onBundleOffer();
    page->onRemoveBundle("b1");
    test::drainEvents();
    QVERIFY(rig.pages.pushed.isEmpty());
    QVERIFY(rig.bundles->removed.isEmpty());
  }

  void removingACourse() {
    Rig rig;
    rig.repo->cartAnswer = Ok{fullCart()};
    auto page = rig.page();
    // Swapped in after the page has loaded, so only the removal fails. The "Exception: " prefix
    // must be gone from the snack bar's text.
    rig.repo->cartAnswer = Err{ServerFailure("Exception: This course isn\u2019t in your cart.")};
    page->onRemoveCourse("c1");
    QTRY_COMPARE(rig.pages.snacks, QStringList{"This course isn\u2019t in your cart."});
    QCOMPARE(rig.repo->calls.last(), QString("remove c1"));
    // A failed removal leaves the cart on screen and does not turn the page into an error.
    QCOMPARE(page->look(), CartPage::Content);

    // No snack bar once the page has gone.
    rig.repo->held = true;
    // The page is destroyed while this call is still waiting, and the failure set above then
    // arrives. The count stays at the one snack bar from c1.
    page->onRemoveCourse("c2");
    page.reset();
    rig.repo->releaseAll();
    QCOMPARE(rig.pages.snacks.size(), 1);
  }
};

QTEST_GUILESS_MAIN(TestCartPage)

}  // namespace tst_cart_page

#include "tst_cart_page.moc"
