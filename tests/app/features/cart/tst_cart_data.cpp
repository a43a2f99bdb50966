// The cart's data layer: every call on the wire through its use case (method, path with ids as one
// encoded segment, body or none, the student's headers); the readers' answers and failures as
// tables; the money the cart derives; and what reaches the student when a call fails.
#include "app/core/error/exceptions.h"
#include "app/features/cart/data/cart_repository_impl.h"
#include "app/features/cart/data/models/cart_json.h"
#include "app/features/cart/data/remote_cart_data_source.h"
#include "app/features/cart/domain/cart_use_cases.h"
#include "app/features/packages/data/packages_api.h"
#include "tests/app/features/data_rig.h"
#include "tests/fakes/settle.h"

#include <QtTest>

#include <functional>
#include <optional>

// QtTest keeps table cells as QVariants, so a column of this type needs the declaration. It stands
// at global scope, ahead of the test namespace, because the macro specialises a template of Qt's
// own.
Q_DECLARE_METATYPE(std::optional<qint64>)

using namespace velmora;
using test::FakeHttpServer;
using Response = FakeHttpServer::Response;

namespace tst_cart_data {

namespace {

// JSON written with single quotes (moc misreads raw strings).
Json jsonOf(const char* text) { return Json::parse(QByteArray(text).replace('\'', '"').toStdString()); }
// Gives the bytes unparsed, where jsonOf gives a value. A body compared with it must match to the
// byte, including member order and the absence of spaces. Neither helper can carry an apostrophe
// inside a text, since each one becomes a double quote.
QByteArray q(const char* text) { return QByteArray(text).replace('\'', '"'); }

// The category is the wire's key here, while course() below holds the display text. The id and
// price are set after parsing, so an id may hold characters that jsonOf would change.
Json courseJson(const char* id, int price) {
  Json c = jsonOf("{'code': 'CS101', 'title': 'Data Structures', 'category': 'program-core', 'description': 'Lists.'}");
  c["id"] = id;
  c["price"] = price;
  return c;
}

// The domain object handed to the use cases. The request tests care only about its id, and the
// money table only about its price.
Course course(const char* id, qint64 price) {
  return Course({.id = id,
                 .code = "CS101",
                 .title = "Data Structures",
                 .category = "Program core",
                 .description = "Lists.",
                 .price = price});
}

// A cart answer with one course, to be changed member by member.
Json cartAnswer() {
  // Leaves out the bundles and the coupon with its discount, and readsTheCart relies on that to
  // see their fallbacks. Adding one of them here would change what that test proves.
  Json cart = Json::object();
  cart["items"] = Json::array({courseJson("c1", 499)});
  cart["mudras_available"] = 240;
  cart["mudras_applied"] = 0;
  cart["mudra_discount"] = 0;
  return cart;
}

// The offset matters: 10:00 at +05:30 is 04:30 UTC, the instant readsOrdersAndPayments expects.
// There is no "vpa" member, so the plain answer also covers its absence.
Json paymentAnswer() {
  Json p = jsonOf(
      "{'id': 'pay-1', 'date': '2026-12-01T10:00:00+05:30', 'status': 'successful', 'method': 'upi',"
      " 'subtotal': 499, 'tax': 90}");
  // The same course reader input as in the cart, since a payment lists its courses in the same
  // form.
  p["courses"] = Json::array({courseJson("c1", 499)});
  return p;
}

// Wires the real data source and repository to the rig's api, so only the server is fake. The
// members initialise in order, so source must stay declared before repository, which takes it. The
// base is built first, which makes api ready for both.
struct CartRig : test::DataRig {
  std::shared_ptr<RemoteCartDataSource> source = std::make_shared<RemoteCartDataSource>(api);
  std::shared_ptr<CartRepositoryImpl> repository = std::make_shared<CartRepositoryImpl>(source);

  // Signing in before any call gives the requests the bearer token that requestsOnTheWire looks
  // for.
  CartRig() { signIn(); }

