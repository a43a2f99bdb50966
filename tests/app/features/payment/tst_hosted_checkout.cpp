// The hosted checkout without a web view: the page's address, how the page's messages read, where
// its pages may lead, that only the website's own pages speak for it, and that each checkout ends
// exactly once, whatever comes first.
#include "app/features/payment/presentation/checkout/hosted_checkout.h"
#include "tests/fakes/fake_clock.h"

#include <QSignalSpy>
#include <QtTest>

using namespace velmora;

// Plays the web view's part by calling the checkout and its session directly. Address building,
// message reading and console lines are checked as plain functions on data rows. The other tests
// go through Rig in a fixed order: attach a view, open a payment, act on the session, drain the
// event loop, then read the result. The result stays empty until the coroutine awaiting the
// checkout resumes, which is why the draining comes before the check.
Q_DECLARE_METATYPE(std::optional<CheckoutResult>)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(CheckoutSession::Navigation)

namespace tst_hosted_checkout {

namespace {

const QString kWebsite = QStringLiteral("http://127.0.0.1:8788");

// The option callbacks capture this, so a Rig must stay where it was built. They read token and
// tokenThrows when called, which lets a test change the identity between two checkouts. The fields
// they use are declared before checkout and so outlive it.
struct Rig {
  QList<QUrl> outside;
  std::optional<QString> token = QStringLiteral("tok");
  bool tokenThrows = false;
  // The origin gets a trailing slash on purpose: the session's address must still have a single
  // slash before pay. The two gateway entries cover both accepted forms, a bare host, which is
  // matched over https, and a full origin with its own scheme and port.
  HostedCheckout checkout{HostedCheckout::Options{
      .websiteOrigin = kWebsite + "/",
      .gatewayHosts = {QStringLiteral("api.gateway.example"), QStringLiteral("http://127.0.0.1:9911")},
      .idToken = [this]() -> QCoro::Task<std::optional<QString>> {
        if (tokenThrows) throw std::runtime_error("no identity");
        co_return std::optional<QString>(token);
      },
      .openOutside = [this](const QUrl& url) { outside << url; },
  }};

  // Opens a checkout and waits until its dialog is up.
  std::optional<CheckoutResult>* open(const QString& paymentId, std::optional<CheckoutResult>& result) {
    // The lambda captures nothing and takes what it needs as parameters, because the closure is
    // gone after this statement while the coroutine may still be suspended. The id is copied into
    // the coroutine's frame for the same reason. Dropping the returned task does not stop it.
    [](HostedCheckout& c, QString id, std::optional<CheckoutResult>& out) -> QCoro::Task<void> {
      auto task = c.open(500, "Velmora courses", "", "order_1", id);
      out = co_await std::move(task);
    }(checkout, paymentId, result);
    test::drainEvents();
    return &result;
  }
};

}  // namespace

class TestHostedCheckout : public QObject {
  Q_OBJECT

 private slots:
  void address_data() {
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("paymentId");
    QTest::addColumn<std::optional<QString>>("token");
    QTest::addColumn<QString>("address");
    QTest::newRow("plain") << kWebsite << "pay_1" << std::optional<QString>("a.b-c_d")
                           << "http://127.0.0.1:8788/pay/pay_1#token=a.b-c_d";
    // Both trailing slashes of the origin are dropped, and without a token there is not even a
    // bare hash sign.
    QTest::newRow("no token, no fragment") << kWebsite + "//"
                                           << "pay_1" << std::optional<QString>() << kWebsite + "/pay/pay_1";
    // Left as they are, the slash would add a path segment and the hash would start the fragment
    // early.
    QTest::newRow("slash, space and hash encoded") << kWebsite << "a/b c#d" << std::optional<QString>("x y/z=+")
                                                   << "http://127.0.0.1:8788/pay/a%2Fb%20c%23d#token=x%20y%2Fz%3D%2B";
    // A dot segment is resolved away in a URL, so the address would no longer name a payment under
    // /pay/. A refusal is an empty QUrl, which reads as an empty string.
    QTest::newRow("dot refused") << kWebsite << "." << std::optional<QString>("t") << "";
    QTest::newRow("dots refused") << kWebsite << ".." << std::optional<QString>("t") << "";
    QTest::newRow("empty refused") << kWebsite << "" << std::optional<QString>("t") << "";
  }
  void address() {
    QFETCH(QString, origin);
    QFETCH(QString, paymentId);
    QFETCH(std::optional<QString>, token);
    QFETCH(QString, address);
    // Compared fully encoded, since the default form of toString would show %20 as a space.
    QCOMPARE(HostedCheckout::pageAddress(origin, paymentId, token).toString(QUrl::FullyEncoded), address);
  }

