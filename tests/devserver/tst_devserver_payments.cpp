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

namespace {

Course course(const char* id) { return Course({.id = id, .code = "", .title = "", .category = "", .description = ""}); }

struct Payer {
  QByteArray token;
  QString email;
  std::unique_ptr<CartRepositoryImpl> cart;

  template <class T>
  T value(QCoro::Task<Result<T>> task) {
    auto s = settle(std::move(task));
    if (!s.done || s.value->isErr()) {
      qWarning() << "call failed:" << (s.done ? s.value->failure().message() : QString("still running"));
      return T{};
    }
    return s.value->value();
  }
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

  std::unique_ptr<Payer> newPayer() {
    const int n = ++students_;
    auto payer = std::make_unique<Payer>();
    payer->email = QString("payer%1@velmora.test").arg(n);
    const QByteArray seed =
        QString("{'email':'%1','name':'Payer %2','roll_no':'P%2','username':'p_%2','profile':{'mudras':0}}")
            .arg(payer->email)
            .arg(n)
            .replace('\'', '"')
            .toUtf8();
    if (httpCall("POST", server_.apiOrigin() + "/_dev/students", seed).status != 201) return nullptr;
    payer->token = emulatorToken(QString("uid-payer-%1").arg(n), payer->email);
    const QByteArray device = QString("device-payer-%1").arg(n).toUtf8();
    const auto session = httpCall("POST", server_.apiOrigin() + "/auth/session", "{\"device_id\":\"" + device + "\"}",
                                  {{"Authorization", "Bearer " + payer->token}});
    if (session.json().object().value("outcome").toString() != "signed_in") return nullptr;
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
    QList<QPair<QByteArray, QByteArray>> headers;
    if (withToken) headers << qMakePair(QByteArray("Authorization"), "Bearer " + payer.token);
    return httpCall("POST", server_.webOrigin() + "/pay/" + paymentId + "/outcome",
                    QByteArray("{\"outcome\":\"") + outcome + "\"}", headers)
        .status;
  }

  QJsonObject state(const Payer& payer) {
    const auto all = httpCall("GET", server_.apiOrigin() + "/_dev/state");
    for (const QJsonValue& s : all.json().object().value("students").toArray())
      if (s.toObject().value("email").toString() == payer.email) return s.toObject();
    return {};
  }

 private slots:
  void initTestCase() { QVERIFY2(server_.start(), qPrintable(server_.error())); }

  void aPaidOrder() {
    auto p = newPayer();
    QVERIFY(p);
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
    QCOMPARE(p->value(p->cart->getPaymentHistory()).value(0).id, order.paymentId);
  }

  void aLateConfirmationAndAFailure() {
    auto p = newPayer();
    QVERIFY(p);
    p->value(p->cart->addToCart(course("os-204")));
    PaymentOrder order = p->value(p->cart->createOrder());
    QCOMPARE(outcome(*p, order.paymentId, "paid_later"), 200);
    QList<PaymentStatus> seen;
    for (int i = 0; i < 3; ++i)
      seen << p->value(p->cart->verifyPayment(order.paymentId, std::nullopt, std::nullopt)).status;
    QCOMPARE(seen, (QList<PaymentStatus>{PaymentStatus::pending, PaymentStatus::pending, PaymentStatus::successful}));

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
#include "tst_devserver_payments.moc"
