/*
 * Runs the bundle page: it loads what can be bundled, tracks the chosen mode, size and subjects,
 * and buys the result. Prices, hints and rows are not stored but worked out on each read from the
 * loaded options and the three choices, so a change to these must be followed by changed() for the
 * view to catch up. A purchase adds the bundle, reloads the cart and then opens the payment page.
 * Both requests can outlast the page, so their tasks check that it still exists before touching
 * it.
 */
#include "app/features/packages/presentation/bundle_page.h"

#include "app/core/error/exceptions.h"
#include "app/core/payments/money.h"
#include "app/core/router/page_context.h"
#include "app/core/router/screen_url.h"
#include "app/core/strings/app_strings.h"
#include "app/core/utils/detached.h"
#include "app/features/packages/presentation/opening_countdown.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr int kMaxPicks = 4;
const QString kHustler = QStringLiteral("hustler");

qint64 divideRounded(qint64 price, int n) { return qint64(std::llround(double(price) / n)); }

}  // namespace

BundlePage::BundlePage(PageContext& pages, Calls calls, CountdownClock* clock, QObject* parent)
    : QObject(parent), pages_(pages), calls_(std::move(calls)), clock_(clock ? clock : CountdownClock::system(this)) {}

std::optional<BundleMode> BundlePage::current() const { return options_ ? options_->mode(modeKey_) : std::nullopt; }

// The size being priced is the larger of the asked size and the number of picks, kept within 2 to
// 4. With nothing asked and one pick it is 2; with 2 asked and three picks it is 3.
int BundlePage::count() const {
  return std::clamp(std::max(desiredSize_.value_or(2), int(picked_.size())), 2, kMaxPicks);
}

std::optional<qint64> BundlePage::price() const {
  const auto mode = current();
  return mode ? priceFor(mode->prices, count()) : std::nullopt;
}

QList<BundleCandidate> BundlePage::eligible() const {
  QList<BundleCandidate> out;
  if (!options_) return out;
  for (const BundleCandidate& c : options_->candidates)
    if (c.canBuy(modeKey_)) out << c;
  return out;
}

qint64 BundlePage::single(const BundleCandidate& c) const {
  return modeKey_ == kHustler ? c.singleHustlerPrice : c.singleTopperPrice;
}

// Sums over the loaded candidates, so a pick that a reload no longer lists adds nothing.
qint64 BundlePage::singleTotal() const {
  qint64 sum = 0;
  if (!options_) return sum;
  for (const BundleCandidate& c : options_->candidates)
    if (picked_.contains(c.courseId)) sum += single(c);
  return sum;
}

bool BundlePage::canBuyNow() const {
  const auto mode = current();
  return mode && mode->available && complete() && !busy_;
}

// Says "about" when the division leaves a remainder: 1000 for 3 shows about 333, while 900 for 3
// shows exactly 300. `size` must not be zero.
QString BundlePage::each(qint64 price, int size) {
  const QString amount = Money::fmt(divideRounded(price, size));
  return price % size != 0 ? AppStrings::bundleAboutEach(amount) : AppStrings::bundleEach(amount);
}

QString BundlePage::nudge(int eligibleCount) const {
  const auto mode = current();
  if (!mode || !complete()) return {};
  const int k = int(picked_.size());
  if (k == kMaxPicks) return AppStrings::bundleLowest();
  const auto pk = priceFor(mode->prices, k);
  const auto next = priceFor(mode->prices, k + 1);
  // Suggests one more subject only if another can be bought and each would then cost less. With 2
  // for 1000 and 3 for 1200, the share falls from 500 to 400, so the nudge names 400.
  if (pk && next && k < eligibleCount && double(*next) / (k + 1) < double(*pk) / k)
    return AppStrings::bundleAddOne(each(*next, k + 1));
  return {};
}

std::pair<QString, QString> BundlePage::savingBenefit() const {
  QList<qint64> singles;
  for (const BundleCandidate& c : eligible()) singles << single(c);
  std::sort(singles.begin(), singles.end(), std::greater<>());
  const auto mode = current();
  // Tries the largest bundle first, against the dearest single prices, and stops at the first real
  // saving. Singles of 900, 800 and 700 with a bundle of 3 at 2000 give a saving of 400. Sizes
  // without a price are skipped.
  for (int n = std::min(int(singles.size()), kMaxPicks); n >= 2; --n) {
    const auto p = mode ? priceFor(mode->prices, n) : std::nullopt;
    if (!p) continue;
    qint64 top = 0;
    for (int i = 0; i < n; ++i) top += singles[i];
    const qint64 saving = top - *p;
    if (saving > 0)
      return {AppStrings::bundleSaveTitle(n, Money::fmt(saving)), AppStrings::bundleSaveBody(each(*p, n))};
  }
  return {AppStrings::bundleBiggerTitle(), AppStrings::bundleBiggerBody()};
}