  void messages_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<CheckoutResult>>("result");
    const std::optional<CheckoutResult> ignored;
    QTest::newRow("success") << R"({"status":"success"})" << std::optional(CheckoutResult::successResult());
    QTest::newRow("failure with a code") << R"({"status":"failure","code":"card_declined"})"
                                         << std::optional(CheckoutResult::failedResult("card_declined"));
    QTest::newRow("failure without a code")
        << R"({"status":"failure"})" << std::optional(CheckoutResult::failedResult("payment_failed"));
    QTest::newRow("failure with a null code")
        << R"({"status":"failure","code":null})" << std::optional(CheckoutResult::failedResult("payment_failed"));
    // This code turns a failure into a cancellation, so it must not come back as a failed result.
    QTest::newRow("cancelled") << R"({"status":"failure","code":"cancelled"})"
                               << std::optional(CheckoutResult::cancelledResult());
    // A missing or null code falls back to payment_failed, but a code of the wrong type discards
    // the whole message.
    QTest::newRow("code not text") << R"({"status":"failure","code":7})" << ignored;
    QTest::newRow("pending") << R"({"status":"pending"})" << ignored;
    QTest::newRow("no status") << R"({"code":"x"})" << ignored;
    QTest::newRow("array") << R"([{"status":"success"}])" << ignored;
    QTest::newRow("not JSON") << "success" << ignored;
    // Up to 64 KB in UTF-8 is read; one byte more is ignored, however well formed.
    const QString head = QString("{'status':'failure','code':'c','pad':'").replace('\'', '"');
    const QString tail = QString("'}").replace('\'', '"');
    // The text is plain ASCII, so characters equal bytes: 38 for the head, 65496 of padding and 2
    // for the tail make 65536.
    const QString atLimit = head + QString(65536 - head.size() - tail.size(), 'x') + tail;
    QTest::newRow("64 KB") << atLimit << std::optional(CheckoutResult::failedResult("c"));
    // This text also has 65536 characters, but é takes two bytes in UTF-8, making 65537. A limit
    // counted in characters would let it through.
    QTest::newRow("64 KB and a byte") << head + QString(65536 - head.size() - tail.size() - 1, 'x') + QChar(0xE9) + tail
                                      << ignored;
    QTest::newRow("4 MB code") << QString("{'status':'failure','code':'").replace('\'', '"') + QString(4 << 20, 'x') +
                                      tail
                               << ignored;
  }
  void messages() {
    QFETCH(QString, text);
    QFETCH(std::optional<CheckoutResult>, result);
    QCOMPARE(HostedCheckout::readMessage(text), result);
  }

  // The page's console reaches the log as one line of at most 200 characters.
  void consoleLines() {
    QCOMPARE(CheckoutSession::consoleLogLine("ready"), QString("ready"));
    // Each break character becomes one space, so the carriage return and the line separator after
    // it leave two.
    QCOMPARE(CheckoutSession::consoleLogLine("two\nlines\r\u2028here"), QString("two lines  here"));
    const QString cut = CheckoutSession::consoleLogLine(QString(5000, 'a'));
    // The ellipsis counts towards the limit: 199 characters are kept and the mark is the 200th. A
    // line of exactly 200 stays whole.
    QCOMPARE(cut.size(), 200);
    QVERIFY(cut.endsWith(QChar(0x2026)));
    QCOMPARE(CheckoutSession::consoleLogLine(QString(200, 'a')), QString(200, 'a'));
  }