  // Drives the coroutine until it settles. A call that never finishes comes back as a failure with
  // its own text, so the test fails on a readable message instead of dereferencing an empty value.
  template <class T>
  Result<T> run(QCoro::Task<Result<T>> task) {
    auto s = test::settle(std::move(task));
    if (!s.done) return Err{ServerFailure("still running")};
    return *s.value;
  }
  // Folds success and failure into one text, so a single QCOMPARE covers both and prints the real
  // failure message when "ok" was expected.
  template <class T>
  static QString messageOf(const Result<T>& r) {
    return r.isErr() ? r.failure().message() : QStringLiteral("ok");
  }
};

}  // namespace

// QtTest pairs each slot with the one of the same name ending in _data and runs it once per row. A
// test that talks to the server builds its own CartRig, so answers and recorded requests do not
// carry over between rows.
class TestCartData : public QObject {
  Q_OBJECT

 private slots:
  // The targets are the raw encoded form. The id "c 1/2" must arrive as c%201%2F2: with a bare
  // slash it would be two segments and name another resource.
  void requestsOnTheWire_data() {
    QTest::addColumn<QString>("call");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("body");  // empty for none

    QTest::newRow("cart") << "cart" << QByteArray("GET") << QByteArray("/cart") << QByteArray();
    // Neither this row nor tier 2 sends a body, so both put the same request on the wire.
    QTest::newRow("add, default tier") << "add" << QByteArray("PUT") << QByteArray("/cart/items/c%201%2F2")
                                       << QByteArray();
    QTest::newRow("add at tier 2") << "add2" << QByteArray("PUT") << QByteArray("/cart/items/c%201%2F2")
                                   << QByteArray();
    // Tier 3 is the row where the tier has to be named, and it goes as a JSON number, not as text.
    QTest::newRow("add at tier 3") << "add3" << QByteArray("PUT") << QByteArray("/cart/items/c%201%2F2")
                                   << q("{'tier':3}");
    QTest::newRow("remove") << "remove" << QByteArray("DELETE") << QByteArray("/cart/items/c%201%2F2") << QByteArray();
    // The spaces around the code must reach the server unchanged. Trimming anywhere between the
    // use case and the wire would fail this row.
    QTest::newRow("coupon, untrimmed") << "coupon" << QByteArray("PUT") << QByteArray("/cart/coupon")
                                       << q("{'code':'  save10 '}");
    QTest::newRow("remove coupon") << "uncoupon" << QByteArray("DELETE") << QByteArray("/cart/coupon") << QByteArray();
    QTest::newRow("order") << "order" << QByteArray("POST") << QByteArray("/payments") << QByteArray();
    // Both gateway values are absent, yet the body is an empty object and not missing. The two
    // rows below show that an absent value is left out instead of being sent as null.
    QTest::newRow("verify, nothing from the gateway")
        << "verify" << QByteArray("POST") << QByteArray("/payments/p%2F1/verify") << QByteArray("{}");
    QTest::newRow("verify, signature only") << "verify-sig" << QByteArray("POST")
                                            << QByteArray("/payments/p%2F1/verify") << q("{'razorpay_signature':'s'}");
    QTest::newRow("verify, both") << "verify-both" << QByteArray("POST") << QByteArray("/payments/p%2F1/verify")
                                  << q("{'razorpay_payment_id':'pay_9','razorpay_signature':'s'}");
    QTest::newRow("history") << "history" << QByteArray("GET") << QByteArray("/payments") << QByteArray();
    // Unencoded, the question mark in "b?1#" would start a query and the hash a fragment, and the
    // server would see the id "b" alone.
    QTest::newRow("remove bundle") << "bundle" << QByteArray("DELETE") << QByteArray("/cart/bundle/b%3F1%23")
                                   << QByteArray();
  }
  void requestsOnTheWire() {
    QFETCH(QString, call);
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, body);

