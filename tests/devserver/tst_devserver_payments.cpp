// The devserver's payments, through the app's own cart data layer and the checkout page's own
// calls: an order for the cart, the checkout page for it, the outcome the page reports (paid,
// paid with a late confirmation, failed) and what verification answers then; a paid order unlocks
// its course, empties the cart and joins the payment history.
#include "app/core/network/api_client.h"
#include "app/features/cart/data/cart_repository_impl.h"
#include "app/features/cart/data/remote_cart_data_source.h"
#include "tests/fakes/devserver_process.h"
#include "tests/fakes/settle.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

using namespace velmora;
using namespace velmora::test;

namespace tst_devserver_payments {

namespace {

// Only the id is set here; the prices the tests check come from the records that verification and
// the history return.
Course course(const char* id) { return Course({.id = id, .code = "", .title = "", .category = "", .description = ""}); }

// One signed-in student. The token and device are kept raw beside the cart because outcome, get
// and state speak plain HTTP, while the cart goes through the app's data layer; both ways must act
// as the same student.
struct Payer {
  QByteArray token;
  QByteArray device;
  QString email;
  std::unique_ptr<CartRepositoryImpl> cart;

  // Waits for the call and unwraps it. A failed or unfinished call logs a warning and gives a
  // default T, so the test runs on and a later comparison fails, with the reason in the log. done
  // is tested before value is looked into.
  template <class T>
  T value(QCoro::Task<Result<T>> task) {
    auto s = settle(std::move(task));
    if (!s.done || s.value->isErr()) {
      qWarning() << "call failed:" << (s.done ? s.value->failure().message() : QString("still running"));
      return T{};
    }
    return s.value->value();
  }
  // Gives the message only for a call that finished with an error. Success and a call still
  // running both give "no failure", so neither can match an expected message.
  template <class T>
  QString failure(QCoro::Task<Result<T>> task) {
    auto s = settle(std::move(task));
    return s.done && s.value->isErr() ? s.value->failure().message() : QString("no failure");
  }
};

}  // namespace

class TestDevServerPayments : public QObject {
  Q_OBJECT

  DevServerProcess server_;
  int students_ = 0;

  // Seeds a student, signs them in and builds their cart over a client of their own. Either
  // refused step gives null, which callers check with QVERIFY; that macro cannot be used here
  // because it returns without a value.
  std::unique_ptr<Payer> newPayer(int mudras = 0) {
    const int n = ++students_;
    auto payer = std::make_unique<Payer>();
    payer->email = QString("payer%1@velmora.test").arg(n);
    // Each arg call fills the lowest marker left, so the order email, number, mudras must stay.
    // The quotes are swapped last, over the values too, so no value may hold an apostrophe. For
    // student 1 with 300 mudras the name becomes "Payer 1" and the profile {"mudras":300}.
    const QByteArray seed =
        QString("{'email':'%1','name':'Payer %2','roll_no':'P%2','username':'p_%2','profile':{'mudras':%3}}")
            .arg(payer->email)
            .arg(n)
            .arg(mudras)
            .replace('\'', '"')
            .toUtf8();
    if (httpCall("POST", server_.apiOrigin() + "/_dev/students", seed).status != 201) return nullptr;
    payer->token = emulatorToken(QString("uid-payer-%1").arg(n), payer->email);
    const QByteArray device = QString("device-payer-%1").arg(n).toUtf8();
    payer->device = device;
    // Signing in ties the account to this device, so later API calls must name the same one.
    const auto session = httpCall("POST", server_.apiOrigin() + "/auth/session", "{\"device_id\":\"" + device + "\"}",
                                  {{"Authorization", "Bearer " + payer->token}});
    if (session.json().object().value("outcome").toString() != "signed_in") return nullptr;
    // The providers capture copies, so they do not depend on the Payer, which is handed to the
    // caller. As coroutines they read their captures from the lambda object, which therefore has
    // to outlive each call.
    const QByteArray token = payer->token;
    auto api = std::make_shared<ApiClient>(ApiClient::Options{
        .baseUrl = server_.apiOrigin(),
        .tokenProvider = [token]() -> QCoro::Task<std::optional<QString>> { co_return QString::fromLatin1(token); },
        .deviceId = [device]() -> QCoro::Task<QString> { co_return QString::fromLatin1(device); },
    });
    payer->cart = std::make_unique<CartRepositoryImpl>(std::make_shared<RemoteCartDataSource>(api));
    return payer;
  }

  // What the checkout page reports, as its own script sends it.
  int outcome(const Payer& payer, const QString& paymentId, const char* outcome, bool withToken = true) {
    // Without the token no header goes out at all, which is how a test gets the 401. The device is
    // not sent either way, unlike in get.
    QList<QPair<QByteArray, QByteArray>> headers;
    if (withToken) headers << qMakePair(QByteArray("Authorization"), "Bearer " + payer.token);
    return httpCall("POST", server_.webOrigin() + "/pay/" + paymentId + "/outcome",
                    QByteArray("{\"outcome\":\"") + outcome + "\"}", headers)
        .status;
  }

