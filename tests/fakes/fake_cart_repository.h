#pragma once

#include "app/features/cart/domain/cart_repository.h"
#include "tests/fakes/fake_clock.h"

#include <QCoro/QCoroSignal>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

namespace velmora::test {

// A cart repository with programmed answers. Cart operations take the next of `queued`, else
// `cartAnswer`, when they are called. While `held`, each call waits until it is released by its
// number (its place in `calls`), so tests decide in which order overlapping answers arrive.
class FakeCartRepository : public QObject, public CartRepository {
  Q_OBJECT
 public:
  Result<CartSummary> cartAnswer{Ok{CartSummary{}}};
  QList<Result<CartSummary>> queued;
  Result<PaymentOrder> orderAnswer{Ok{PaymentOrder{}}};
  Result<PaymentRecord> paymentAnswer{Err{ServerFailure(QStringLiteral("no payment"))}};
  Result<QList<PaymentRecord>> historyAnswer{Ok{QList<PaymentRecord>{}}};
  bool held = false;
  QStringList calls;

  void release(int call) {
    released_.insert(call);
    emit released();
    drainEvents();
  }
  void releaseAll() {
    held = false;
    emit released();
    drainEvents();
  }

  QCoro::Task<Result<CartSummary>> getCart() override { return cart(QStringLiteral("get")); }
  QCoro::Task<Result<CartSummary>> addToCart(Course course, qint64 tier) override {
    return cart(QStringLiteral("add %1 %2").arg(course.id()).arg(tier));
  }
  QCoro::Task<Result<CartSummary>> removeItem(QString courseId) override { return cart("remove " + courseId); }
  QCoro::Task<Result<CartSummary>> applyCoupon(QString code) override { return cart("coupon [" + code + "]"); }
  QCoro::Task<Result<CartSummary>> removeCoupon() override { return cart(QStringLiteral("remove coupon")); }
  QCoro::Task<Result<PaymentOrder>> createOrder() override { return give(QStringLiteral("order"), orderAnswer); }
  QCoro::Task<Result<PaymentRecord>> verifyPayment(QString paymentId, std::optional<QString>,
                                                   std::optional<QString>) override {
    return give("verify " + paymentId, paymentAnswer);
  }
  QCoro::Task<Result<QList<PaymentRecord>>> getPaymentHistory() override {
    return give(QStringLiteral("history"), historyAnswer);
  }

 signals:
  void released();

 private:
  QCoro::Task<Result<CartSummary>> cart(QString call) {
    Result<CartSummary> answer = queued.isEmpty() ? cartAnswer : queued.takeFirst();
    return give(std::move(call), std::move(answer));
  }
  template <class T>
  QCoro::Task<Result<T>> give(QString call, Result<T> answer) {
    const int number = int(calls.size());
    calls << call;
    QPointer<FakeCartRepository> self(this);
    while (self && self->held && !self->released_.contains(number)) co_await qCoro(this, &FakeCartRepository::released);
    co_return answer;
  }

  QSet<int> released_;
};

}  // namespace velmora::test