    CartRig rig;
    FakeHttpServer& s = rig.server;
    // Every cart path answers all three methods, so a use case that sends the wrong one still
    // succeeds and is caught by the method comparison, which names both. The paths are registered
    // decoded, while the recorded targets stay encoded.
    for (const char* m : {"GET", "PUT", "DELETE"}) {
      s.on(m, "/cart", Response::json(cartAnswer()));
      s.on(m, "/cart/items/c 1/2", Response::json(cartAnswer()));
      s.on(m, "/cart/coupon", Response::json(cartAnswer()));
    }
    // The order answer carries just these two members, so the gateway's order and key ids may be
    // absent without failing the call.
    s.on("POST", "/payments", Response::json(jsonOf("{'payment_id': 'p/1', 'amount': 499}")));
    s.on("GET", "/payments", Response::json(Json::array()));
    s.on("POST", "/payments/p/1/verify", Response::json(paymentAnswer()));
    s.on("DELETE", "/cart/bundle/b?1#", Response::json(Json::object()));

    auto repo = rig.repository;
    // Generic because the use cases return tasks of different result types. The task is moved on,
    // as run takes it by value.
    auto message = [&rig](auto task) { return CartRig::messageOf(rig.run(std::move(task))); };
    // A space and a slash in the id exercise the encoding in each path that carries it.
    const Course c = course("c 1/2", 499);
    PackagesApi bundles(rig.api);
    // The calls are stored as functions so that only the row's own one runs. Building the tasks
    // here directly could send more than the single request checked below.
    const std::map<QString, std::function<QString()>> calls = {
        {"cart", [&] { return message(GetCart(repo).call()); }},
        {"add", [&] { return message(AddToCart(repo).call(c)); }},
        {"add2", [&] { return message(AddToCartAtTier(repo).call({.course = c, .tier = 2})); }},
        {"add3", [&] { return message(AddToCartAtTier(repo).call({.course = c, .tier = 3})); }},
        {"remove", [&] { return message(RemoveCartItem(repo).call("c 1/2")); }},
        {"coupon", [&] { return message(ApplyCoupon(repo).call("  save10 ")); }},
        {"uncoupon", [&] { return message(RemoveCoupon(repo).call()); }},
        {"order", [&] { return message(CreateOrder(repo).call()); }},
        {"verify", [&] { return message(VerifyPayment(repo).call({.paymentId = "p/1"})); }},
        {"verify-sig", [&] { return message(VerifyPayment(repo).call({.paymentId = "p/1", .signature = "s"})); }},
        {"verify-both",
         [&] {
           return message(
               VerifyPayment(repo).call({.paymentId = "p/1", .razorpayPaymentId = "pay_9", .signature = "s"}));
         }},
        {"history", [&] { return message(GetPaymentHistory(repo).call()); }},
        {"bundle",
         [&] {
           // This api call returns a bare task and not a Result, so a failure shows up as the
           // settled task's error. It is mapped to the same "ok" as the others to keep one
           // comparison for all rows.
           auto removal = test::settle(bundles.removeBundle("b?1#"));
           return removal.done && !removal.error ? QStringLiteral("ok") : QStringLiteral("failed");
         }},
    };
    // Compared before the request, so a failed call shows its message first. A row whose name is
    // not in the map makes at() throw.
    QCOMPARE(calls.at(call)(), QString("ok"));

    // Exactly one request means no retry and no extra read of the cart after a change. It also
    // relies on signIn leaving nothing in the list.
    QCOMPARE(s.requests().size(), 1);
    const auto request = s.lastRequest();
    QCOMPARE(request.method, method);
    QCOMPARE(request.target, target);
    QCOMPARE(request.header("authorization"), QByteArray("Bearer id-token-1"));
    // Both headers are checked on every row, so a call that bypasses the shared client's headers
    // cannot slip in.
    QCOMPARE(request.header("x-device-id"), test::DataRig::deviceId.toUtf8());
    // An empty cell means no body at all, which differs from "{}". The first branch prints the
    // unexpected body on failure.
    if (body.isEmpty())
      QVERIFY2(request.body.isEmpty(), request.body.constData());
    else
      QCOMPARE(request.body, body);
  }

