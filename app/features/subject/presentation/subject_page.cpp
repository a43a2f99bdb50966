#include "app/features/subject/presentation/subject_page.h"

#include "app/core/error/exceptions.h"
#include "app/core/format/day_format.h"
#include "app/core/format/shown_text.h"
#include "app/core/format/time_format.h"
#include "app/core/payments/course_cart.h"
#include "app/core/payments/money.h"
#include "app/core/payments/packages_sheet.h"
#include "app/core/router/page_context.h"
#include "app/core/router/screen_url.h"
#include "app/core/strings/app_strings.h"
#include "app/core/strings/app_strings_signals.h"
#include "app/core/utils/detached.h"
#include "app/core/utils/path_segment.h"
#include "app/features/subject/presentation/course_page_rules.h"
#include "app/features/subject/presentation/write_review_form.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace velmora {

namespace {

// On wide windows the course sheets keep to a readable width; below it they span the window.
constexpr qreal kSheetMaxWidth = 640;

const char* const kReasonKeys[] = {"spam", "abusive", "inappropriate", "misleading", "other"};

QString reasonLabel(const QString& key) {
  if (key == QLatin1String("spam")) return AppStrings::reasonSpam();
  if (key == QLatin1String("abusive")) return AppStrings::reasonAbusive();
  if (key == QLatin1String("inappropriate")) return AppStrings::reasonInappropriate();
  if (key == QLatin1String("misleading")) return AppStrings::reasonMisleading();
  return AppStrings::reasonOther();
}

std::optional<QDate> availableDay(const Course& course) {
  if (!course.availableFrom()) return std::nullopt;
  return course.availableFrom()->date();
}

}  // namespace

SubjectPage::SubjectPage(PageContext& pages, std::shared_ptr<SubjectCubit> cubit, QString courseId,
                         Collaborators collaborators, QObject* parent)
    : QObject(parent),
      pages_(pages),
      cubit_(std::move(cubit)),
      courseId_(std::move(courseId)),
      collaborators_(std::move(collaborators)) {
  connect(cubit_.get(), &CubitBase::stateChanged, this, &SubjectPage::follow);
  // The texts made here (dates, reasons) follow the language.
  connect(AppStrings::notifier(), &AppStringsSignals::languageChanged, this, &SubjectPage::changed);
  detached([c = cubit_, id = courseId_] { return c->load(id); });
}

SubjectPage::~SubjectPage() { cubit_->close(); }

void SubjectPage::follow() {
  syncSheet();
  emit changed();
}

SubjectPage::Look SubjectPage::look() const {
  const auto& detail = cubit_->state().detail;
  if (detail.hasData()) return Overview;
  if (detail.isFailure()) return Failure;
  return Loading;
}

SubjectPage::Sheet SubjectPage::sheet() const {
  switch (cubit_->state().sheet) {
    case SubjectSheet::none:
      return NoSheet;
    case SubjectSheet::plan:
      return Plan;
    case SubjectSheet::review:
      return PurchaseReview;
    case SubjectSheet::writeReview:
      return WriteReview;
  }
  return NoSheet;
}

QVariantMap SubjectPage::course() const {
  const SubjectDetail* d = loaded();
  return d ? d->course.toVariantMap() : QVariantMap();
}

QVariantList SubjectPage::units() const {
  QVariantList out;
  if (const SubjectDetail* d = loaded())
    for (const CourseUnit& u : d->units)
      out << QVariantMap{{QStringLiteral("id"), u.id},
                         {QStringLiteral("index"), u.index},
                         {QStringLiteral("title"), u.title},
                         {QStringLiteral("locked"), u.locked}};
  return out;
}

QVariantList SubjectPage::instructors() const {
  QVariantList out;
  if (const SubjectDetail* d = loaded())
    for (const Instructor& i : d->instructors)
      out << QVariantMap{{QStringLiteral("name"), i.name},
                         {QStringLiteral("role"), i.role},
                         {QStringLiteral("units"), i.units},
                         {QStringLiteral("image"), i.image},
                         {QStringLiteral("initials"), i.initials()}};
  return out;
}

