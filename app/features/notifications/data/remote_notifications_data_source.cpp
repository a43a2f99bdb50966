#include "app/features/notifications/data/remote_notifications_data_source.h"

#include "app/core/network/api_client.h"
#include "app/features/notifications/data/notification_json.h"

namespace velmora {

QCoro::Task<QList<NotificationItem>> RemoteNotificationsDataSource::getNotifications() {
  const auto api = api_;
  auto request = api->get(QStringLiteral("/notifications"));
  const Json answer = co_await std::move(request);
  co_return notificationsFromJson(answer);
}

}  // namespace velmora