  // The cart reader: what each member becomes, and the fallbacks of the optional ones.
  void readsTheCart() {
    // Without bundles and coupon: no coupon, and its discount is the server's 0.
    CartSummary plain = cartSummaryFromJson(cartAnswer());
    // Counts and fallbacks of an answer that holds only the required members.
    QCOMPARE(plain.courses.size(), 1);
    QVERIFY(plain.bundles.isEmpty());
    QCOMPARE(plain.couponCode, std::nullopt);
    QCOMPARE(plain.couponPercent, 0);
    // The amount is a set 0 and not an unset optional. That difference decides couponDiscount(),
    // which falls back to the percent only when the amount is unset, as the money table shows.
    QCOMPARE(plain.couponAmount, std::optional<qint64>(0));
    QCOMPARE(plain.couponDiscount(), 0);
    QCOMPARE(plain.mudrasAvailable, 240);

    // A percent without a discount: the server's figure (absent, so 0) wins over the percent.
    Json percentOnly = cartAnswer();
    // Ten percent of 499 would be 50 after rounding, so the 0 expected below proves that the
    // percent is not used.
    percentOnly["coupon"] = jsonOf("{'code': 'SAVE10', 'percent': 10}");
    const CartSummary withPercent = cartSummaryFromJson(percentOnly);
    QCOMPARE(withPercent.couponCode, std::optional<QString>("SAVE10"));
    QCOMPARE(withPercent.couponPercent, 10);
    QCOMPARE(withPercent.couponDiscount(), 0);

    // Tiers: only "hustler" items, a later item with the same id winning; rounded numbers.
    Json tiers = cartAnswer();
    // The id "a" comes twice, first at tier 3 and then at 1.5. The second replaces the first and
    // rounds to 2, which is the only entry expected in the map.
    Json a = courseJson("a", 100), b = courseJson("b", 200), again = courseJson("a", 100);
    a["package"] = "hustler";
    a["tier"] = 3;
    // Another package gives no tier entry, and the missing tier is no error for it.
    b["package"] = "topper";
    again["package"] = "hustler";
    again["tier"] = 1.5;
    tiers["items"] = Json::array({a, b, again});
    // Halves round away from zero, so -2.5 becomes -3, where rounding upwards would give -2.
    tiers["mudras_applied"] = -2.5;
    const CartSummary withTiers = cartSummaryFromJson(tiers);
    // A repeated id is not merged in the course list: all three items stay, although the tier map
    // has one entry.
    QCOMPARE(withTiers.courses.size(), 3);
    QCOMPARE(withTiers.tiers, (QMap<QString, qint64>{{"a", 2}}));
    QCOMPARE(withTiers.mudrasApplied, -3);

    // Bundles: ids and modes in their text form, missing numbers 0, missing courses none.
    Json bundled = cartAnswer();
    // With no courses left, the isEmpty() check at the end depends on the bundles alone.
    bundled["items"] = Json::array();
    // The first bundle has a numeric id, a null total and no mode, savings or courses. The second
    // is nearly complete, so the fallbacks and the values read are both seen in one list.
    bundled["bundles"] = jsonOf(
        "[{'id': 7, 'tier': 2, 'price': 899.5, 'single_total': null},"
        " {'id': 'b2', 'mode': 'hustler', 'tier': 3, 'price': 1, 'savings': 40,"
        "  'courses': [{'id': 'c', 'code': 'C', 'title': 'T', 'category': 'x',"
        "  'description': 'D', 'price': 5}]}]");
    const CartSummary withBundles = cartSummaryFromJson(bundled);
    QVERIFY(withBundles.courses.isEmpty());
    QCOMPARE(withBundles.bundles.size(), 2);
    QCOMPARE(withBundles.bundles[0].id, QString("7"));
    // A missing mode becomes the text "null" and not an empty string, so code that tests for an
    // empty mode would not catch it.
    QCOMPARE(withBundles.bundles[0].mode, QString("null"));
    // 899.5 rounds up to 900.
    QCOMPARE(withBundles.bundles[0].price, 900);
    QCOMPARE(withBundles.bundles[0].singleTotal, 0);
    QVERIFY(withBundles.bundles[0].courses.isEmpty());
    QCOMPARE(withBundles.bundles[1].savings, 40);
    QCOMPARE(withBundles.bundles[1].courses.size(), 1);
    // A cart that holds only bundles still counts as filled.
    QVERIFY(!withBundles.isEmpty());
  }