  void navigation_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("mainFrame");
    QTest::addColumn<CheckoutSession::Navigation>("navigation");
    QTest::addColumn<bool>("browser");
    QTest::newRow("website") << kWebsite + "/pay/x" << true << CheckoutSession::Load << false;
    // The port is part of the origin, so the same host on 8787 is a stranger.
    QTest::newRow("website, other port") << "http://127.0.0.1:8787/pay/x" << true << CheckoutSession::Block << false;
    // QUrl lowercases the host, so the capitals still match the configured name.
    QTest::newRow("gateway host") << "https://API.gateway.example/checkout" << true << CheckoutSession::Load << false;
    QTest::newRow("gateway host, not https")
        << "http://api.gateway.example/" << true << CheckoutSession::Block << false;
    QTest::newRow("gateway origin") << "http://127.0.0.1:9911/page" << false << CheckoutSession::Load << false;
    QTest::newRow("other https page") << "https://example.org/help" << true << CheckoutSession::OpenOutside << true;
    // Only a main-frame navigation may reach the browser; an embedded frame leading elsewhere is
    // just blocked.
    QTest::newRow("other https frame") << "https://example.org/ad" << false << CheckoutSession::Block << false;
    QTest::newRow("file") << "file:///etc/passwd" << true << CheckoutSession::Block << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << true << CheckoutSession::Block << false;
  }
  void navigation() {
    QFETCH(QString, target);
    QFETCH(bool, mainFrame);
    Rig rig;
    rig.checkout.attachView();
    std::optional<CheckoutResult> result;
    rig.open("pay_1", result);
    QVERIFY(rig.checkout.session());
    // The view gets its verdict as the return value, while opening the browser is a side effect
    // that the list below records.
    QTEST(rig.checkout.session()->navigate(QUrl(target), mainFrame), "navigation");
    QFETCH(bool, browser);
    QCOMPARE(rig.outside, browser ? QList<QUrl>{QUrl(target)} : QList<QUrl>{});
  }

  // The first result wins: a second message, the close button or the view going change nothing.
  void oneResult() {
    Rig rig;
    rig.checkout.attachView();
    std::optional<CheckoutResult> result;
    rig.open("pay 1", result);
    CheckoutSession* session = rig.checkout.session();
    QVERIFY(session);
    QCOMPARE(session->url(), QUrl("http://127.0.0.1:8788/pay/pay%201#token=tok"));

    session->receive(R"({"status":"pending"})", session->url());
    // Neither an unfinished status nor unreadable text ends the checkout; it goes on waiting.
    session->receive("not json", session->url());
    // Only the website's own pages speak for the checkout.
    session->receive(R"({"status":"success"})", QUrl("http://127.0.0.1:9911/page"));
    session->receive(R"({"status":"success"})", QUrl("http://localhost:8788/pay/x"));
    test::drainEvents();
    QVERIFY(!result);

    // The sender's origin decides, not its path, so another page of the website is heard. The
    // calls after this one still use the session, so it must stay alive until events are drained.
    session->receive(R"({"status":"failure","code":"card_declined"})", QUrl(kWebsite + "/pay/other"));
    session->receive(R"({"status":"success"})", session->url());
    session->closePressed();
    rig.checkout.detachView();
    test::drainEvents();
    QCOMPARE(result, std::optional(CheckoutResult::failedResult("card_declined")));
    QVERIFY(!rig.checkout.session());  // the dialog closes
  }

  void endings_data() {
    QTest::addColumn<int>("how");
    QTest::addColumn<CheckoutResult>("result");
    QTest::newRow("close button") << 0 << CheckoutResult::cancelledResult();
    QTest::newRow("view gone (page left)") << 1 << CheckoutResult::cancelledResult();
    // A missing web view is reported as a failure with its own code, not as the student's
    // cancellation.
    QTest::newRow("no web view could be made") << 2 << CheckoutResult::failedResult("checkout_unavailable");
  }
  void endings() {
    QFETCH(int, how);
    Rig rig;
    rig.checkout.attachView();
    std::optional<CheckoutResult> result;
    rig.open("pay_1", result);
    QVERIFY(rig.checkout.session());
    if (how == 0) rig.checkout.session()->closePressed();
    if (how == 1) rig.checkout.detachView();
    if (how == 2) rig.checkout.session()->webViewFailed();
    test::drainEvents();
    QTEST(*result, "result");
  }

  void nothingShown() {
    Rig rig;
    std::optional<CheckoutResult> result;
    // The checkout ends by itself here, without any session to act on.
    rig.open("pay_1", result);  // no view to show it
    QCOMPARE(result, std::optional(CheckoutResult::failedResult("payment_failed")));
    rig.checkout.attachView();
    result.reset();
    // These are the ids the address builder refuses, so even with a view attached no dialog opens.
    for (const char* id : {"", ".", ".."}) {
      result.reset();
      rig.open(id, result);
      QCOMPARE(result, std::optional(CheckoutResult::failedResult("payment_failed")));
      QVERIFY(!rig.checkout.session());
    }
  }

  void withoutToken() {
    Rig rig;
    rig.checkout.attachView();
    // Failing to get a token does not stop the payment: the page opens without the fragment, just
    // as it does below when there is no token at all.
    rig.tokenThrows = true;
    std::optional<CheckoutResult> result;
    rig.open("pay_1", result);
    QVERIFY(rig.checkout.session());
    QCOMPARE(rig.checkout.session()->url(), QUrl(kWebsite + "/pay/pay_1"));
    rig.checkout.session()->closePressed();
    // Lets the first checkout finish before the second one opens on the same object.
    test::drainEvents();
    rig.tokenThrows = false;
    rig.token.reset();  // signed out
    rig.open("pay_2", result);
    QCOMPARE(rig.checkout.session()->url(), QUrl(kWebsite + "/pay/pay_2"));
  }
};

QTEST_GUILESS_MAIN(TestHostedCheckout)

}  // namespace tst_hosted_checkout

#include "tst_hosted_checkout.moc"
