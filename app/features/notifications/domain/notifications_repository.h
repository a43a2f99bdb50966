#pragma once

#include "app/core/view_state/result.h"
#include "app/features/notifications/domain/notification_item.h"

#include <QCoro/QCoroTask>
#include <QList>

namespace velmora {

class NotificationsRepository {
 public:
  virtual ~NotificationsRepository() = default;
  // Never throws: failures come back as `Err`.
  virtual QCoro::Task<Result<QList<NotificationItem>>> getNotifications() = 0;
};

}  // namespace velmora
