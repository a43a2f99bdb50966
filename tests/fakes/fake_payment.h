#pragma once

#include "app/core/payments/checkout_launcher.h"
#include "tests/fakes/fake_cart_repository.h"

#include <QList>
#include <QStringList>

namespace velmora::test {

// A cart repository whose verification answers come one by one from `verifyAnswers` (the last one
// repeats) and records what each verification carried.
class FakePaymentRepository : public FakeCartRepository {
 public:
  QList<Result<PaymentRecord>> verifyAnswers;
  QList<VerifyPaymentParams> verified;

  QCoro::Task<Result<PaymentRecord>> verifyPayment(QString paymentId, std::optional<QString> gatewayId,
                                                   std::optional<QString> signature) override {
    verified << VerifyPaymentParams{paymentId, gatewayId, signature};
    calls << "verify " + paymentId;
    Result<PaymentRecord> answer =
        verifyAnswers.size() > 1
            ? verifyAnswers.takeFirst()
            : (verifyAnswers.isEmpty() ? Result<PaymentRecord>(Err{ServerFailure("none")}) : verifyAnswers.first());
    co_return answer;
  }
};

// A checkout that ends as programmed, one result per call (the last one repeats).
class FakeCheckoutLauncher : public CheckoutLauncher {
 public:
  QList<CheckoutResult> results{CheckoutResult::successResult()};
  QStringList opened;  // the payment ids, one per call

  QCoro::Task<CheckoutResult> open(qint64, QString, QString, QString, QString paymentId) override {
    opened << paymentId;
    CheckoutResult result = results.size() > 1 ? results.takeFirst() : results.first();
    co_return result;
  }
};

}  // namespace velmora::test