QVariantList SubjectPage::reviews() const {
  QVariantList out;
  if (const SubjectDetail* d = loaded())
    for (const CourseReview& r : d->reviews) {
      // One character, even one outside the basic plane.
      const QString initial = r.author.left(!r.author.isEmpty() && r.author.at(0).isHighSurrogate() ? 2 : 1).toUpper();
      out << QVariantMap{
          {QStringLiteral("id"), r.id},
          {QStringLiteral("author"), r.author},
          {QStringLiteral("initial"), initial},
          {QStringLiteral("rating"), r.rating},
          {QStringLiteral("comment"), shownText(r.comment)},
          // Labelled as it shows, so a language switch relabels it at once.
          {QStringLiteral("createdLabel"), r.createdAt.isValid() ? timeAgo(r.createdAt) : r.createdLabel},
          {QStringLiteral("image"), r.image},
          {QStringLiteral("mine"), r.mine}};
    }
  return out;
}

QString SubjectPage::averageText() const {
  const SubjectDetail* d = loaded();
  return d ? averageRatingText(d->averageRating()) : QString();
}

int SubjectPage::averageStars() const {
  const SubjectDetail* d = loaded();
  return d ? averageRatingStars(d->averageRating()) : 0;
}

QVariantMap SubjectPage::plan() const {
  const SubjectDetail* d = loaded();
  if (!d) return {};
  const std::optional<qint64> struck = struckPlanPrice(*d);
  return {{QStringLiteral("preRegistration"), d->course.preRegistration()},
          {QStringLiteral("availableFrom"),
           d->course.preRegistration() ? availableFromLabel(availableDay(d->course)) : QString()},
          {QStringLiteral("description"), planDescription(d->course.description())},
          {QStringLiteral("name"), d->plan.name},
          {QStringLiteral("tag"), d->plan.tag},
          {QStringLiteral("features"), d->plan.features},
          {QStringLiteral("price"), Money::symbol() + Money::amount(d->plan.price)},
          {QStringLiteral("struckPrice"), struck ? Money::fmt(*struck) : QString()}};
}

QVariantMap SubjectPage::purchase() const {
  const SubjectDetail* d = loaded();
  if (!d) return {};
  const Course& c = d->course;
  // Only figures the cart really knows are shown; without them the total is the price.
  const std::optional<CourseCart::Savings> savings =
      collaborators_.cart ? collaborators_.cart->savings() : std::optional<CourseCart::Savings>();
  const qint64 discount = savings ? savings->discount : 0;
  return {{QStringLiteral("title"), c.title()},
          {QStringLiteral("subtitle"), c.subtitle()},
          {QStringLiteral("tag"), c.tag()},
          {QStringLiteral("price"), Money::fmt(c.price())},
          {QStringLiteral("hasSavings"), savings.has_value()},
          {QStringLiteral("availableMudras"), savings ? QString::number(savings->availableMudras) : QString()},
          {QStringLiteral("mudrasApplied"), savings ? savings->mudrasApplied : 0},
          {QStringLiteral("discount"), savings ? QStringLiteral("-") + Money::fmt(discount) : QString()},
          // A discount above the price never makes the total negative.
          {QStringLiteral("total"), Money::amount(std::max<qint64>(0, c.price() - discount))}};
}

QVariantList SubjectPage::reportReasons() const {
  QVariantList out;
  for (const char* key : kReasonKeys) {
    const QString k = QString::fromLatin1(key);
    out << QVariantMap{{QStringLiteral("key"), k}, {QStringLiteral("label"), reasonLabel(k)}};
  }
  return out;
}

void SubjectPage::onBack() {
  // A back while a sheet is up closes the sheet and keeps the page.
  if (cubit_->state().sheet != SubjectSheet::none) {
    cubit_->closeSheet();
    return;
  }
  pages_.pop();
}

void SubjectPage::onProfile() { pages_.open(QStringLiteral("/profile")); }

void SubjectPage::onRetry() {
  detached([c = cubit_, id = courseId_] { return c->load(id); });
}

void SubjectPage::onEnroll() {
  const SubjectDetail* d = loaded();
  if (d && collaborators_.packages) {
    detached(enrollWithPackages(d->course));
    return;
  }
  detached(enrollFree());
}

QCoro::Task<void> SubjectPage::enrollWithPackages(Course course) {
  QPointer<SubjectPage> self(this);
  const auto packages = collaborators_.packages;
  PageContext& pages = pages_;
  std::function<void()> continueFree = [self] {
    if (self) detached(self->enrollFree());
  };
  auto showing = packages->show(pages, std::move(course), continueFree);
  co_await std::move(showing);
}

