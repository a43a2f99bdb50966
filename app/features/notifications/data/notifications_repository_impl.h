#pragma once

#include "app/features/notifications/data/notifications_data_source.h"
#include "app/features/notifications/domain/notifications_repository.h"

#include <memory>

namespace velmora {

// The data source's call inside `guard`.
class NotificationsRepositoryImpl : public NotificationsRepository {
 public:
  explicit NotificationsRepositoryImpl(std::shared_ptr<NotificationsDataSource> dataSource)
      : dataSource_(std::move(dataSource)) {}
  QCoro::Task<Result<QList<NotificationItem>>> getNotifications() override;

 private:
  std::shared_ptr<NotificationsDataSource> dataSource_;
};

}  // namespace velmora
