// The student's cart: courses at a package's tier, bundles, one coupon and the mudras the cart
// takes. The cart is kept per student in their `cart` document as what was chosen (course ids and
// tiers, bundles, the coupon's code); every answer is the whole cart, priced from the catalogue's
// shop at the time of the answer.
#include "devserver/dev_server.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

namespace velmora::devserver {

namespace {

// A course's tiers: 1 is the free preview, 2 the Last-min Hustler package, 3 the Topper package.
constexpr int kDefaultTier = 2;

// Anything but 2 is named "topper", so callers must pass a paid tier; the route that puts a course
// in the cart refuses tiers other than 2 and 3.
std::string packageOfTier(int tier) { return tier == 2 ? "hustler" : "topper"; }

// The cart takes at most a tenth of its subtotal in mudras, in whole rupees (10 mudras each).
constexpr int kMudrasPerRupee = 10;
constexpr int kMudraShareDivisor = 10;

// Brings typed text to the form used for lookup: " save10 " becomes "SAVE10", and text of blanks
// alone becomes "". findCoupon compares exactly, so a code in the catalogue has to be written in
// capitals to be found.
std::string canonicalCode(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t\r\n");
  std::string code = text.substr(first, last - first + 1);
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return code;
}

// Returns a reference into the student's documents, so what callers change through it is kept. It
// first repairs the shape: afterwards "items" and "bundles" are arrays and "coupon" exists, which
// the code below relies on without checking again.
Json& storedCart(Student& s) {
  Json& cart = s.documents["cart"];
  // A cart that is missing or of another type starts over as an empty object.
  if (!cart.is_object()) cart = Json::object();
  for (const char* list : {"items", "bundles"})
    if (!cart.contains(list) || !cart[list].is_array()) cart[list] = Json::array();
  if (!cart.contains("coupon")) cart["coupon"] = nullptr;
  return cart;
}

bool holds(const Json& list, const std::string& id) {
  // The type is tested first, so an entry that isn't text just doesn't match.
  return std::any_of(list.begin(), list.end(), [&](const Json& v) { return v.is_string() && v == id; });
}

}  // namespace

// The result points into catalogue_ itself, not to a copy, and is null when the shop, its coupon
// list or the code is missing.
const Json* DevServer::findCoupon(const std::string& code) const {
  const auto shop = catalogue_.find("shop");
  if (shop == catalogue_.end() || !shop->is_object()) return nullptr;
  const auto coupons = shop->find("coupons");
  if (coupons == shop->end() || !coupons->is_array()) return nullptr;
  for (const auto& c : *coupons)
    if (c.value("code", "") == code) return &c;
  return nullptr;
}

// Looks under shop, packages, course id, packages for the entry with this tier. A missing level
// falls back to an empty value, so the search ends at the course's own price: a course without a
// tier 3 package costs its plain price at tier 3.
long long DevServer::priceAtTier(const Json& course, int tier) const {
  // value() returns copies, so the list is kept in a local that outlives the chain of temporaries
  // it came from.
  const Json packages = catalogue_.value("shop", Json::object())
                            .value("packages", Json::object())
                            .value(course.value("id", ""), Json::object())
                            .value("packages", Json::array());
  for (const auto& p : packages)
    if (p.value("tier", 0) == tier) return p.value("price", 0LL);
  return course.value("price", 0LL);
}

// Turns the stored choices into the full answer. The subtotal is gathered first over items and
// bundles, then the mudras are worked out from it, and last the coupon from what remains. The
// student isn't const because storedCart may have to fill in the document.
Json DevServer::cartJson(Student& s) const {
  const Json& stored = storedCart(s);
  long long subtotal = 0;
  Json items = Json::array();
  for (const auto& item : stored["items"]) {
    const Json* course = findCourse(item.value("course_id", ""));
    // An item whose course is no longer in the catalogue stays stored, but is neither shown nor
    // counted.
    if (!course) continue;
    const int tier = item.value("tier", kDefaultTier);
    Json shown = courseJson(*course, s);
    // Replaces the plain price that courseJson filled in. The subtotal reads this same field, so
    // the shown prices and the sum agree.
    shown["price"] = priceAtTier(*course, tier);
    shown["package"] = packageOfTier(tier);
    shown["tier"] = tier;
    subtotal += shown["price"].get<long long>();
    items.push_back(std::move(shown));
  }
  Json bundles = Json::array();
  for (const auto& b : stored["bundles"]) {
    Json courses = Json::array();
    for (const auto& id : b.value("course_ids", Json::array()))
      if (const Json* course = findCourse(id.get<std::string>())) courses.push_back(courseJson(*course, s));
    // A bundle counts with the price saved when it was made, while single items are priced afresh
    // for each answer.
    subtotal += b.value("price", 0LL);
    bundles.push_back(Json{{"id", b.value("id", "")},
                           {"mode", b.value("mode", "")},
                           {"tier", b.value("tier", 0)},
                           {"price", b.value("price", 0)},
                           {"single_total", b.value("single_total", 0)},
                           {"savings", b.value("savings", 0)},
                           {"courses", courses}});
  }
  const long long available = s.profile.value("mudras", 0LL);
  // Both divisions round down, which gives whole rupees. With 455 mudras and a subtotal of 999
  // this is min(45, 99) = 45 rupees, so 450 mudras are applied; with 5000 mudras it is min(500,
  // 99) = 99 rupees and 990 mudras. A negative balance gives 0.
  const long long mudraMoney = std::max(0LL, std::min(available / kMudrasPerRupee, subtotal / kMudraShareDivisor));
  // Stays null without a stored code, and also when the stored code is no longer in the catalogue.
  Json coupon = nullptr;
  if (stored["coupon"].is_string())
    if (const Json* c = findCoupon(stored["coupon"].get<std::string>())) {
      const long long percent = c->value("percent", 0LL);
      // A fixed amount wins over a percentage. The percentage is taken from the subtotal before
      // mudras and rounded to the nearest rupee: 10 percent of 999 is 99.9, so 100.
      long long discount =
          c->contains("amount") ? c->value("amount", 0LL) : std::llround(double(subtotal) * double(percent) / 100.0);
      // Limited to what the mudras leave over, so the two reductions together can't exceed the
      // subtotal. With a subtotal of 300 and 30 rupees of mudras, a coupon of 500 gives 270.
      discount = std::max(0LL, std::min(discount, subtotal - mudraMoney));
      coupon = Json{{"code", c->value("code", "")}, {"percent", percent}, {"discount", discount}};
    }
  return Json{{"items", items},
              {"bundles", bundles},
              {"mudras_available", available},
              {"mudras_applied", mudraMoney * kMudrasPerRupee},
              {"coupon", coupon},
              {"mudra_discount", mudraMoney}};
}

void DevServer::installCartRoutes() {
  using Handler = std::function<void(Student&, const httplib::Request&, httplib::Response&)>;
  // Wraps a handler with the steps the cart routes share: authenticate, lock, find the student on
  // this device. The handler therefore runs with mutex_ held and must not lock it again. It is
  // captured by value because the returned lambda outlives this function.
  auto asStudent = [this](Handler handle) {
    return [this, handle](const httplib::Request& req, httplib::Response& res) {
      auto id = authenticate(req, res);
      if (!id) return;
      std::lock_guard lock(mutex_);
      Student* s = requireStudentOnDevice(req, res, *id);
      if (!s) return;
      handle(*s, req, res);
    };
  };
  // An emptied cart keeps no coupon.
  auto answer = [this](Student& s, httplib::Response& res) {
    // The common end of the cart routes when they succeed. The coupon is dropped before pricing,
    // so the answer that empties the cart already shows none.
    Json& cart = storedCart(s);
    if (cart["items"].empty() && cart["bundles"].empty()) cart["coupon"] = nullptr;
    sendJson(res, 200, cartJson(s));
  };

  api_.Get("/cart",
           asStudent([answer](Student& s, const httplib::Request&, httplib::Response& res) { answer(s, res); }));

  // A course at a tier; no body means the default tier. Putting a course in again changes its tier.
  api_.Put(R"(/cart/items/([^/]+))",
           asStudent([this, answer](Student& s, const httplib::Request& req, httplib::Response& res) {
             const std::string courseId = req.matches[1];
             int tier = kDefaultTier;
             if (!req.body.empty()) {
               auto body = objectBody(req, res);
               if (!body) return;
               // A missing tier becomes null and fails the same test as a wrong type. A number
               // written as 2.0 is refused too, since it is parsed as floating point.
               const Json t = body->value("tier", Json());
               if (!t.is_number_integer()) {
                 sendError(res, 400, "bad_request", "`tier` must be a whole number.");
                 return;
               }
               tier = t.get<int>();
             }
             // Tier 1 is the free preview, so there is nothing to buy at it.
             if (tier != 2 && tier != 3) {
               sendError(res, 400, "bad_tier", "Choose the Last-min Hustler or the Topper package.");
               return;
             }
             if (!findCourse(courseId)) {
               sendError(res, 404, "not_found", "This course doesn’t exist.");
               return;
             }
             if (std::find(s.purchased.begin(), s.purchased.end(), courseId) != s.purchased.end()) {
               sendError(res, 409, "already_purchased", "You already own this course.");
               return;
             }
             // From here on a course may be in the cart only once, as a single item or inside a
             // bundle. This route refuses a bundled course; the bundle route removes the single
             // items it covers.
             Json& cart = storedCart(s);
             for (const auto& b : cart["bundles"])
               if (holds(b.value("course_ids", Json::array()), courseId)) {
                 sendError(res, 409, "in_bundle", "This course is already in a bundle in your cart.");
                 return;
               }
             bool found = false;
             for (auto& item : cart["items"])
               if (item.value("course_id", "") == courseId) {
                 // Changed in place, so the course keeps its position in the cart.
                 item["tier"] = tier;
                 found = true;
               }
             if (!found) cart["items"].push_back(Json{{"course_id", courseId}, {"tier", tier}});
             answer(s, res);
           }));

  api_.Delete(R"(/cart/items/([^/]+))",
              asStudent([answer](Student& s, const httplib::Request& req, httplib::Response& res) {
                // Refers to the stored array itself, so the assignment at the end updates the
                // student's cart.
                Json& items = storedCart(s)["items"];
                const auto before = items.size();
                Json kept = Json::array();
                for (const auto& item : items)
                  if (item.value("course_id", "") != req.matches[1].str()) kept.push_back(item);
                // Equal sizes mean that nothing matched; the stored list hasn't been touched at
                // this point.
                if (kept.size() == before) {
                  sendError(res, 404, "not_in_cart", "This course isn’t in your cart.");
                  return;
                }
                items = std::move(kept);
                answer(s, res);
              }));

  // Coupons are matched without case and surrounding blanks.
  api_.Put("/cart/coupon", asStudent([this, answer](Student& s, const httplib::Request& req, httplib::Response& res) {
             auto body = objectBody(req, res);
             if (!body) return;
             const Json text = body->value("code", Json());
             if (!text.is_string()) {
               sendError(res, 400, "bad_request", "`code` must be text.");
               return;
             }
             const std::string code = canonicalCode(text.get<std::string>());
             Json& cart = storedCart(s);
             // A coupon needs something to apply to, and answer() would clear it from an empty
             // cart anyway.
             if (cart["items"].empty() && cart["bundles"].empty()) {
               sendError(res, 400, "empty_cart", "Add a course before applying a coupon.");
               return;
             }
             // An empty code isn't looked up, because a catalogue entry without a code reads as ""
             // and would match it.
             const Json* coupon = code.empty() ? nullptr : findCoupon(code);
             if (!coupon) {
               sendError(res, 404, "invalid_coupon", "This coupon code isn’t valid.");
               return;
             }
             if (coupon->value("expired", false)) {
               sendError(res, 400, "coupon_expired", "This coupon has expired.");
               return;
             }
             // A coupon without a minimum, or with 0, skips the pricing below.
             const long long minimum = coupon->value("min_subtotal", 0LL);
             if (minimum > 0) {
               // Priced by the same method as the answer, then summed before mudras and discount.
               // With a minimum of 500, a cart of 499 is refused and one of 500 passes.
               const Json priced = cartJson(s);
               long long subtotal = 0;
               for (const auto& i : priced["items"]) subtotal += i.value("price", 0LL);
               for (const auto& b : priced["bundles"]) subtotal += b.value("price", 0LL);
               if (subtotal < minimum) {
                 sendError(res, 400, "coupon_minimum",
                           "This coupon needs a cart of ₹" + std::to_string(minimum) + " or more.");
                 return;
               }
             }
             // Just the code is stored, replacing an earlier one; cartJson works out the discount
             // for each answer.
             cart["coupon"] = code;
             answer(s, res);
           }));
  api_.Delete("/cart/coupon", asStudent([answer](Student& s, const httplib::Request&, httplib::Response& res) {
                // Removing a coupon that isn't there is no error: the cart is answered all the
                // same.
                storedCart(s)["coupon"] = nullptr;
                answer(s, res);
              }));

  // Bundles: a mode and 2 to 4 courses, priced by the mode's price for that many; the courses
  // leave the cart as single items.
  api_.Post("/cart/bundle", asStudent([this, answer](Student& s, const httplib::Request& req, httplib::Response& res) {
              auto body = objectBody(req, res);
              if (!body) return;
              const Json modeKey = body->value("mode", Json());
              const Json ids = body->value("course_ids", Json());
              // Checking that the ids are all text here lets the code below read them as strings
              // without a test of its own.
              if (!modeKey.is_string() || !ids.is_array() ||
                  std::any_of(ids.begin(), ids.end(), [](const Json& v) { return !v.is_string(); })) {
                sendError(res, 400, "bad_request", "A bundle needs `mode` (text) and `course_ids` (a list of texts).");
                return;
              }
              const Json shopBundles = catalogue_.value("shop", Json::object()).value("bundles", Json::object());
              // Stays null when no mode has the requested key, which is tested together with the
              // prices below.
              Json mode;
              for (const auto& m : shopBundles.value("modes", Json::array()))
                if (m.value("key", "") == modeKey.get<std::string>()) mode = m;
              // The mode's prices are keyed by the number of courses as text, so three ids look up
              // "3". The keys present in the catalogue therefore decide which sizes are allowed,
              // and an empty list looks up "0".
              const std::string count = std::to_string(ids.size());
              if (mode.is_null() || !mode.value("prices", Json::object()).contains(count)) {
                sendError(res, 400, "bad_bundle", "Pick 2 to 4 subjects for this bundle.");
                return;
              }
              // What the courses would cost one by one at the mode's tier. An unknown course ends
              // the request in this loop, before the cart is changed.
              long long singleTotal = 0;
              for (const auto& id : ids) {
                const Json* course = findCourse(id.get<std::string>());
                if (!course) {
                  sendError(res, 404, "not_found", "This course doesn’t exist.");
                  return;
                }
                singleTotal += priceAtTier(*course, mode.value("tier", kDefaultTier));
              }
              const long long price = mode["prices"][count].get<long long>();
              Json& cart = storedCart(s);
              Json kept = Json::array();
              for (const auto& item : cart["items"])
                if (!holds(ids, item.value("course_id", ""))) kept.push_back(item);
              cart["items"] = std::move(kept);
              // The counter is kept in the cart and isn't lowered when a bundle is deleted, so ids
              // aren't reused: after "bundle-1" is removed, the next one is "bundle-2".
              const int next = cart.value("next_bundle", 1);
              cart["next_bundle"] = next + 1;
              // Prices are fixed at this moment. Singles of 1500 against a bundle price of 1200
              // store savings of 300; a bundle dearer than its singles stores 0.
              cart["bundles"].push_back(Json{{"id", "bundle-" + std::to_string(next)},
                                             {"mode", mode.value("key", "")},
                                             {"tier", mode.value("tier", kDefaultTier)},
                                             {"price", price},
                                             {"single_total", singleTotal},
                                             {"savings", std::max(0LL, singleTotal - price)},
                                             {"course_ids", ids}});
              answer(s, res);
            }));
  api_.Delete(R"(/cart/bundle/([^/]+))",
              asStudent([answer](Student& s, const httplib::Request& req, httplib::Response& res) {
                // Deleting a bundle removes its courses with it; they don't come back as single
                // items.
                Json& bundles = storedCart(s)["bundles"];
                Json kept = Json::array();
                for (const auto& b : bundles)
                  if (b.value("id", "") != req.matches[1].str()) kept.push_back(b);
                if (kept.size() == bundles.size()) {
                  sendError(res, 404, "not_in_cart", "This bundle isn’t in your cart.");
                  return;
                }
                bundles = std::move(kept);
                answer(s, res);
              }));
}

}  // namespace velmora::devserver