QCoro::Task<void> SubjectPage::enrollFree() {
  QPointer<SubjectPage> self(this);
  const auto cubit = cubit_;
  auto enrolling = cubit->enroll(courseId_);
  const std::optional<QString> failure = co_await std::move(enrolling);
  if (!self) co_return;
  self->pages_.showSnackBar(failure ? *failure : AppStrings::addedToYourLearnPage());
}

void SubjectPage::onBuyNow() { cubit_->openReview(); }

void SubjectPage::onAddToCart() {
  if (const SubjectDetail* d = loaded()) detached(addToCart(d->course));
}

QCoro::Task<void> SubjectPage::addToCart(Course course) {
  QPointer<SubjectPage> self(this);
  const auto cubit = cubit_;
  const auto cart = collaborators_.cart;
  auto adding = cart->add(std::move(course));
  const Result<void> added = co_await std::move(adding);
  cubit->closeSheet();
  if (!self) co_return;
  self->pages_.showSnackBar(added.isOk() ? AppStrings::addedToCart() : added.failure().message());
}

void SubjectPage::onPay() {
  if (const SubjectDetail* d = loaded()) detached(pay(d->course));
}

QCoro::Task<void> SubjectPage::pay(Course course) {
  QPointer<SubjectPage> self(this);
  const auto cart = collaborators_.cart;
  const QString id = course.id();
  auto adding = cart->add(std::move(course));
  const Result<void> added = co_await std::move(adding);
  if (!self) co_return;
  // The payment flow pays for the cart: without the course in it there is nothing to pay for.
  if (!cart->contains(id)) {
    if (added.isErr()) self->pages_.showSnackBar(added.failure().message());
    co_return;
  }
  // The purchase sheet stays open in the state; it is drawn again when the student comes back.
  self->covered_ = true;
  self->syncSheet();
  auto paying = self->pages_.push(QStringLiteral("/cart/payment"));
  co_await std::move(paying);
  if (!self) co_return;
  self->covered_ = false;
  self->syncSheet();
}

void SubjectPage::onCloseSheet() { cubit_->closeSheet(); }

void SubjectPage::onWriteReview() { cubit_->openWriteReview(); }

QCoro::Task<std::optional<QString>> SubjectPage::onSubmitReview(int rating, QString comment) {
  QPointer<SubjectPage> self(this);
  const auto cubit = cubit_;
  auto posting = cubit->submitReview(courseId_, rating, std::move(comment));
  std::optional<QString> failure = co_await std::move(posting);
  if (self && failure) self->pages_.showSnackBar(*failure);
  co_return failure;
}

void SubjectPage::onUnit(int index) {
  const SubjectDetail* d = loaded();
  if (!d || index < 0 || index >= d->units.size()) return;
  if (d->units.at(index).locked)
    onLockedUnit(index);
  else
    onOpenUnit(index);
}

void SubjectPage::onOpenUnit(int index) {
  const SubjectDetail* d = loaded();
  if (!d || index < 0 || index >= d->units.size()) return;
  try {
    pages_.open(QStringLiteral("/subject/roadmap/") + pathSegment(courseId_) + QLatin1Char('/') +
                pathSegment(d->units.at(index).id));
  } catch (const ArgumentError&) {
    // An id that cannot stand as one segment of a location leads nowhere.
  }
}

void SubjectPage::onLockedUnit(int index) {
  const SubjectDetail* d = loaded();
  if (!d || index < 0 || index >= d->units.size()) return;
  const CourseUnit& unit = d->units.at(index);
  switch (lockedUnitAction(d->course, unit)) {
    case LockedUnitAction::preRegistered:
      pages_.showSnackBar(AppStrings::youRePreRegistered(availableFromLabel(availableDay(d->course))));
      return;
    case LockedUnitAction::buy:
      if (collaborators_.packages) {
        auto showing = collaborators_.packages->show(pages_, d->course);
        detached(std::move(showing));
      } else {
        cubit_->openPlan();
      }
      return;
    case LockedUnitAction::reserved:
      pages_.showSnackBar(unit.lockedMessage.value_or(AppStrings::reservedForSessional12()));
      return;
  }
}