  // A body that is not a JSON object reads as an empty object, so a missing number comes out as 0.
  QJsonObject get(const Payer& payer, const QString& path) {
    return httpCall("GET", server_.apiOrigin() + path, {},
                    {{"Authorization", "Bearer " + payer.token}, {"x-device-id", payer.device}})
        .json()
        .object();
  }

  // A receipt adds up: its course lines to the subtotal, subtotal and tax to what was paid.
  static void checkReceipt(const PaymentRecord& r, qint64 paid) {
    // A failed check returns from this helper only; the test that called it goes on to its next
    // line.
    qint64 lines = 0;
    for (const Course& c : r.courses) lines += c.price();
    QCOMPARE(lines, r.subtotal);
    // The tax check below works in hundredths of a rupee to stay in whole numbers. For a subtotal
    // of 1000 the exact tax is 180; 181 is off by 100 and still passes, 182 is off by 200 and
    // fails.
    QCOMPARE(r.subtotal + r.tax, paid);
    // 18 % of the subtotal, give or take the rounding of whole rupees.
    QVERIFY2(qAbs(r.tax * 100 - r.subtotal * 18) <= 100,
             qPrintable(QString("tax %1 on %2").arg(r.tax).arg(r.subtotal)));
  }

  // Reads the devserver's own view of every student and picks this one by email, so a purchase can
  // be checked apart from what the app's data layer reports. An unknown email gives an empty
  // object.
  QJsonObject state(const Payer& payer) {
    const auto all = httpCall("GET", server_.apiOrigin() + "/_dev/state");
    for (const QJsonValue& s : all.json().object().value("students").toArray())
      if (s.toObject().value("email").toString() == payer.email) return s.toObject();
    return {};
  }

 private slots:
  // Started once for the whole class; if this fails, Qt Test runs none of the tests below.
  void initTestCase() { QVERIFY2(server_.start(), qPrintable(server_.error())); }

  void aPaidOrder() {
    auto p = newPayer();
    QVERIFY(p);
    // This has to come before addToCart: an order for an empty cart is refused with a message.
    QCOMPARE(p->failure(p->cart->createOrder()), QString("Your cart is empty."));
    p->value(p->cart->addToCart(course("ml-310")));
    const PaymentOrder order = p->value(p->cart->createOrder());
    QVERIFY(order.paymentId.startsWith("pay_"));
    QCOMPARE(order.amount, 699);
    QVERIFY(order.razorpayOrderId && order.razorpayKeyId);

    // The checkout page for the order, with the buttons a test presses.
    const auto page = httpCall("GET", server_.webOrigin() + "/pay/" + order.paymentId);
    QCOMPARE(page.status, 200);
    for (const char* button : {"payButton", "slowButton", "failButton", "cancelButton"})
      QVERIFY(page.body.contains(QByteArray("id=\"") + button + "\""));
    QCOMPARE(httpCall("GET", server_.webOrigin() + "/pay/pay_unknown").status, 404);

    // Not paid yet: pending.
    QCOMPARE(p->value(p->cart->verifyPayment(order.paymentId, std::nullopt, std::nullopt)).status,
             PaymentStatus::pending);
    // The refused report goes first, so the 200 after it also shows that the 401 left the order
    // open. The verification further down then shows that the late "failed" changed nothing.
    QCOMPARE(outcome(*p, order.paymentId, "paid", false), 401);
    QCOMPARE(outcome(*p, order.paymentId, "paid"), 200);
    QCOMPARE(outcome(*p, order.paymentId, "failed"), 409);  // settled once

    const PaymentRecord paid = p->value(p->cart->verifyPayment(order.paymentId, std::nullopt, std::nullopt));
    QCOMPARE(paid.status, PaymentStatus::successful);
    QCOMPARE(paid.id, order.paymentId);
    QCOMPARE(paid.courses.size(), 1);
    QCOMPARE(paid.courses.first().id(), QString("ml-310"));
    QVERIFY(state(*p).value("purchased").toArray().contains(QJsonValue("ml-310")));
    QVERIFY(p->value(p->cart->getCart()).isEmpty());
    // value(0) gives a default record when the history is empty, so the comparison fails instead
    // of reading past the end.
    QCOMPARE(p->value(p->cart->getPaymentHistory()).value(0).id, order.paymentId);
  }

