#pragma once

#include "app/core/utils/json_fwd.h"
#include "app/features/notifications/domain/notification_item.h"

#include <QList>

namespace velmora {

// The answer of GET /notifications: a list of objects, read in order. Anything else, or an
// element without a text `id`, `title` or `body`, throws `TypeError`: no list is read in part.
QList<NotificationItem> notificationsFromJson(const Json& answer);

}  // namespace velmora
