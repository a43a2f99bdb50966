// The devserver's cart, read and changed through the app's own cart data layer: the demo cart
// reads with the app's readers, courses go in at a tier and come out, coupons are accepted or
// refused with the server's reasons, the mudras and the coupon make the total, and bundles come
// and go. Each test works with students of its own.
#include "app/core/network/api_client.h"
#include "app/features/cart/data/cart_repository_impl.h"
#include "app/features/cart/data/remote_cart_data_source.h"
#include "app/features/packages/data/packages_api.h"
#include "tests/fakes/devserver_process.h"
#include "tests/fakes/settle.h"
#include "tests/fakes/test_support.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <QtTest>

#include <memory>

using namespace velmora;
using namespace velmora::test;

namespace {

struct CartStudent {
  std::shared_ptr<ApiClient> api;
  CartRepositoryImpl cart;

  explicit CartStudent(std::shared_ptr<ApiClient> client)
      : api(client), cart(std::make_shared<RemoteCartDataSource>(client)) {}

  // The cart of a call that must succeed; an empty one (and a warning) otherwise.
  CartSummary value(QCoro::Task<Result<CartSummary>> task) {
    auto s = settle(std::move(task));
    if (!s.done || s.value->isErr()) {
      qWarning() << "call failed:" << (s.done ? s.value->failure().message() : QString("still running"));
      return CartSummary{.mudrasAvailable = -1};
    }
    return s.value->value();
  }
  static QString message(QCoro::Task<Result<CartSummary>> task) {
    auto s = settle(std::move(task));
    if (!s.done) return "still running";
    return s.value->isErr() ? s.value->failure().message() : QString("ok");
  }
};

Course course(const char* id) { return Course({.id = id, .code = "", .title = "", .category = "", .description = ""}); }

QStringList idsOf(const QList<Course>& courses) {
  QStringList out;
  for (const Course& c : courses) out << c.id();
  return out;
}

}  // namespace

class TestDevServerCart : public QObject {
  Q_OBJECT

  DevServerProcess server_;
  int students_ = 0;

  // A new student owning ds-101, with `mudras` and, when given, a cart document of their own.
  std::unique_ptr<CartStudent> newStudent(int mudras, const QString& cart = {}) {
    const int n = ++students_;
    const QString email = QString("cart%1@velmora.test").arg(n);
    const QByteArray seed =
        QString(R"({"email":"%1","name":"Cart %2","roll_no":"C%2","username":"c_%2","purchased":["ds-101"],)"
                R"("profile":{"mudras":%3}%4})")
            .arg(email)
            .arg(n)
            .arg(mudras)
            .arg(cart.isEmpty() ? QString() : ",\"documents\":{\"cart\":" + cart + "}")
            .toUtf8();
    if (httpCall("POST", server_.apiOrigin() + "/_dev/students", seed).status != 201) return nullptr;
    const QByteArray token = emulatorToken(QString("uid-cart-%1").arg(n), email);
    const QByteArray device = QString("device-cart-%1").arg(n).toUtf8();
    const auto session = httpCall("POST", server_.apiOrigin() + "/auth/session", R"({"device_id":")" + device + R"("})",
                                  {{"Authorization", "Bearer " + token}});
    if (session.json().object().value("outcome").toString() != "signed_in") return nullptr;
    auto api = std::make_shared<ApiClient>(ApiClient::Options{
        .baseUrl = server_.apiOrigin(),
        .tokenProvider = [token]() -> QCoro::Task<std::optional<QString>> { co_return QString::fromLatin1(token); },
        .deviceId = [device]() -> QCoro::Task<QString> { co_return QString::fromLatin1(device); },
    });
    return std::make_unique<CartStudent>(api);
  }

 private slots:
  void initTestCase() { QVERIFY2(server_.start(), qPrintable(server_.error())); }

  // The demo's cart as a new demo-like student sees it: a "hustler" course and a bundle.
  void theDemoCartReads() {
    QFile demo(sourceDir() + "/devserver/data/demo_student.json");
    QVERIFY(demo.open(QIODevice::ReadOnly));
    const QByteArray cart = QJsonDocument(QJsonDocument::fromJson(demo.readAll()).object().value("cart").toObject())
                                .toJson(QJsonDocument::Compact);
    auto s = newStudent(240, QString::fromUtf8(cart));
    QVERIFY(s);
    const CartSummary c = s->value(s->cart.getCart());
    QCOMPARE(idsOf(c.courses), QStringList{"dbms-202"});
    QCOMPARE(c.tiers, (QMap<QString, qint64>{{"dbms-202", 2}}));
    QCOMPARE(c.bundles.size(), 1);
    QCOMPARE(idsOf(c.bundles[0].courses), (QStringList{"os-204", "cloud-314"}));
    QCOMPARE(c.bundles[0].savings, 299);
    QCOMPARE(c.subtotal(), 549 + 899);
    // All 240 mudras go in (₹24 is under a tenth of the subtotal).
    QCOMPARE(c.mudrasApplied, 240);
    QCOMPARE(c.mudraMoney(), 24);
    QCOMPARE(c.total(), 549 + 899 - 24);
  }