  // Three courses, a coupon-free cart that takes mudras: the receipt adds up and the mudras the
  // order took are the ledger's last entry, a debit.
  void aReceiptAddsUpAndTheMudrasSpentAreDebited() {
    auto p = newPayer(300);
    QVERIFY(p);
    for (const char* id : {"ds-101", "dbms-202", "ml-310"}) p->value(p->cart->addToCart(course(id)));
    const PaymentOrder order = p->value(p->cart->createOrder());
    QCOMPARE(outcome(*p, order.paymentId, "paid"), 200);
    const PaymentRecord paid = p->value(p->cart->verifyPayment(order.paymentId, std::nullopt, std::nullopt));
    QCOMPARE(paid.courses.size(), 3);
    // The amount comes from the order and the record from verification, so this ties the two
    // answers together.
    checkReceipt(paid, order.amount);
    QVERIFY(paid.tax > 0);
    QCOMPARE(p->value(p->cart->getPaymentHistory()).value(0), paid);

    const int balance = get(*p, "/me").value("mudras").toInt();
    QVERIFY(balance < 300);
    // The seeded 300 mudras make no entry of their own, hence exactly one. If the balance were
    // 250, that entry would have to be a debit of 50.
    const QJsonArray ledger = get(*p, "/me/mudra-history").value("entries").toArray();
    QCOMPARE(ledger.size(), 1);
    const QJsonObject debit = ledger.last().toObject();
    QCOMPARE(debit.value("type").toString(), QString("debit"));
    QCOMPARE(debit.value("amount").toInt(), 300 - balance);
  }

  // The demo student's own documents agree: every receipt adds up, the ledger comes to the
  // balance, and the plan starts today.
  void theDemoStudentAgreesWithItself() {
    // This student comes with the devserver's fixtures, so nothing is seeded; signing in on a
    // device of its own is enough.
    Payer demo;
    demo.email = "demo@velmora.test";
    demo.token = emulatorToken("uid-demo-payments", demo.email);
    demo.device = "device-demo-payments";
    const auto session =
        httpCall("POST", server_.apiOrigin() + "/auth/session", "{\"device_id\":\"" + demo.device + "\"}",
                 {{"Authorization", "Bearer " + demo.token}});
    QCOMPARE(session.json().object().value("outcome").toString(), QString("signed_in"));
    const QByteArray token = demo.token;
    const QByteArray device = demo.device;
    auto api = std::make_shared<ApiClient>(ApiClient::Options{
        .baseUrl = server_.apiOrigin(),
        .tokenProvider = [token]() -> QCoro::Task<std::optional<QString>> { co_return QString::fromLatin1(token); },
        .deviceId = [device]() -> QCoro::Task<QString> { co_return QString::fromLatin1(device); },
    });
    demo.cart = std::make_unique<CartRepositoryImpl>(std::make_shared<RemoteCartDataSource>(api));
    const QList<PaymentRecord> history = demo.value(demo.cart->getPaymentHistory());
    QVERIFY(!history.isEmpty());
    // No order amount is at hand for past payments, so the total is taken from the record itself;
    // what is tested here is the sum of the course lines and the tax rate.
    for (const PaymentRecord& r : history) checkReceipt(r, r.subtotal + r.tax);

    // Debits count as negative and other entries as positive: a credit of 50 and a debit of 20
    // must leave a balance of 30.
    int sum = 0;
    for (const QJsonValue& e : get(demo, "/me/mudra-history").value("entries").toArray())
      sum += (e.toObject().value("type").toString() == "debit" ? -1 : 1) * e.toObject().value("amount").toInt();
    QCOMPARE(sum, get(demo, "/me").value("mudras").toInt());

    const QJsonArray days = get(demo, "/for-you/plan").value("days").toArray();
    QCOMPARE(days.first().toObject().value("date").toString(), QDate::currentDate().toString(Qt::ISODate));
  }

  void aLateConfirmationAndAFailure() {
    auto p = newPayer();
    QVERIFY(p);
    p->value(p->cart->addToCart(course("os-204")));
    PaymentOrder order = p->value(p->cart->createOrder());
    QCOMPARE(outcome(*p, order.paymentId, "paid_later"), 200);
    // The late confirmation shows only through repeated verification: two answers are pending and
    // the third is successful. The list is in call order, so a verification added between the
    // report and this loop would change what it sees.
    QList<PaymentStatus> seen;
    for (int i = 0; i < 3; ++i)
      seen << p->value(p->cart->verifyPayment(order.paymentId, std::nullopt, std::nullopt)).status;
    QCOMPARE(seen, (QList<PaymentStatus>{PaymentStatus::pending, PaymentStatus::pending, PaymentStatus::successful}));

    // The first payment has gone through and emptied the cart, so the second order is for this
    // course alone.
    p->value(p->cart->addToCart(course("dbms-202")));
    order = p->value(p->cart->createOrder());
    QCOMPARE(outcome(*p, order.paymentId, "failed"), 200);
    QCOMPARE(p->value(p->cart->verifyPayment(order.paymentId, std::nullopt, std::nullopt)).status,
             PaymentStatus::failed);
    QVERIFY(!state(*p).value("purchased").toArray().contains(QJsonValue("dbms-202")));
    QCOMPARE(p->failure(p->cart->verifyPayment("pay_nope", std::nullopt, std::nullopt)),
             QString("We couldn\u2019t find this payment."));
  }
};

QTEST_GUILESS_MAIN(TestDevServerPayments)

}  // namespace tst_devserver_payments

#include "tst_devserver_payments.moc"
