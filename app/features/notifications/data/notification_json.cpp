#include "app/features/notifications/data/notification_json.h"

#include "app/core/utils/json.h"
#include "app/core/utils/json_read.h"

namespace velmora {

QList<NotificationItem> notificationsFromJson(const Json& answer) {
  QList<NotificationItem> items;
  for (const Json& element : json::list(answer, "notifications")) {
    const Json& obj = json::object(element, "notification");
    NotificationItem item;
    item.id = json::requireString(obj, "id");
    item.title = json::requireString(obj, "title");
    item.body = json::requireString(obj, "body");
    item.avatar = json::stringOrNone(obj, "avatar");
    item.unread = json::flag(obj, "unread");
    items.append(std::move(item));
  }
  return items;
}

}  // namespace velmora
