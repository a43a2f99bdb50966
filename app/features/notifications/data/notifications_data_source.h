#pragma once

#include "app/features/notifications/domain/notification_item.h"

#include <QCoro/QCoroTask>
#include <QList>

namespace velmora {

class NotificationsDataSource {
 public:
  virtual ~NotificationsDataSource() = default;
  // Throws what the call or the reading throws.
  virtual QCoro::Task<QList<NotificationItem>> getNotifications() = 0;
};

}  // namespace velmora
