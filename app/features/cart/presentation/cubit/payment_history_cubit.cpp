#include "app/features/cart/presentation/cubit/payment_history_cubit.h"

#include <QPointer>

namespace velmora {

PaymentHistoryCubit::PaymentHistoryCubit(std::shared_ptr<GetPaymentHistory> getPaymentHistory, QObject* parent)
    : Cubit(ViewLoading{}, parent), getPaymentHistory_(std::move(getPaymentHistory)) {}

QCoro::Task<void> PaymentHistoryCubit::load() {
  QPointer<PaymentHistoryCubit> self(this);
  auto request = getPaymentHistory_->call();
  const Result<QList<PaymentRecord>> result = co_await std::move(request);
  if (!self) co_return;
  if (result.isErr())
    emitState(ViewFailure{result.failure().message()});
  else if (result.value().isEmpty())
    emitState(ViewEmpty{});
  else
    emitState(ViewData<QList<PaymentRecord>>{result.value()});
}

}  // namespace velmora