  // Each row spoils one thing in a valid cart. An empty member replaces the whole answer, and an
  // empty value erases the member, which is how "got nothing" is told apart from "got null".
  void refusesBadCarts_data() {
    QTest::addColumn<QByteArray>("member");  // the member changed, or "" for the whole answer
    QTest::addColumn<QByteArray>("value");   // its new JSON text, or "" to remove it
    QTest::addColumn<QString>("message");
    QTest::newRow("not an object") << QByteArray() << q("[]") << "Expected an object for \"cart\", got a list";
    QTest::newRow("no items") << QByteArray("items") << QByteArray() << "Expected a list for \"items\", got nothing";
    QTest::newRow("items null") << QByteArray("items") << q("null") << "Expected a list for \"items\", got null";
    // An error in a list element names the list, not the element's position.
    QTest::newRow("an item not an object")
        << QByteArray("items") << q("[1]") << "Expected an object for \"items\", got a number";
    // The tier is required once the package is "hustler". The course is otherwise complete, so
    // nothing else can fail first.
    QTest::newRow("hustler without tier") << QByteArray("items")
                                          << q("[{'id': 'c', 'code': 'C', 'title': 'T', 'category': 'x',"
                                               " 'description': 'D', 'price': 5, 'package': 'hustler'}]")
                                          << "Expected a number for \"tier\", got nothing";
    // The bundle has no id or mode either, and still the price is what is refused: absent texts
    // are tolerated, while a number of the wrong type is not, even if its text is numeric.
    QTest::newRow("bundle price as text")
        << QByteArray("bundles") << q("[{'tier': 2, 'price': '899'}]") << "Expected a number for \"price\", got text";
    // The cart's own number is required, unlike the numbers inside a bundle, which fall back to 0.
    QTest::newRow("no mudras available") << QByteArray("mudras_available") << QByteArray()
                                         << "Expected a number for \"mudras_available\", got nothing";
    QTest::newRow("coupon as text") << QByteArray("coupon") << q("'SAVE'")
                                    << "Expected an object for \"coupon\", got text";
    // The code must be text. It is not converted, although a bundle's numeric id is.
    QTest::newRow("coupon code a number")
        << QByteArray("coupon") << q("{'code': 5}") << "Expected text for \"code\", got a number";
    QTest::newRow("no mudra discount") << QByteArray("mudra_discount") << QByteArray()
                                       << "Expected a number for \"mudra_discount\", got nothing";
  }
  void refusesBadCarts() {
    QFETCH(QByteArray, member);
    QFETCH(QByteArray, value);
    QFETCH(QString, message);
    // Starting from the valid answer keeps every other member right, so the message can only come
    // from the one changed.
    Json answer = cartAnswer();
    if (member.isEmpty())
      answer = Json::parse(value.toStdString());
    else if (value.isEmpty())
      answer.erase(member.toStdString());
    else
      answer[member.toStdString()] = Json::parse(value.toStdString());

    CartRig rig;
    // The answer goes through the server and the use case instead of straight to the reader. This
    // proves that the reader's message reaches the result's failure unaltered.
    rig.server.on("GET", "/cart", Response::json(answer));
    QCOMPARE(CartRig::messageOf(rig.run(GetCart(rig.repository).call())), message);
  }

