#include "app/features/notifications/presentation/notifications_cubit.h"

#include <QPointer>

namespace velmora {

NotificationsCubit::NotificationsCubit(std::shared_ptr<GetNotifications> getNotifications, QObject* parent)
    : Cubit(ViewLoading{}, parent), getNotifications_(std::move(getNotifications)) {}

QCoro::Task<void> NotificationsCubit::load() {
  QPointer<NotificationsCubit> self(this);
  const auto getNotifications = getNotifications_;
  const Result<QList<NotificationItem>> result = co_await getNotifications->call();
  if (!self || self->isClosed()) co_return;
  if (result.isErr()) {
    self->emitState(ViewFailure{result.failure().message()});
  } else if (result.value().isEmpty()) {
    self->emitState(ViewEmpty{});
  } else {
    self->emitState(ViewData<QList<NotificationItem>>{result.value(), false});
  }
}

}  // namespace velmora
