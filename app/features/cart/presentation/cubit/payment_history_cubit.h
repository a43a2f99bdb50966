#pragma once

#include "app/core/view_state/cubit.h"
#include "app/core/view_state/view_state.h"
#include "app/features/cart/domain/cart_use_cases.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace velmora {

// The student's payments for one page, newest as the server orders them. Made anew for each page,
// which closes it when it goes; an answer arriving after that is dropped.
class PaymentHistoryCubit : public Cubit<ViewState<QList<PaymentRecord>>> {
  Q_OBJECT
 public:
  explicit PaymentHistoryCubit(std::shared_ptr<GetPaymentHistory> getPaymentHistory, QObject* parent = nullptr);

  // Reads the history; no loading state first, so a failure shown stays until the answer.
  QCoro::Task<void> load();

 private:
  std::shared_ptr<GetPaymentHistory> getPaymentHistory_;
};

}  // namespace velmora