  void readsOrdersAndPayments() {
    // The amount 99.5 rounds to 100, and the null key id reads as unset, the same as if it were
    // absent.
    const PaymentOrder order =
        paymentOrderFromJson(jsonOf("{'payment_id': 'p1', 'amount': 99.5, 'razorpay_order_id':"
                                    " 'order_1', 'razorpay_key_id': null}"));
    QCOMPARE(order, (PaymentOrder{.paymentId = "p1", .amount = 100, .razorpayOrderId = "order_1"}));

    // The baseline for the variations below: a known status, a method and no vpa.
    const PaymentRecord paid = paymentRecordFromJson(paymentAnswer());
    QCOMPARE(paid.status, PaymentStatus::successful);
    QCOMPARE(paid.method, QString("upi"));
    QCOMPARE(paid.vpa, std::nullopt);
    // The offset is honoured, and the time is shown as local time.
    QCOMPARE(paid.date, QDateTime(QDate(2026, 12, 1), QTime(4, 30), Qt::UTC));
    // Needed beside the comparison above, because two QDateTime values are equal when they name
    // the same instant, whatever their time spec.
    QCOMPARE(paid.date.timeSpec(), Qt::LocalTime);

    Json odd = paymentAnswer();
    // A status the reader does not know counts as failed, so it can never be taken for a payment
    // that went through.
    odd["status"] = "refunded";
    odd.erase("method");
    odd["vpa"] = "asha@upi";
    const PaymentRecord other = paymentRecordFromJson(odd);
    QCOMPARE(other.status, PaymentStatus::failed);
    QCOMPARE(other.method, QString("null"));
    QCOMPARE(other.vpa, std::optional<QString>("asha@upi"));
    // The same object is changed step by step, so from here on it is pending and still has no
    // method.
    odd["status"] = "pending";
    QCOMPARE(paymentRecordFromJson(odd).status, PaymentStatus::pending);

    QVERIFY(paymentHistoryFromJson(Json::array()).isEmpty());
    QCOMPARE(paymentHistoryFromJson(Json::array({paymentAnswer(), odd})).size(), 2);
    // An unreadable date throws instead of giving an invalid QDateTime. Only the date is new,
    // since this object was read without error just before.
    odd["date"] = "yesterday";
    QVERIFY_THROWS_EXCEPTION(FormatException, paymentRecordFromJson(odd));
    // The history must be a list: an object throws, even an empty one.
    QVERIFY_THROWS_EXCEPTION(TypeError, paymentHistoryFromJson(Json::object()));
  }

  // The last price always becomes a bundle, so a row with one price has no courses. An unset
  // optional means that the server gave no figure and the cart must derive it.
  void money_data() {
    QTest::addColumn<QList<qint64>>("prices");  // course prices, then one bundle of the last
    QTest::addColumn<qint64>("percent");
    QTest::addColumn<std::optional<qint64>>("couponAmount");
    QTest::addColumn<qint64>("mudrasApplied");
    QTest::addColumn<std::optional<qint64>>("mudraDiscount");
    QTest::addColumn<qint64>("couponDiscount");
    QTest::addColumn<qint64>("mudraMoney");
    QTest::addColumn<qint64>("total");
    const std::optional<qint64> none;
    // 15 percent of 999 is 149.85, which rounds to 150 and leaves 849. The single price is a
    // bundle, so the percent covers bundles too.
    QTest::newRow("percent rounded") << QList<qint64>{999} << qint64(15) << none << qint64(0) << none << qint64(150)
                                     << qint64(0) << qint64(849);
    // 5 percent of 10 is 0.5 and becomes 1. Rounding halves to even would give 0 and a total of
    // 10.
    QTest::newRow("half away from zero") << QList<qint64>{10} << qint64(5) << none << qint64(0) << none << qint64(1)
                                         << qint64(0) << qint64(9);
    // The percent alone would take 150, but the given 20 is used and leaves 979.
    QTest::newRow("server amount wins") << QList<qint64>{999} << qint64(15) << std::optional<qint64>(20) << qint64(0)
                                        << none << qint64(20) << qint64(0) << qint64(979);
    // Ten mudras make one unit of money, so 25 give 2 and the rest is dropped, unlike the percent,
    // which rounds.
    QTest::newRow("mudras, remainder dropped")
        << QList<qint64>{100} << qint64(0) << none << qint64(25) << none << qint64(0) << qint64(2) << qint64(98);
    // The derived value would be 2, and the server's 7 replaces it: 100 - 7 = 93.
    QTest::newRow("server mudra discount wins") << QList<qint64>{100} << qint64(0) << none << qint64(25)
                                                << std::optional<qint64>(7) << qint64(0) << qint64(7) << qint64(93);
    // 100 - 90 - 30 is -20, so the total stops at 0. The two discounts are still reported in full
    // and not cut to fit.
    QTest::newRow("never below 0") << QList<qint64>{100} << qint64(0) << std::optional<qint64>(90) << qint64(0)
                                   << std::optional<qint64>(30) << qint64(90) << qint64(30) << qint64(0);
    // The sum is 2^30 + 5, and the total is held at 2^30.
    QTest::newRow("at most 2^30") << QList<qint64>{qint64(1) << 30, 5} << qint64(0) << none << qint64(0) << none
                                  << qint64(0) << qint64(0) << (qint64(1) << 30);
  }
  // Fills the summary by hand instead of through the reader, which gives a set 0 for a missing
  // coupon discount and so could not produce the unset amount these rows need.
  void money() {
    QFETCH(QList<qint64>, prices);
    QFETCH(qint64, percent);
    QFETCH(std::optional<qint64>, couponAmount);
    QFETCH(qint64, mudrasApplied);
    QFETCH(std::optional<qint64>, mudraDiscount);
    QFETCH(qint64, couponDiscount);
    QFETCH(qint64, mudraMoney);
    QFETCH(qint64, total);
    CartSummary cart;
    // Stops one short of the end, because the last price goes to the bundle below. The list must
    // therefore never be empty.
    for (qsizetype i = 0; i + 1 < prices.size(); ++i) cart.courses << course("c", prices[i]);
    cart.bundles << CartBundle{.id = "b", .price = prices.last()};
    cart.couponPercent = percent;
    cart.couponAmount = couponAmount;
    cart.mudrasApplied = mudrasApplied;
    cart.mudraDiscount = mudraDiscount;
    QCOMPARE(cart.couponDiscount(), couponDiscount);
    QCOMPARE(cart.mudraMoney(), mudraMoney);
    QCOMPARE(cart.total(), total);
  }

