#pragma once

#include "app/features/cart/domain/entities/payment.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantMap>

#include <optional>

namespace velmora {

class PageContext;

// The receipt of one payment, read wholly from the record the route was given.
class PaymentDetailsPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(bool hasRecord READ hasRecord CONSTANT FINAL)
  // See `PaymentFormat::receipt`; it follows the language.
  Q_PROPERTY(QVariantMap receipt READ receipt NOTIFY receiptChanged FINAL)

 public:
  PaymentDetailsPage(PageContext& pages, std::optional<PaymentRecord> record, QObject* parent = nullptr);

  bool hasRecord() const { return record_.has_value(); }
  QVariantMap receipt() const;

  Q_INVOKABLE void onBack();
  Q_INVOKABLE void onSupport();

 signals:
  void receiptChanged();

 private:
  PageContext& pages_;
  std::optional<PaymentRecord> record_;
};

}  // namespace velmora