  void coursesGoInAtATierAndComeOut() {
    auto s = newStudent(0);
    QVERIFY(s);
    QVERIFY(s->value(s->cart.getCart()).isEmpty());
    CartSummary c = s->value(s->cart.addToCart(course("dbms-202")));
    QCOMPARE(c.tiers, (QMap<QString, qint64>{{"dbms-202", 2}}));
    QCOMPARE(c.courses[0].price(), 549);
    // Again at the Topper tier: the same item, the Topper price, no longer "hustler".
    c = s->value(s->cart.addToCart(course("dbms-202"), 3));
    QCOMPARE(c.courses.size(), 1);
    QCOMPARE(c.courses[0].price(), 749);
    QVERIFY(c.tiers.isEmpty());

    QCOMPARE(CartStudent::message(s->cart.addToCart(course("ds-101"))), QString("You already own this course."));
    QCOMPARE(CartStudent::message(s->cart.addToCart(course("nope"))), QString("This course doesn\u2019t exist."));
    QCOMPARE(CartStudent::message(s->cart.addToCart(course("os-204"), 1)),
             QString("Choose the Last-min Hustler or the Topper package."));
    QCOMPARE(CartStudent::message(s->cart.removeItem("os-204")), QString("This course isn\u2019t in your cart."));
    QVERIFY(s->value(s->cart.removeItem("dbms-202")).isEmpty());
  }

  void couponsAndMudrasMakeTheTotal() {
    auto s = newStudent(1000);
    QVERIFY(s);
    QCOMPARE(CartStudent::message(s->cart.applyCoupon("SESSIONAL10")),
             QString("Add a course before applying a coupon."));
    CartSummary c = s->value(s->cart.addToCart(course("ml-310")));  // ₹699
    // At most a tenth of the subtotal in mudras: ₹69 of the ₹100 held.
    QCOMPARE(c.mudrasApplied, 690);
    QCOMPARE(c.mudraMoney(), 69);

    QCOMPARE(CartStudent::message(s->cart.applyCoupon("NOPE")), QString("This coupon code isn\u2019t valid."));
    QCOMPARE(CartStudent::message(s->cart.applyCoupon("EARLYBIRD")), QString("This coupon has expired."));
    QCOMPARE(CartStudent::message(s->cart.applyCoupon("BIGCART15")),
             QString("This coupon needs a cart of \u20B91500 or more."));
    // The code goes out as typed; the server matches it without case and blanks.
    c = s->value(s->cart.applyCoupon("  sessional10 "));
    QCOMPARE(c.couponCode, std::optional<QString>("SESSIONAL10"));
    QCOMPARE(c.couponPercent, 10);
    QCOMPARE(c.couponDiscount(), 70);
    QCOMPARE(c.total(), 699 - 69 - 70);

    c = s->value(s->cart.applyCoupon("WELCOME50"));
    QCOMPARE(c.couponPercent, 0);
    QCOMPARE(c.couponDiscount(), 50);
    c = s->value(s->cart.removeCoupon());
    QCOMPARE(c.couponCode, std::nullopt);
    QCOMPARE(c.couponDiscount(), 0);

    // Emptying the cart drops its coupon.
    s->value(s->cart.applyCoupon("SESSIONAL10"));
    s->value(s->cart.removeItem("ml-310"));
    QCOMPARE(s->value(s->cart.addToCart(course("ml-310"))).couponCode, std::nullopt);
  }

  void bundlesComeAndGo() {
    auto s = newStudent(0, R"({"items":[{"course_id":"os-204","tier":2}]})");
    QVERIFY(s);
    // Bundles go in through the packages service; here through its route by hand.
    const CartSummary before = s->value(s->cart.getCart());
    QCOMPARE(before.courses.size(), 1);

    auto post =
        s->api->post("/cart/bundle", {.body = Json::parse(R"({"mode":"topper","course_ids":["os-204","ml-310"]})")});
    QVERIFY(!settle(std::move(post)).error);
    CartSummary c = s->value(s->cart.getCart());
    QVERIFY(c.courses.isEmpty());  // the bundled course left the cart as a single item
    QCOMPARE(c.bundles.size(), 1);
    QCOMPARE(c.bundles[0].mode, QString("topper"));
    QCOMPARE(c.bundles[0].price, 1199);
    QCOMPARE(c.bundles[0].singleTotal, 749 + 899);
    QCOMPARE(c.bundles[0].savings, 749 + 899 - 1199);
    QCOMPARE(CartStudent::message(s->cart.addToCart(course("ml-310"))),
             QString("This course is already in a bundle in your cart."));

    PackagesApi bundles(s->api);
    QVERIFY(!settle(bundles.removeBundle(c.bundles[0].id)).error);
    QVERIFY(s->value(s->cart.getCart()).isEmpty());
    QVERIFY(settle(bundles.removeBundle(c.bundles[0].id)).error);
  }
};

QTEST_GUILESS_MAIN(TestDevServerCart)
#include "tst_devserver_cart.moc"
