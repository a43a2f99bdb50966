/*
 * Turns the packages loaded for one course into the values its sheet shows, and carries out the
 * purchase. Loading fills the package data or sets the failure flag; choosing a plan only stores
 * its key. The plan list and the buy bar are recomputed from these on each read, and both go
 * through the same selection, so they agree on the chosen plan. Loading and buying run as
 * coroutines that check after their wait that the state still exists and has not been closed
 * before touching it.
 */
#include "app/features/packages/presentation/packages_sheet_state.h"

#include "app/core/payments/money.h"
#include "app/core/router/page_context.h"
#include "app/core/strings/app_strings.h"
#include "app/core/utils/detached.h"
#include "app/features/packages/presentation/opening_countdown.h"

#include <QPointer>

namespace velmora {

namespace {

const QString kTopper = QStringLiteral("topper");
const QString kHustler = QStringLiteral("hustler");

struct FeatureRow {
  QString (*label)();
  bool inHustler;
};

// The rows marked false are the ones Topper adds; their number, five here, must match kExtras,
// which is passed to the bar's hint.
const FeatureRow kRows[] = {
    {&AppStrings::packRowCondensed, true},   {&AppStrings::packRowQuestions, true},
    {&AppStrings::packRowDetailed, false},   {&AppStrings::packRowCheatsheets, false},
    {&AppStrings::packRowFlashcards, false}, {&AppStrings::packRowMindmaps, false},
    {&AppStrings::packRowQuizzes, false},
};

QVariant dateOrNone(const std::optional<QDateTime>& d) { return d ? QVariant(*d) : QVariant(); }

}  // namespace

PackagesSheetState::PackagesSheetState(PageContext& host, Course course, std::function<void()> onContinueFree,
                                       Loader load, AddAtTier addAtTier, CountdownClock* clock, QObject* parent)
    : QObject(parent),
      host_(host),
      course_(std::move(course)),
      onContinueFree_(std::move(onContinueFree)),
      load_(std::move(load)),
      addAtTier_(std::move(addAtTier)),
      clock_(clock ? clock : CountdownClock::system(this)) {}

PackagesSheetState::Look PackagesSheetState::look() const {
  if (failed_) return Failed;
  return packages_ ? Loaded : Loading;
}

QString PackagesSheetState::subtitle() const { return course_.code() + QStringLiteral(" · ") + course_.title(); }

// A missing or unknown value falls through to 3-5, which is also what unitsText uses until the
// packages arrive.
QString PackagesSheetState::unitRange(const std::optional<QString>& sessional) {
  if (sessional == QStringLiteral("1")) return QStringLiteral("1-2");
  if (sessional == QStringLiteral("both")) return QStringLiteral("1-5");
  return QStringLiteral("3-5");
}

QString PackagesSheetState::unitsText() const {
  return AppStrings::packUnlocksUnits(unitRange(packages_ ? packages_->sessional : std::nullopt));
}

bool PackagesSheetState::owned(const CoursePackages& packages, const PackageOption& option) {
  // The option's own flag decides when present, even if it says no. Without it, an owned tier of 2
  // or 3 covers every option, and another tier covers only the option with the same tier: owned
  // tier 2 makes a tier 1 option owned, while owned tier 1 leaves a tier 2 option unowned.
  if (option.owned) return *option.owned;
  if (packages.ownedTier == 2 || packages.ownedTier == 3) return true;
  return option.tier && *option.tier == packages.ownedTier;
}

QList<PackageOption> PackagesSheetState::paid() const {
  QList<PackageOption> out;
  if (!packages_) return out;
  if (auto t = packages_->byKey(kTopper)) out << *t;
  if (auto h = packages_->byKey(kHustler)) out << *h;
  return out;
}

// The student's choice wins while it is among the offered plans; a stored key that matches none is
// ignored. Otherwise the first plan that is available and not owned is taken, so with only Topper
// owned and Hustler available it is Hustler. If none qualifies, the first offered plan stands in.
// The result is empty while nothing is loaded or when neither paid plan is offered.
std::optional<PackageOption> PackagesSheetState::selected() const {
  const QList<PackageOption> options = paid();
  if (options.isEmpty()) return std::nullopt;
  if (selectedKey_)
    for (const PackageOption& o : options)
      if (o.key == *selectedKey_) return o;
  for (const PackageOption& o : options)
    if (o.available && !owned(*packages_, o)) return o;
  return options.first();
}

QVariantList PackagesSheetState::plans() const {
  QVariantList out;
  const std::optional<PackageOption> chosen = selected();
  for (const PackageOption& o : paid()) {
    const bool topper = o.key == kTopper;
    const bool isOwned = owned(*packages_, o);
    // The order decides: owned beats everything, and Topper stays "best" even before it opens, so
    // only an unowned Hustler can show the countdown.
    QString badge = QStringLiteral("open");
    if (isOwned)
      badge = QStringLiteral("owned");
    else if (topper)
      badge = QStringLiteral("best");
    else if (!o.available)
      badge = QStringLiteral("countdown");
    QVariantList features;
    for (const FeatureRow& row : kRows)
      features << QVariantMap{{QStringLiteral("label"), row.label()},
                              {QStringLiteral("included"), topper || row.inHustler}};
    // A list price is passed on only when it is above the real one: 500 against 400 is kept, 400
    // against 400 becomes an empty string.
    const bool struck = o.listPrice && o.price < *o.listPrice;
    out << QVariantMap{{QStringLiteral("key"), o.key},
                       {QStringLiteral("name"), topper ? AppStrings::packTopperName() : AppStrings::packHustlerName()},
                       {QStringLiteral("tag"), topper ? AppStrings::packTopperTag() : AppStrings::packHustlerTag()},
                       {QStringLiteral("price"), Money::fmt(o.price)},
                       {QStringLiteral("listPrice"), struck ? Money::fmt(*o.listPrice) : QString()},
                       {QStringLiteral("selected"), chosen && chosen->key == o.key},
                       {QStringLiteral("owned"), isOwned},
                       {QStringLiteral("badge"), badge},
                       {QStringLiteral("opensAt"), dateOrNone(o.availableFrom)},
                       {QStringLiteral("features"), features}};
  }
  return out;
}

bool PackagesSheetState::offersFree() const {
  return packages_ && packages_->byKey(QStringLiteral("free")) && onContinueFree_;
}

QString PackagesSheetState::freeFeatures() const {
  if (!packages_) return {};
  const auto free = packages_->byKey(QStringLiteral("free"));
  return free ? free->features.join(QStringLiteral(" · ")) : QString();
}

QString PackagesSheetState::bundleFrom() const {
  if (!packages_ || !packages_->bundle) return {};
  return AppStrings::packBundleFrom(Money::fmt(packages_->bundle->fromPrice));
}

// A failed reload hides the bar even though the packages from an earlier load are still held.
bool PackagesSheetState::hasBar() const { return !failed_ && selected().has_value(); }

QString PackagesSheetState::barPrice() const {
  const auto o = selected();
  return o ? Money::fmt(o->price) : QString();
}

QString PackagesSheetState::barHint() const {
  const auto o = selected();
  if (!o || owned(*packages_, *o)) return {};
  const auto topper = packages_->byKey(kTopper);
  const auto hustler = packages_->byKey(kHustler);
  // Topper at 500 and Hustler at 300 give 200, which goes into one of two texts depending on which
  // plan is selected. With one plan missing the difference is 0, and like any result below 1 it
  // leaves the hint empty.
  const qint64 difference = topper && hustler ? topper->price - hustler->price : 0;
  if (difference < 1) return {};
  if (o->key == kTopper) return AppStrings::packTopperMore(Money::fmt(difference), kExtras);
  return AppStrings::packTopperAdds(kExtras, Money::fmt(difference));
}

PackagesSheetState::BarAction PackagesSheetState::barAction() const {
  const auto o = selected();
  if (!o) return Unbuyable;
  if (owned(*packages_, *o)) return Owned;
  if (!o->available) return Countdown;
  return o->tier ? Buy : Unbuyable;
}

QString PackagesSheetState::barKey() const {
  const auto o = selected();
  return o ? o->key : QString();
}

QString PackagesSheetState::buyLabel() const {
  switch (barAction()) {
    case Owned:
      return AppStrings::packOwnedShort();
    case Countdown:
      return {};
    case Buy:
    case Unbuyable:
      break;
  }
  return barKey() == kTopper ? AppStrings::packGetTopper() : AppStrings::packGetHustlerShort();
}

QVariant PackagesSheetState::barOpensAt() const {
  const auto o = selected();
  return o ? dateOrNone(o->availableFrom) : QVariant();
}

void PackagesSheetState::select(const QString& key) {
  selectedKey_ = key;
  emit changed();
}

void PackagesSheetState::load() { detached(loadTask()); }
void PackagesSheetState::buy() { detached(buyTask()); }

QCoro::Task<void> PackagesSheetState::loadTask() {
  QPointer<PackagesSheetState> self(this);
  failed_ = false;
  emit changed();
  std::optional<CoursePackages> answer;
  try {
    auto request = load_(course_.id());
    answer = co_await std::move(request);
  } catch (...) {
    // Every failure shows the same view; nothing of it is shown.
  }
  if (!self || self->closed_) co_return;
  if (answer)
    self->packages_ = std::move(answer);
  else
    self->failed_ = true;
  emit self->changed();
}

QCoro::Task<void> PackagesSheetState::buyTask() {
  const std::optional<PackageOption> option = selected();
  // The busy flag turns away a second call while one purchase is still waiting.
  if (busy_ || !option || !option->tier || barAction() != Buy) co_return;
  QPointer<PackagesSheetState> self(this);
  busy_ = true;
  emit changed();
  auto adding = addAtTier_(course_, *option->tier);
  const std::optional<QString> error = co_await std::move(adding);
  // The cart has changed either way; a sheet that went shows nothing of it.
  if (!self || self->closed_) co_return;
  PageContext& host = self->host_;
  // The busy flag stays set on success, so no second purchase can start while the sheet goes; it
  // is cleared only after a failure, when the student may try again.
  if (!error) {
    host.closeSheet();
    host.open(QStringLiteral("/cart/payment"));
    co_return;
  }
  self->busy_ = false;
  emit self->changed();
  host.showSnackBar(*error);
}

void PackagesSheetState::continueFree() {
  // Copied first, since closing the sheet may end this object and the member with it.
  const std::function<void()> then = onContinueFree_;
  host_.closeSheet();
  if (then) then();
}

void PackagesSheetState::openBundles() {
  PageContext& host = host_;
  host.closeSheet();
  host.open(QStringLiteral("/bundle"));
}

}  // namespace velmora
