// Paying for a course, end to end: from the cart's "Pay Now" the payment page makes an order and
// shows the website's checkout page in its dialog; pressing the page's buttons (real mouse clicks
// inside the web view) pays, fails or gives up, and the app verifies with the stand-in backend and
// shows the success or the failure screen. A page of another origin that the checkout may show
// cannot speak for it. The real app against the identity emulator and the devserver. Any QML
// warning fails the run.
#include "app/core/di/app_context.h"
#include "app/core/payments/course_cart.h"
#include "app/core/router/app_router.h"
#include "shell/main_window.h"
#include "tests/fakes/app_driver.h"
#include "tests/fakes/e2e_backend.h"
#include "tests/fakes/fake_http_server.h"
#include "tests/fakes/settle.h"
#include "tests/fakes/test_support.h"

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSettings>
#include <QtTest>

#include <cstdio>

using namespace velmora;
using namespace velmora::test;

namespace tst_payment_scenario {

namespace {

// The checkout page (not the blank page before it) has loaded, laid out at the view's size: until
// the page has been told the view's size, it lays out for another, and a click aimed at a button
// from its layout lands elsewhere.
const QString kCheckoutReady = QStringLiteral(
    "location.pathname.indexOf('/pay/') === 0 && document.readyState === 'complete' && "
    "Math.abs(window.innerWidth - %1) <= 1 && Math.abs(window.innerHeight - %2) <= 1");

}  // namespace

class TestPaymentScenario : public QObject {
  Q_OBJECT

  E2eBackend backend_;
  FakeHttpServer otherOrigin_;
  std::unique_ptr<WarningGuard> warnings_;
  AppDriver app_;
  QString email_;

  QString textOf(const char* name) {
    QQuickItem* item = app_.find(name);
    return item ? item->property("text").toString() : QString();
  }

  QJsonObject student() {
    const auto state = httpCall("GET", backend_.devserver().apiOrigin() + "/_dev/state");
    for (const QJsonValue& s : state.json().object().value("students").toArray())
      if (s.toObject().value("email").toString() == email_) return s.toObject();
    return {};
  }

  // The checkout page in `web` is ready for clicks; false once the view has gone.
  static bool pageReady(const QPointer<QQuickItem>& web) {
    return web && runInWebView(web, kCheckoutReady.arg(web->width()).arg(web->height())) == "true";
  }

  // The checkout view of a new session, once its page is ready. The view of the session before
  // goes only after the screen that follows it shows, so a test waits for it to go before it
  // starts the next checkout (or it finds the old view).
  QQuickItem* newCheckout() {
    QPointer<QQuickItem> web = app_.waitFor("checkoutWeb", 15000);
    if (!web || !QTest::qWaitFor([&] { return pageReady(web); }, 15000)) return nullptr;
    return web;
  }

  // Puts the course in the cart, opens the cart tab and presses "Pay Now"; the checkout page shows.
  QQuickItem* payFor(const char* id, const char* title, qint64 price) {
    if (!app_.waitUntilGone("checkoutWeb")) return nullptr;
    auto cart = app_.app()->sl.get<CourseCart>();
    const Course course(
        {.id = id, .code = "CS", .title = title, .category = "Program core", .description = "", .price = price});
    // A change sent on a kept-alive connection just as the stand-in closes it (after 5 s idle)
    // fails rather than go out twice (the REST client's one-send rule), and on a loaded machine
    // the pause between two checkouts reaches that age: a run on one shared core failed with an
    // add that never reached the stand-in. A failed add is sent once more.
    bool inCart = false;
    for (int attempt = 0; attempt < 2 && !inCart; ++attempt) {
      auto added = settle(cart->add(course));
      inCart = added.done && added.value->isOk();
    }
    if (!inCart) return nullptr;
    if (!app_.click("sideTab3")) return nullptr;
    if (!QTest::qWaitFor([this] { return app_.location() == "/cart"; }, 10000)) return nullptr;
    if (!app_.waitForSettled("payButton") || !app_.click("payButton")) return nullptr;
    if (!QTest::qWaitFor([this] { return app_.location() == "/cart/payment"; }, 10000)) return nullptr;
    if (!app_.waitFor("paymentLoadingScreen")) return nullptr;
    return newCheckout();
  }

