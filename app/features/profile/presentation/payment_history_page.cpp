#include "app/features/profile/presentation/payment_history_page.h"

#include "app/core/router/page_context.h"
#include "app/core/strings/app_strings.h"
#include "app/core/utils/detached.h"
#include "app/features/profile/presentation/payment_format.h"

namespace velmora {

using PaymentsState = ViewState<QList<PaymentRecord>>;

PaymentHistoryPage::PaymentHistoryPage(PageContext& pages, std::shared_ptr<PaymentHistoryCubit> cubit, QObject* parent)
    : QObject(parent), pages_(pages), cubit_(std::move(cubit)) {
  connect(cubit_.get(), &CubitBase::stateChanged, this, &PaymentHistoryPage::stateChanged);
  // Status labels follow the language.
  connect(AppStrings::notifier(), &AppStringsSignals::languageChanged, this, &PaymentHistoryPage::stateChanged);
  detached(cubit_->load());
}

PaymentHistoryPage::~PaymentHistoryPage() { cubit_->close(); }

PaymentHistoryPage::Look PaymentHistoryPage::look() const {
  switch (cubit_->state().kind()) {
    case PaymentsState::Kind::Loading:
      return Loading;
    case PaymentsState::Kind::Empty:
      return Empty;
    case PaymentsState::Kind::Data:
      return cubit_->state().data()->isEmpty() ? Empty : List;
    case PaymentsState::Kind::Failure:
      break;
  }
  return Failure;
}

QVariantList PaymentHistoryPage::rows() const {
  QVariantList rows;
  if (const QList<PaymentRecord>* records = cubit_->state().data())
    for (const PaymentRecord& record : *records) rows.append(PaymentFormat::tile(record));
  return rows;
}

void PaymentHistoryPage::onRetry() { detached(cubit_->load()); }
void PaymentHistoryPage::onBack() { pages_.pop(); }
void PaymentHistoryPage::onProfile() { pages_.open(QStringLiteral("/profile")); }

void PaymentHistoryPage::onOpen(int index) {
  const QList<PaymentRecord>* records = cubit_->state().data();
  if (!records || index < 0 || index >= records->size()) return;
  pages_.open(QStringLiteral("/profile/payment-history/details"), QVariant::fromValue(records->at(index)));
}

}  // namespace velmora
