#pragma once

#include "app/features/notifications/data/notifications_data_source.h"

#include <memory>

namespace velmora {

class ApiClient;

// GET /notifications over the REST client.
class RemoteNotificationsDataSource : public NotificationsDataSource {
 public:
  explicit RemoteNotificationsDataSource(std::shared_ptr<ApiClient> api) : api_(std::move(api)) {}
  QCoro::Task<QList<NotificationItem>> getNotifications() override;

 private:
  std::shared_ptr<ApiClient> api_;
};

}  // namespace velmora
