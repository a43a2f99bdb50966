#include "app/features/notifications/data/notifications_repository_impl.h"

#include "app/core/usecase/guard.h"

namespace velmora {

QCoro::Task<Result<QList<NotificationItem>>> NotificationsRepositoryImpl::getNotifications() {
  return guard(dataSource_->getNotifications());
}

}  // namespace velmora
