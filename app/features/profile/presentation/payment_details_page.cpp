/*
 * Hands one payment record to QML as a formatted receipt, rebuilt on each read so that a language
 * change only needs the signal. Without a record the receipt is an empty map, which `hasRecord`
 * lets QML tell apart.
 */
#include "app/features/profile/presentation/payment_details_page.h"

#include "app/core/router/page_context.h"
#include "app/core/strings/app_strings.h"
#include "app/features/profile/presentation/payment_format.h"

namespace velmora {

PaymentDetailsPage::PaymentDetailsPage(PageContext& pages, std::optional<PaymentRecord> record, QObject* parent)
    : QObject(parent), pages_(pages), record_(std::move(record)) {
  connect(AppStrings::notifier(), &AppStringsSignals::languageChanged, this, &PaymentDetailsPage::receiptChanged);
}

QVariantMap PaymentDetailsPage::receipt() const { return record_ ? PaymentFormat::receipt(*record_) : QVariantMap(); }

void PaymentDetailsPage::onBack() { pages_.pop(); }
void PaymentDetailsPage::onSupport() { pages_.open(QStringLiteral("/support/payment-chat")); }

}  // namespace velmora