  // A real mouse click on the page's button. The page notes what the press reached: a click the
  // web view let fall (a view under load may, before its page has settled in) is sent again, and
  // one the page took never is. False when the press reached something else.
  bool press(QQuickItem* item, const QString& button) {
    const QPointer<QQuickItem> web(item);
    const QString aim =
        QStringLiteral(
            "(function(){window.velmoraPressed='';if(!window.velmoraWatching){window.velmoraWatching=true;"
            "document.addEventListener('mousedown',function(e){window.velmoraPressed=e.target.id||"
            "e.target.tagName;},true);}var r=document.getElementById('%1').getBoundingClientRect();"
            "return JSON.stringify([r.x+r.width/2, r.y+r.height/2]);})()")
            .arg(button);
    for (int attempt = 0; attempt < 3 && web; ++attempt) {
      const QJsonArray at = QJsonDocument::fromJson(runInWebView(web, aim).toUtf8()).array();
      if (!web) break;
      if (at.size() != 2) {
        qWarning() << "no button" << button << "in" << runInWebView(web, "location.pathname + ' ' + document.title");
        return false;
      }
      QTest::mouseClick(app_.window(), Qt::LeftButton, {},
                        web->mapToScene(QPointF(at[0].toDouble(), at[1].toDouble())).toPoint());
      QString pressed;
      // A view that went (or left the window) went because its page had told the app the outcome.
      const bool taken = QTest::qWaitFor(
          [&] {
            if (!web || !web->window()) return true;
            pressed = runInWebView(web, QStringLiteral("window.velmoraPressed"));
            return !pressed.isEmpty();
          },
          3000);
      if (taken) return pressed.isEmpty() || pressed == button;
    }
    return !web;
  }

 private slots:
  void initTestCase() {
    if (!backend_.start()) QFAIL(qPrintable(backend_.error()));
    // A second origin the checkout may show (as a gateway's page), whose page claims a success.
    otherOrigin_.on("GET", "/gateway", [](const FakeHttpServer::Request&) {
      return FakeHttpServer::Response::raw(
          200,
          "<!doctype html><title>gateway</title><script>"
          "window.VelmoraPay.postMessage(JSON.stringify({status:'success'}));document.title='posted';</script>",
          "text/html");
    });
    {
      QSettings config(backend_.configPath(), QSettings::IniFormat);
      config.setValue("website/checkout_hosts", otherOrigin_.origin());
    }
    backend_.applyToThisProcess();
    email_ = QStringLiteral("pay.%1@velmora.test").arg(QDateTime::currentMSecsSinceEpoch());
    QVERIFY(!backend_.createAccount(email_, "pay-secret-1").isEmpty());
    QVERIFY(backend_.seedStudent(email_, "Asha", "21CS1091"));
    warmUpWebEngine();
    warnings_ = std::make_unique<WarningGuard>();
    QVERIFY(app_.start());
    app_.resize(QSize(1280, 800));
    QVERIFY(app_.signInToHome(email_, "pay-secret-1"));
    QVERIFY(app_.dismissSheet("gotIt"));
  }

  void cleanup() {
    if (QTest::currentTestFailed()) std::fprintf(stderr, "%s", qPrintable(backend_.diagnostics()));
    VELMORA_VERIFY_NO_QML_WARNINGS(*warnings_);
  }

  void aPaymentGoesThrough() {
    QQuickItem* web = payFor("ml-310", "Machine Learning", 699);
    QVERIFY(web);
    QVERIFY(app_.find("checkoutDialog") || app_.find("checkoutWebLoader"));
    QVERIFY(press(web, "payButton"));
    // The dialog closes, the payment is verified, and after the in-progress screen's exit the
    // success screen shows.
    QVERIFY(app_.waitUntilGone("checkoutWeb", 15000));
    QVERIFY(app_.waitFor("paymentSuccessScreen", 15000));
    QVERIFY(textOf("successPaymentId").startsWith("Payment ID: PAY_"));
    QVERIFY(student().value("purchased").toArray().contains(QJsonValue("ml-310")));
    // The on-paid hook reloaded the shared cart, which is empty now.
    QTRY_VERIFY_WITH_TIMEOUT(!app_.app()->sl.get<CourseCart>()->contains("ml-310"), 10000);

    QVERIFY(app_.waitForSettled("startLearning", 15000));
    QVERIFY(app_.click("startLearning"));
    QTRY_COMPARE_WITH_TIMEOUT(app_.location(), QString("/home"), 10000);
  }

