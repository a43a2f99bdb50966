#pragma once

#include "app/features/cart/presentation/cubit/payment_history_cubit.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>

#include <memory>

namespace velmora {

class PageContext;

// Every payment of the student in the order the server sent them; a row opens its receipt.
class PaymentHistoryPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(Look look READ look NOTIFY stateChanged FINAL)
  Q_PROPERTY(QString message READ message NOTIFY stateChanged FINAL)
  // One row per payment: `day`, `month`, `id`, `amount`.
  Q_PROPERTY(QVariantList rows READ rows NOTIFY stateChanged FINAL)

 public:
  enum Look { Loading, Empty, List, Failure };
  Q_ENUM(Look)

  PaymentHistoryPage(PageContext& pages, std::shared_ptr<PaymentHistoryCubit> cubit, QObject* parent = nullptr);
  ~PaymentHistoryPage() override;

  Look look() const;
  QString message() const { return cubit_->state().message(); }
  QVariantList rows() const;

  Q_INVOKABLE void onRetry();
  Q_INVOKABLE void onBack();
  Q_INVOKABLE void onProfile();
  Q_INVOKABLE void onOpen(int index);

 signals:
  void stateChanged();

 private:
  PageContext& pages_;
  std::shared_ptr<PaymentHistoryCubit> cubit_;
};

}  // namespace velmora
