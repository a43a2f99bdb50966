#pragma once

#include <QString>

#include <optional>

namespace velmora {

// One notification of the student's list, as the server sent it.
struct NotificationItem {
  QString id;
  QString title;
  QString body;
  std::optional<QString> avatar;  // a picture address, or none
  bool unread = false;            // only the JSON `true` counts
  bool operator==(const NotificationItem&) const = default;
};

}  // namespace velmora
