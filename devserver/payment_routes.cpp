// Payments: an order for the whole cart, the website's hosted checkout page for it, and the
// verification the app asks for. The checkout page stands in for the payment gateway: its buttons
// decide how the payment ends and tell the app through `VelmoraPay`, as the real page does.
// Orders are kept per student in the `orders` document; a verified payment joins `payments`,
// unlocks its courses and empties the cart.
#include "devserver/dev_server.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <random>
#include <utility>
#include <vector>

namespace velmora::devserver {

namespace {

std::string newPaymentId() {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<int> pick(0, int(sizeof(kLetters)) - 2);
  std::string id = "pay_";
  for (int i = 0; i < 14; ++i) id += kLetters[pick(random)];
  return id;
}

std::string isoNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

Json& ordersOf(Student& s) {
  Json& orders = s.documents["orders"];
  if (!orders.is_object()) orders = Json::object();
  return orders;
}

void addOnce(std::vector<std::string>& list, const std::string& id) {
  if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

// Prices are what the student pays, tax included. A receipt splits the amount paid into the
// amount before tax (the subtotal) and the tax on it, and shows each course at its share of the
// subtotal, so that its course lines add up to the subtotal and subtotal + tax to what was paid.
constexpr long long kTaxPercent = 18;

// Shares of `total` in proportion to `weights`, in whole rupees that add up to `total` (the
// largest remainders get the leftover rupees); equal shares when every weight is 0.
std::vector<long long> sharesOf(long long total, const std::vector<long long>& weights) {
  std::vector<long long> shares(weights.size(), 0);
  if (weights.empty()) return shares;
  long long weightSum = 0;
  for (long long w : weights) weightSum += std::max(0LL, w);
  std::vector<std::pair<long long, size_t>> remainders;
  long long given = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    const long long w = weightSum > 0 ? std::max(0LL, weights[i]) : 1;
    const long long sum = weightSum > 0 ? weightSum : (long long)weights.size();
    shares[i] = total * w / sum;
    given += shares[i];
    remainders.push_back({total * w % sum, i});
  }
  std::stable_sort(remainders.begin(), remainders.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (size_t k = 0; given < total; ++k, ++given) ++shares[remainders[k % remainders.size()].second];
  return shares;
}

// The payment as the app reads it.
Json paymentJson(const std::string& id, const Json& order, const std::string& status) {
  const long long paid = order.value("amount", 0LL);
  const long long subtotal = (paid * 100 + (100 + kTaxPercent) / 2) / (100 + kTaxPercent);
  Json courses = order.value("courses", Json::array());
  std::vector<long long> prices;
  for (const auto& c : courses) prices.push_back(c.value("price", 0LL));
  const std::vector<long long> shares = sharesOf(subtotal, prices);
  for (size_t i = 0; i < courses.size(); ++i) courses[i]["price"] = shares[i];
  return Json{{"id", id},
              {"date", order.value("created_at", "")},
              {"status", status},
              {"method", "UPI"},
              {"vpa", "student@okvelmora"},
              {"courses", courses},
              {"subtotal", subtotal},
              {"tax", paid - subtotal}};
}

void sendCheckoutPage(httplib::Response& res, int status, const std::string& html) {
  res.status = status;
  // The page's own script only; it talks to this origin alone.
  res.set_header("Content-Security-Policy",
                 "default-src 'self'; style-src 'unsafe-inline'; script-src 'unsafe-inline'; connect-src 'self'");
  res.set_content(html, "text/html; charset=utf-8");
}

// The stand-in gateway's page. It opens with the focus on its first button, ringed, as the app's
// own controls are, so a keyboard user sees where they are at once. Every button first tells the website how the
// payment went (with the student's token from the address fragment), then posts the outcome to the app.
const char kCheckoutPage[] = R"HTML(<!doctype html>
<html lang="en"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>Velmora checkout</title>
<style>
body{font-family:sans-serif;margin:0;padding:32px 24px;background:#fff;color:#0b162d}
h1{font-size:22px;margin:0 0 4px} p{color:#555;margin:0 0 24px}
.amount{font-size:40px;font-weight:700;margin:8px 0 24px}
button{display:block;width:100%;font-size:17px;padding:14px;margin:0 0 12px;border-radius:28px;border:1.5px solid #0b162d;background:#fff;color:#0b162d}
button.pay{background:#0b162d;color:#fff}
button:focus{outline:3px solid #0b162d;outline-offset:3px}
#note{color:#b3261e;min-height:20px}
</style></head><body>
<h1>Velmora courses</h1><p>Payment {{payment_id}}</p>
<div class="amount">&#8377;{{amount}}</div>
<button id="payButton" class="pay" autofocus>Pay &#8377;{{amount}}</button>
<button id="slowButton">Pay, bank confirms later</button>
<button id="failButton">Payment fails</button>
<button id="cancelButton">Cancel payment</button>
<div id="note"></div>
<script>
(function () {
  var paymentId = {{payment_id_js}};
  var token = new URLSearchParams(location.hash.slice(1)).get('token') || '';
  function tell(message) { window.VelmoraPay.postMessage(JSON.stringify(message)); }
  function settle(outcome, message) {
    fetch('/pay/' + encodeURIComponent(paymentId) + '/outcome', {
      method: 'POST',
      headers: {'Content-Type': 'application/json', 'Authorization': 'Bearer ' + token},
      body: JSON.stringify({outcome: outcome})
    }).then(function (r) {
      if (!r.ok) throw new Error('status ' + r.status);
      document.title = 'Velmora checkout: ' + outcome;
      tell(message);
    }).catch(function () { document.getElementById('note').textContent = 'This payment could not be sent. Try again.'; });
  }
  document.getElementById('payButton').onclick = function () { settle('paid', {status: 'success'}); };
  document.getElementById('slowButton').onclick = function () { settle('paid_later', {status: 'success'}); };
  document.getElementById('failButton').onclick = function () { settle('failed', {status: 'failure', code: 'payment_declined'}); };
  document.getElementById('cancelButton').onclick = function () { tell({status: 'failure', code: 'cancelled'}); };
})();
</script></body></html>
)HTML";

// How many times a payment the bank confirms later answers "pending".
constexpr int kPendingAnswers = 2;

}  // namespace

void DevServer::completePayment(Student& s, const std::string& paymentId, Json& order) {
  order["state"] = "paid";
  for (const auto& id : order.value("course_ids", Json::array())) {
    addOnce(s.purchased, id.get<std::string>());
    addOnce(s.enrolled, id.get<std::string>());
  }
  Json& cart = s.documents["cart"];
  cart["items"] = Json::array();
  cart["bundles"] = Json::array();
  cart["coupon"] = nullptr;
  const long long mudras = std::min(order.value("mudras_used", 0LL), s.profile.value("mudras", 0LL));
  if (mudras > 0) spend(s, mudras, "Used at checkout");
  Json& history = s.documents["payments"];
  if (!history.is_array()) history = Json::array();
  history.insert(history.begin(), paymentJson(paymentId, order, "successful"));
}

void DevServer::installPaymentRoutes() {
  // An order for the cart as it is now. A cart that costs nothing needs no gateway.
  api_.Post("/payments", [this](const httplib::Request& req, httplib::Response& res) {
    auto id = authenticate(req, res);
    if (!id) return;
    std::lock_guard lock(mutex_);
    Student* s = requireStudentOnDevice(req, res, *id);
    if (!s) return;
    const Json cart = cartJson(*s);
    if (cart["items"].empty() && cart["bundles"].empty()) {
      sendError(res, 400, "empty_cart", "Your cart is empty.");
      return;
    }
    long long subtotal = 0;
    Json courses = Json::array();
    Json courseIds = Json::array();
    for (const auto& item : cart["items"]) {
      subtotal += item.value("price", 0LL);
      Json course = item;
      course.erase("package");
      course.erase("tier");
      courseIds.push_back(course.value("id", ""));
      courses.push_back(std::move(course));
    }
    for (const auto& bundle : cart["bundles"]) {
      subtotal += bundle.value("price", 0LL);
      for (const auto& course : bundle.value("courses", Json::array())) {
        courseIds.push_back(course.value("id", ""));
        courses.push_back(course);
      }
    }
    const long long discount =
        cart.value("mudra_discount", 0LL) + (cart["coupon"].is_object() ? cart["coupon"].value("discount", 0LL) : 0LL);
    const long long amount = std::max(0LL, subtotal - discount);
    const std::string paymentId = newPaymentId();
    Json order{{"amount", amount},        {"courses", courses},
               {"course_ids", courseIds}, {"mudras_used", cart.value("mudras_applied", 0LL)},
               {"created_at", isoNow()},  {"state", "created"},
               {"pending_answers", 0}};
    Json answer{{"payment_id", paymentId}, {"amount", amount}};
    if (amount > 0) {
      order["razorpay_order_id"] = "order_" + paymentId.substr(4);
      answer["razorpay_order_id"] = order["razorpay_order_id"];
      answer["razorpay_key_id"] = "rzp_test_velmora";
    } else {
      answer["razorpay_order_id"] = nullptr;
      answer["razorpay_key_id"] = nullptr;
      completePayment(*s, paymentId, order);
    }
    ordersOf(*s)[paymentId] = order;
    sendJson(res, 200, answer);
  });

  // Pending until the checkout page has settled the order; "paid_later" answers pending a few
  // times first.
  api_.Post(R"(/payments/([^/]+)/verify)", [this](const httplib::Request& req, httplib::Response& res) {
    auto id = authenticate(req, res);
    if (!id) return;
    std::lock_guard lock(mutex_);
    Student* s = requireStudentOnDevice(req, res, *id);
    if (!s) return;
    if (!req.body.empty() && !objectBody(req, res)) return;
    const std::string paymentId = req.matches[1];
    Json& orders = ordersOf(*s);
    if (!orders.contains(paymentId)) {
      sendError(res, 404, "payment_not_found", "We couldn’t find this payment.");
      return;
    }
    Json& order = orders[paymentId];
    const std::string state = order.value("state", "created");
    if (state == "paid") {
      sendJson(res, 200, paymentJson(paymentId, order, "successful"));
    } else if (state == "failed") {
      sendJson(res, 200, paymentJson(paymentId, order, "failed"));
    } else if (state == "paid_later" && order.value("pending_answers", 0) >= kPendingAnswers) {
      completePayment(*s, paymentId, order);
      sendJson(res, 200, paymentJson(paymentId, order, "successful"));
    } else {
      if (state == "paid_later") order["pending_answers"] = order.value("pending_answers", 0) + 1;
      sendJson(res, 200, paymentJson(paymentId, order, "pending"));
    }
  });
}

void DevServer::installCheckoutPage() {
  web_.Get(R"(/pay/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
    const std::string paymentId = req.matches[1];
    std::lock_guard lock(mutex_);
    for (auto& s : students_) {
      const Json& orders = ordersOf(s);
      if (!orders.contains(paymentId)) continue;
      std::string html = kCheckoutPage;
      const std::string amount = std::to_string(orders[paymentId].value("amount", 0LL));
      for (const auto& [from, to] : {std::pair<std::string, std::string>{"{{payment_id_js}}", Json(paymentId).dump()},
                                     {"{{payment_id}}", htmlEscape(paymentId)},
                                     {"{{amount}}", amount}})
        for (size_t at = html.find(from); at != std::string::npos; at = html.find(from, at + to.size()))
          html.replace(at, from.size(), to);
      sendCheckoutPage(res, 200, html);
      return;
    }
    sendCheckoutPage(res, 404, "<!doctype html><title>Not found</title><p>This payment doesn’t exist.</p>");
  });

  // What the gateway decided, from the checkout page, for the student the token names.
  web_.Post(R"(/pay/([^/]+)/outcome)", [this](const httplib::Request& req, httplib::Response& res) {
    auto id = authenticate(req, res);
    if (!id) return;
    auto body = objectBody(req, res);
    if (!body) return;
    const std::string outcome = body->value("outcome", "");
    if (outcome != "paid" && outcome != "paid_later" && outcome != "failed") {
      sendError(res, 400, "bad_request", "`outcome` must be paid, paid_later or failed.");
      return;
    }
    std::lock_guard lock(mutex_);
    Student* s = accountOf(*id);
    const std::string paymentId = req.matches[1];
    if (!s || !ordersOf(*s).contains(paymentId)) {
      sendError(res, 404, "payment_not_found", "We couldn’t find this payment.");
      return;
    }
    Json& order = ordersOf(*s)[paymentId];
    if (order.value("state", "created") != "created") {
      sendError(res, 409, "payment_settled", "This payment is already settled.");
      return;
    }
    if (outcome == "paid")
      completePayment(*s, paymentId, order);
    else
      order["state"] = outcome;
    sendJson(res, 200, Json{{"state", order["state"]}});
  });
}

}  // namespace velmora::devserver