  // What the student is shown when a call fails: the server's message or the client's network text.
  void failuresBecomeMessages() {
    CartRig rig;
    // The server's own sentence is what the student sees. Neither the status nor the error code
    // appears in it.
    rig.server.on("PUT", "/cart/coupon", Response::error(404, "invalid_coupon", "This coupon code isn\u2019t valid."));
    QCOMPARE(CartRig::messageOf(rig.run(rig.repository->applyCoupon("NOPE"))),
             QString("This coupon code isn\u2019t valid."));
    // The connection closes without an answer, so there is no server text to show and the client
    // supplies its own.
    rig.server.on("GET", "/cart", Response::withFault(Response::Fault::CloseWithoutAnswer));
    QCOMPARE(CartRig::messageOf(rig.run(rig.repository->getCart())),
             QString("Can\u2019t reach Velmora right now. Check your connection and try again."));
  }

  // An id that cannot be one path segment fails the call before anything is sent.
  void unusableIdsSendNothing() {
    CartRig rig;
    PackagesApi bundles(rig.api);
    // Encoding cannot rescue these ids: dots stay as they are and URL resolution removes such
    // segments, so "/cart/items/.." would mean "/cart". An empty id would leave a path that ends
    // in its slash.
    for (const QString& id : {QString(), QString("."), QString("..")}) {
      const QString expected = QStringLiteral("Something went wrong. Try again.");
      const Course odd({.id = id, .code = "X", .title = "X", .category = "X", .description = "X"});
      QCOMPARE(CartRig::messageOf(rig.run(rig.repository->addToCart(odd, 3))), expected);
      QCOMPARE(CartRig::messageOf(rig.run(rig.repository->removeItem(id))), expected);
      QCOMPARE(CartRig::messageOf(rig.run(rig.repository->verifyPayment(id, std::nullopt, std::nullopt))), expected);
      // The bundle call has no Result to hold a message, so only the presence of an error is
      // checked.
      QVERIFY(test::settle(bundles.removeBundle(id)).error);
    }
    // Checked once after the loop, it covers the four calls for each of the three ids. If one was
    // sent, the paths are printed.
    QVERIFY2(rig.server.requests().isEmpty(), qPrintable(rig.paths().join(", ")));
  }
};

// The main defined here uses a QCoreApplication, which has an event loop for the server and the
// coroutines but needs no display.
QTEST_GUILESS_MAIN(TestCartData)

}  // namespace tst_cart_data

#include "tst_cart_data.moc"