QString BundlePage::reason(const QString& errorText) {
  QString text = errorText;
  // Cuts out the first such marker, 11 characters long, wherever it stands; if no text is left, a
  // general message is used.
  const qsizetype at = text.indexOf(QStringLiteral("Exception: "));
  if (at >= 0) text.remove(at, 11);
  text = text.trimmed();
  return text.isEmpty() ? AppStrings::bundleFailed() : text;
}

// Failure comes first, so a failed reload shows the failure view even though the earlier options
// are still held.
BundlePage::Look BundlePage::look() const {
  if (failed_) return Failed;
  if (!options_) return Loading;
  return options_->modes.isEmpty() ? NotOnSale : Ready;
}

bool BundlePage::hasBar() const { return options_ && !options_->modes.isEmpty(); }

QVariantList BundlePage::modes() const {
  QVariantList out;
  if (!options_) return out;
  for (const BundleMode& m : options_->modes) {
    const bool hustler = m.key == kHustler;
    QString badge = QStringLiteral("open");
    if (!m.available)
      badge = QStringLiteral("countdown");
    else if (!hustler)
      badge = QStringLiteral("best");
    QString from;
    if (!m.prices.empty()) {
      qint64 lowest = -1;
      for (const auto& [n, p] : m.prices) {
        if (n <= 0) continue;
        // For 1000 over 3 this gives 334, where each() would round to 333, so the "from" price is
        // never below the true share.
        const qint64 perSubject = (p + n - 1) / n;  // rounded up to a whole rupee
        if (lowest < 0 || perSubject < lowest) lowest = perSubject;
      }
      if (lowest >= 0) from = Money::fmt(lowest);
    }
    out << QVariantMap{
        {QStringLiteral("key"), m.key},
        {QStringLiteral("title"), hustler ? AppStrings::packHustlerName() : AppStrings::packTopperName()},
        {QStringLiteral("subtitle"), hustler ? AppStrings::packHustlerTag() : AppStrings::packTopperTag()},
        {QStringLiteral("selected"), m.key == modeKey_},
        {QStringLiteral("badge"), badge},
        {QStringLiteral("opensAt"), m.availableFrom ? QVariant(*m.availableFrom) : QVariant()},
        {QStringLiteral("fromPrice"), from}};
  }
  return out;
}

QVariantList BundlePage::steps() const {
  QVariantList out;
  const auto mode = current();
  if (!mode) return out;
  PriceMap sorted = mode->prices;
  // Sorts a copy by size, since the price map keeps the order it was read in.
  std::sort(sorted.begin(), sorted.end());
  const int eligibleCount = int(eligible().size());
  for (const auto& [n, p] : sorted)
    out << QVariantMap{{QStringLiteral("size"), n},
                       {QStringLiteral("label"), AppStrings::bundleSubjects(n)},
                       {QStringLiteral("price"), Money::fmt(p)},
                       {QStringLiteral("each"), n > 0 ? each(p, n) : QString()},
                       {QStringLiteral("selected"), n == count()},
                       {QStringLiteral("enabled"), n <= eligibleCount}};
  return out;
}

QString BundlePage::pickedText() const { return AppStrings::bundlePicked(int(picked_.size()), count()); }

QString BundlePage::nudgeText() const { return nudge(int(eligible().size())); }

QVariantList BundlePage::subjects() const {
  QVariantList out;
  for (const BundleCandidate& c : eligible()) {
    const bool isPicked = picked_.contains(c.courseId);
    // At the limit of four, only picked rows stay enabled, so one can be dropped to make room.
    out << QVariantMap{
        {QStringLiteral("courseId"), c.courseId}, {QStringLiteral("title"), c.title},
        {QStringLiteral("code"), c.code},         {QStringLiteral("price"), Money::fmt(single(c))},
        {QStringLiteral("picked"), isPicked},     {QStringLiteral("enabled"), isPicked || picked_.size() < kMaxPicks}};
  }
  return out;
}

// Shows the price for count(), which may be larger than the number of picks; a size the mode does
// not price shows the prompt instead.
QString BundlePage::barPrice() const {
  const auto p = price();
  return p ? Money::fmt(*p) : AppStrings::bundleSelectMore();
}