  void aFailedPaymentAndAGivenUpRetry() {
    QQuickItem* web = payFor("os-204", "Operating Systems", 549);
    QVERIFY(web);
    QVERIFY(press(web, "failButton"));
    QVERIFY(app_.waitFor("paymentErrorScreen", 15000));
    QCOMPARE(textOf("errorCode"), QString("Error Code: payment_declined"));
    QVERIFY(textOf("errorPaymentId").startsWith("Payment ID: PAY_"));
    QVERIFY(app_.waitUntilGone("checkoutWeb"));

    // The checkout itself failed: retry makes a new order and shows the checkout again.
    QVERIFY(app_.waitForSettled("retryPayment"));
    QVERIFY(app_.click("retryPayment"));
    web = newCheckout();
    QVERIFY(web);
    QVERIFY(press(web, "cancelButton"));
    // Given up on a payment the flow started by itself: the page closes.
    QTRY_COMPARE_WITH_TIMEOUT(app_.location(), QString("/cart"), 10000);
    QVERIFY(app_.waitUntilGone("checkoutWeb"));
    QVERIFY(!student().value("purchased").toArray().contains(QJsonValue("os-204")));
  }

  // Only the website's own pages speak for the checkout: a page of another origin that posts a
  // success is not heard, and the close button still gives up.
  void anotherOriginCannotSpeak() {
    QQuickItem* web = payFor("os-204", "Operating Systems", 549);
    QVERIFY(web);
    runInWebView(web, QStringLiteral("location.href = '%1/gateway'; 'ok'").arg(otherOrigin_.origin()));
    QTRY_COMPARE_WITH_TIMEOUT(web->property("title").toString(), QString("posted"), 15000);
    QVERIFY(app_.find("paymentLoadingScreen"));
    QVERIFY(app_.find("checkoutWeb"));
    QVERIFY(app_.click("checkoutClose"));
    QTRY_COMPARE_WITH_TIMEOUT(app_.location(), QString("/cart"), 10000);
    QVERIFY(app_.waitUntilGone("checkoutWeb"));
    QVERIFY(!student().value("purchased").toArray().contains(QJsonValue("os-204")));
  }

  // The checkout page has the keys as the dialog opens, and Escape there is the dialog's close.
  // Once the dialog is gone after a failure, the keys are back on the payment page, not lost on
  // the window.
  void theDialogByKeys() {
    auto focusIn = [this](QQuickItem* item) {
      for (QQuickItem* f = app_.window()->activeFocusItem(); f; f = f->parentItem())
        if (f == item) return true;
      return false;
    };
    auto onTopPage = [this] {
      for (QQuickItem* f = app_.window()->activeFocusItem(); f; f = f->parentItem())
        if (f->objectName() == "routerSlot") return f->property("isTop").toBool();
      return false;
    };
    QQuickItem* web = payFor("os-204", "Operating Systems", 549);
    QVERIFY(web);
    QTRY_VERIFY_WITH_TIMEOUT(focusIn(web), 10000);
    QVERIFY(press(web, "failButton"));
    QVERIFY(app_.waitFor("paymentErrorScreen", 15000));
    QVERIFY(app_.waitUntilGone("checkoutWeb"));
    QTRY_VERIFY_WITH_TIMEOUT(onTopPage(), 10000);

    QVERIFY(app_.waitForSettled("retryPayment"));
    QVERIFY(app_.click("retryPayment"));
    web = newCheckout();
    QVERIFY(web);
    QTRY_VERIFY_WITH_TIMEOUT(focusIn(web), 10000);
    app_.pressKey(Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(app_.location(), QString("/cart"), 10000);
    QVERIFY(app_.waitUntilGone("checkoutWeb"));
    QVERIFY(!student().value("purchased").toArray().contains(QJsonValue("os-204")));
  }
};

VELMORA_E2E_MAIN(TestPaymentScenario)

}  // namespace tst_payment_scenario

#include "tst_payment_scenario.moc"