void SubjectPage::onReport(int index) {
  const SubjectDetail* d = loaded();
  if (!d || index < 0 || index >= d->reviews.size() || d->reviews.at(index).mine) return;
  detached(report(d->reviews.at(index).id));
}

QCoro::Task<void> SubjectPage::report(QString reviewId) {
  QPointer<SubjectPage> self(this);
  chosenReason_.reset();
  SheetRequest request{qmlScreen("Velmora.Subject", "ReportReasonSheet"),
                       {{QStringLiteral("page"), QVariant::fromValue(this)}},
                       kSheetMaxWidth,
                       24};
  auto showing = pages_.showSheet(std::move(request), this);
  co_await std::move(showing);
  if (!self || !self->chosenReason_) co_return;
  const QString reason = *std::exchange(self->chosenReason_, std::nullopt);
  const auto cubit = self->cubit_;
  auto reporting = cubit->reportReview(self->courseId_, std::move(reviewId), reason);
  const std::optional<QString> failure = co_await std::move(reporting);
  if (!self) co_return;
  self->pages_.showSnackBar(failure ? *failure : AppStrings::reviewReportedThanks());
}

void SubjectPage::onReasonChosen(const QString& key) {
  if (std::none_of(std::begin(kReasonKeys), std::end(kReasonKeys),
                   [&](const char* k) { return key == QLatin1String(k); }))
    return;
  chosenReason_ = key;
  pages_.closeSheet();
}

void SubjectPage::onAskBlock(int index) {
  const SubjectDetail* d = loaded();
  if (!d || index < 0 || index >= d->reviews.size() || d->reviews.at(index).mine) return;
  blockCandidate_ = d->reviews.at(index).id;
  emit changed();
}

void SubjectPage::onBlock() {
  if (blockCandidate_.isEmpty()) return;
  const QString reviewId = std::exchange(blockCandidate_, QString());
  emit changed();
  detached([c = cubit_, course = courseId_, reviewId] { return c->blockReviewer(course, reviewId); });
}

void SubjectPage::onDismissBlock() {
  if (blockCandidate_.isEmpty()) return;
  blockCandidate_.clear();
  emit changed();
}

void SubjectPage::syncSheet() {
  const SubjectSheet wanted = loaded() && !covered_ ? cubit_->state().sheet : SubjectSheet::none;
  if (wanted == shownSheet_) return;
  const bool wasShown = shownSheet_ != SubjectSheet::none;
  shownSheet_ = wanted;
  const int token = ++sheetToken_;
  if (form_) form_->deleteLater();
  form_ = nullptr;
  if (wanted == SubjectSheet::none) {
    if (wasShown) pages_.closeSheet();
    return;
  }
  detached(showCourseSheet(wanted, token));
}

QCoro::Task<void> SubjectPage::showCourseSheet(SubjectSheet sheet, int token) {
  QPointer<SubjectPage> self(this);
  SheetRequest request;
  request.maxWidth = kSheetMaxWidth;
  // The course page dims its overview more than other screens do under their sheets.
  request.scrim = 0.6;
  request.properties.insert(QStringLiteral("page"), QVariant::fromValue(this));
  switch (sheet) {
    case SubjectSheet::plan:
      request.content = qmlScreen("Velmora.Subject", "PlanSheet");
      // The sheet draws its own corners (8 and 12); the host's background stays under the larger.
      request.topRadius = 12;
      break;
    case SubjectSheet::review:
      request.content = qmlScreen("Velmora.Subject", "ReviewSheet");
      break;
    case SubjectSheet::writeReview:
      form_ = new WriteReviewForm(
          [this](int rating, QString comment) { return onSubmitReview(rating, std::move(comment)); }, this);
      request.content = qmlScreen("Velmora.Subject", "WriteReviewSheet");
      request.topRadius = 24;
      request.properties.insert(QStringLiteral("form"), QVariant::fromValue(form_.data()));
      break;
    case SubjectSheet::none:
      co_return;
  }
  auto showing = pages_.showSheet(std::move(request), this);
  co_await std::move(showing);
  if (!self || self->sheetToken_ != token) co_return;
  // The student closed it (the barrier, Escape) or another sheet took its place.
  self->shownSheet_ = SubjectSheet::none;
  if (self->form_) self->form_->deleteLater();
  self->form_ = nullptr;
  self->cubit_->closeSheet();
}

}  // namespace velmora
