/*
 * Turns the payment state into the texts and flags the QML screens bind to, and passes their taps
 * on to the cubit. The getters read shown_, a copy that follow() and hold() update, and not the
 * cubit's live state, so the properties stay consistent while a result is held back. A single
 * changed() signal refreshes them all. Taps start the cubit's coroutines detached, and their
 * outcome comes back through follow().
 */
#include "app/features/payment/presentation/payment_flow_page.h"

#include "app/core/payments/money.h"
#include "app/core/router/page_context.h"
#include "app/core/strings/app_strings.h"
#include "app/core/utils/detached.h"

#include <QVariantMap>

namespace velmora {

namespace {

const QString kSupportChat = QStringLiteral("/support/payment-chat");
// U+2212, the minus sign.
const QString kMinus = QStringLiteral("\u2212");

// Cancellation is not a result: it replaces the progress screen at once, without the hold.
bool isResult(const PaymentState& s) {
  return std::holds_alternative<PaymentSucceeded>(s) || std::holds_alternative<PaymentFailed>(s);
}

}  // namespace

PaymentFlowPage::PaymentFlowPage(PageContext& pages, std::shared_ptr<PaymentCubit> cubit, QObject* checkout,
                                 std::shared_ptr<Clock> clock, QObject* parent)
    : QObject(parent),
      pages_(pages),
      cubit_(std::move(cubit)),
      checkout_(checkout),
      clock_(std::move(clock)),
      shown_(cubit_->state()) {
  // Connected before start() runs, so a state emitted during that call is followed too.
  connect(cubit_.get(), &CubitBase::stateChanged, this, &PaymentFlowPage::follow);
  // The labels are built in the getters, so a language change only has to make the bindings read
  // them again.
  connect(AppStrings::notifier(), &AppStringsSignals::languageChanged, this, &PaymentFlowPage::changed);
  detached(cubit_->start());
}

PaymentFlowPage::~PaymentFlowPage() {
  ++holdGeneration_;
  // The cubit is shared and may outlive the page; closing it makes its running coroutines stop at
  // their next check.
  cubit_->close();
}

void PaymentFlowPage::follow() {
  const PaymentState& next = cubit_->state();
  if (std::holds_alternative<PaymentCancelled>(next)) pages_.pop();

  if (next == shown_) return;
  // verify() emits no processing state, so a second result can arrive during a hold. If a failure
  // starts hold 3 and a success comes 300 ms later as hold 4, hold 3 wakes at 750 ms, finds a
  // newer number and returns; the success shows at 1050 ms.
  if (std::holds_alternative<PaymentProcessing>(shown_) && isResult(next)) {
    // The payment-in-progress screen plays its exit before the result; a newer result restarts it.
    leaving_ = true;
    const int generation = ++holdGeneration_;
    emit changed();
    detached(hold(generation));
    return;
  }
  // Any other state is shown immediately, and the new number stops a pending hold from replacing
  // it later.
  ++holdGeneration_;
  leaving_ = false;
  shown_ = next;
  emit changed();
}

QCoro::Task<void> PaymentFlowPage::hold(int generation) {
  QPointer<PaymentFlowPage> self(this);
  // The local copy keeps the clock alive through the sleep even if the page is destroyed
  // meanwhile.
  std::shared_ptr<Clock> clock = clock_;
  auto wait = clock->sleep(kHold);
  co_await std::move(wait);
  if (!self || self->holdGeneration_ != generation) co_return;
  // The latest state, whichever started the hold.
  shown_ = cubit_->state();
  leaving_ = false;
  emit changed();
}

PaymentFlowPage::Stage PaymentFlowPage::stage() const {
  // The cases follow the order of the alternatives in PaymentState and must change with it. Stage
  // lists Failed before Success, the reverse of the variant, so the index cannot simply be cast.
  switch (shown_.index()) {
    case 0:
      return Review;
    case 1:
      return Loading;
    case 2:
      return Success;
    case 3:
      return Failed;
    default:
      return Cancelled;
  }
}

// The pointer leads into shown_ and is valid only until shown_ is next assigned, so callers use it
// at once and do not keep it. It is null outside the review.
const CartSummary* PaymentFlowPage::summary() const {
  const auto* review = std::get_if<PaymentChoosing>(&shown_);
  return review && review->summary ? &*review->summary : nullptr;
}

PaymentFlowPage::ReviewLook PaymentFlowPage::reviewLook() const {
  // The summary wins over an error: when an order could not be made, the lines stay and error()
  // supplies the text.
  if (summary()) return Lines;
  const auto* review = std::get_if<PaymentChoosing>(&shown_);
  return review && review->error ? Unreadable : Reading;
}

QVariantList PaymentFlowPage::reviewCourses() const {
  QVariantList list;
  if (const CartSummary* cart = summary())
    for (const Course& c : cart->courses)
      list << QVariantMap{{QStringLiteral("title"), c.title()}, {QStringLiteral("price"), Money::fmt(c.price())}};
  return list;
}

QString PaymentFlowPage::subtotal() const {
  const CartSummary* cart = summary();
  return Money::fmt(cart ? cart->subtotal() : 0);
}

QString PaymentFlowPage::couponAmount() const {
  const CartSummary* cart = summary();
  if (!cart || cart->couponDiscount() <= 0) return {};
  return kMinus + Money::fmt(cart->couponDiscount());
}

QString PaymentFlowPage::mudrasLabel() const {
  const CartSummary* cart = summary();
  if (!cart || cart->mudraMoney() <= 0) return {};
  // The label counts ten mudras per unit of money, so a mudraMoney() of 25 reads 250. The closing
  // bracket is added here, after the localised text.
  return AppStrings::paymentMudrasOpen() + QString::number(cart->mudraMoney() * 10) + QLatin1Char(')');
}

QString PaymentFlowPage::mudrasAmount() const {
  const CartSummary* cart = summary();
  if (!cart || cart->mudraMoney() <= 0) return {};
  return kMinus + Money::fmt(cart->mudraMoney());
}

QString PaymentFlowPage::total() const {
  const CartSummary* cart = summary();
  return Money::fmt(cart ? cart->total() : 0);
}

QString PaymentFlowPage::error() const {
  const auto* review = std::get_if<PaymentChoosing>(&shown_);
  return review ? review->error.value_or(QString()) : QString();
}

QString PaymentFlowPage::payLabel() const {
  const CartSummary* cart = summary();
  const qint64 amount = cart ? cart->total() : 0;
  // A total of 0 has no amount to name, so the button offers to unlock instead; payEnabled() looks
  // at the cart's contents and not at the total.
  return amount != 0 ? AppStrings::paymentPayPrefix() + Money::fmt(amount) : AppStrings::unlockNow();
}

bool PaymentFlowPage::payEnabled() const {
  const CartSummary* cart = summary();
  return cart && !cart->isEmpty();
}

QString PaymentFlowPage::paymentIdLabel() const {
  QString id;
  if (const auto* s = std::get_if<PaymentProcessing>(&shown_)) id = s->paymentId;
  if (const auto* s = std::get_if<PaymentFailed>(&shown_)) id = s->paymentId;
  if (const auto* s = std::get_if<PaymentSucceeded>(&shown_)) id = s->record.id;
  return AppStrings::paymentId(id.toUpper());
}

QString PaymentFlowPage::errorCodeLabel() const {
  const auto* failed = std::get_if<PaymentFailed>(&shown_);
  // A code is shown whole up to 100 characters; a longer one (it comes from a web page) is cut.
  constexpr qsizetype kShownCodeChars = 100;
  QString code = failed ? failed->code : QString();
  if (code.size() > kShownCodeChars) {
    code.truncate(kShownCodeChars);
    // Sizes count UTF-16 units. A 150-unit code becomes 100 units plus the ellipsis, or 99 plus
    // the ellipsis when the cut would split a surrogate pair.
    if (code.back().isHighSurrogate()) code.chop(1);
    code += QChar(0x2026);
  }
  return AppStrings::errorCode(code);
}

QVariantList PaymentFlowPage::paidCourses() const {
  QVariantList list;
  if (const auto* s = std::get_if<PaymentSucceeded>(&shown_))
    for (const Course& c : s->record.courses) list << c.toVariantMap();
  return list;
}

void PaymentFlowPage::onBack() { pages_.pop(); }

void PaymentFlowPage::onPay() {
  // Checked again here because summary() is null once the review has gone, so a late tap does not
  // make a second order.
  if (payEnabled()) detached(cubit_->pay());
}

void PaymentFlowPage::onVerify() { detached(cubit_->verify()); }

void PaymentFlowPage::onRetry() { detached(cubit_->retry()); }

void PaymentFlowPage::onSupport() { pages_.open(kSupportChat); }

void PaymentFlowPage::onStartLearning() { pages_.go(QStringLiteral("/home")); }

}  // namespace velmora