QString BundlePage::barHint() const {
  const int remaining = std::max(0, count() - int(picked_.size()));
  if (remaining == 0) {
    const auto p = price();
    if (p && singleTotal() - *p > 0) return AppStrings::bundleYouSave(Money::fmt(singleTotal() - *p));
    return {};
  }
  if (remaining == 1) return AppStrings::bundlePickOne();
  return AppStrings::bundlePickMore(remaining);
}

bool BundlePage::barCountdown() const {
  const auto mode = current();
  return mode && !mode->available;
}

QVariant BundlePage::barOpensAt() const {
  const auto mode = current();
  return mode && mode->availableFrom ? QVariant(*mode->availableFrom) : QVariant();
}

// Switching mode drops picks that cannot be bought in the new one and keeps the others in their
// order. The asked size is left alone, so count() can stay above the remaining picks.
void BundlePage::pickMode(const QString& key) {
  modeKey_ = key;
  QStringList kept;
  for (const QString& id : picked_) {
    bool buyable = false;
    if (options_)
      for (const BundleCandidate& c : options_->candidates)
        if (c.courseId == id && c.canBuy(key)) buyable = true;
    if (buyable) kept << id;
  }
  picked_ = kept;
  emit changed();
}

void BundlePage::pickSize(int size) {
  desiredSize_ = size;
  // Drops the latest picks first: asking for 2 with A, B and C picked keeps A and B. Otherwise
  // count() would stay at 3. The lower bound matters because mid() takes a negative length as
  // "everything".
  if (picked_.size() > size) picked_ = picked_.mid(0, std::max(0, size));
  emit changed();
}

// A pick beyond the asked size is accepted and raises count(); a fifth is ignored, with no signal.
void BundlePage::toggle(const QString& courseId) {
  if (picked_.contains(courseId))
    picked_.removeOne(courseId);
  else if (picked_.size() < kMaxPicks)
    picked_ << courseId;
  else
    return;
  emit changed();
}

void BundlePage::info() {
  SheetRequest sheet{qmlScreen("Velmora.Packages", "BundleInfoSheet"), {}, 640, 24};
  detached(pages_.showSheet(std::move(sheet), this));
}

void BundlePage::load() { detached(loadTask()); }
void BundlePage::buy() {
  if (canBuyNow()) detached(buyTask());
}
void BundlePage::onBack() { pages_.pop(); }

QCoro::Task<void> BundlePage::loadTask() {
  // The page may be destroyed during the wait; this pointer then turns null, and the task ends
  // without touching members.
  QPointer<BundlePage> self(this);
  failed_ = false;
  emit changed();
  std::optional<BundleOptions> answer;
  try {
    auto request = calls_.bundles();
    answer = co_await std::move(request);
  } catch (...) {
    // Shown as the failure view; the options and picks stay.
  }
  if (!self) co_return;
  if (!answer) {
    self->failed_ = true;
    emit self->changed();
    co_return;
  }
  const bool first = !self->options_;
  self->options_ = std::move(answer);
  // Preselects up to two buyable subjects already in the cart, on the first successful load only,
  // so a later reload does not alter the user's picks.
  if (first) {
    int added = 0;
    for (const BundleCandidate& c : self->options_->candidates) {
      if (added == 2) break;
      if (c.inCart && c.canBuy(self->modeKey_) && !self->picked_.contains(c.courseId)) {
        self->picked_ << c.courseId;
        ++added;
      }
    }
  }
  emit self->changed();
}

QCoro::Task<void> BundlePage::buyTask() {
  QPointer<BundlePage> self(this);
  // Set before the first wait, so canBuyNow() refuses a second tap while the purchase is running.
  busy_ = true;
  emit changed();
  std::optional<QString> failure;
  try {
    auto adding = calls_.addBundle(modeKey_, QStringList(picked_));
    co_await std::move(adding);
  } catch (...) {
    failure = reason(textOfThrown(std::current_exception()));
  }
  // Reloads only after a successful add and while the page exists. A failed reload does not undo
  // the purchase, so the payment page still opens.
  if (!failure && self) {
    try {
      auto reloading = self->calls_.reloadCart();
      co_await std::move(reloading);
    } catch (...) {
      // The cart shows its own failure; the payment flow reads the cart again anyway.
    }
  }
  // If the page is gone, neither the message nor the payment page is shown, even though the bundle
  // may already be in the cart.
  if (!self) co_return;
  if (failure)
    self->pages_.showSnackBar(*failure);
  else
    self->pages_.open(QStringLiteral("/cart/payment"));
  self->busy_ = false;
  emit self->changed();
}

}  // namespace velmora
