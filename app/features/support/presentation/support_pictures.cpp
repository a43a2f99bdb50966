#include "app/features/support/presentation/support_pictures.h"

#include <QUrl>

namespace velmora::support_pictures {

QString avatarFor(const QString& team) {
  const QString name = team.toLower();
  if (name.contains(QLatin1String("payment"))) return QStringLiteral("assets/images/avatar_notification_1.png");
  if (name.contains(QLatin1String("instructor"))) return QStringLiteral("assets/images/avatar_notification_2.png");
  if (name.contains(QLatin1String("technical"))) return QStringLiteral("assets/images/avatar_notification_3.png");
  if (name.contains(QLatin1String("admin"))) return QStringLiteral("assets/images/avatar_notification_4.png");
  return QStringLiteral("assets/images/avatar_support_team.png");
}

QString sourceOf(const QString& link, const QString& apiOrigin) {
  if (link.startsWith(QLatin1String("assets/"))) {
    if (link.contains(QLatin1String(".."))) return {};
    return QLatin1String("qrc:/") + link;
  }
  const QUrl url(link, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return {};
  if (url.scheme() == QLatin1String("https")) return link;
  if (!apiOrigin.isEmpty()) {
    const QUrl origin(apiOrigin);
    if (url.scheme() == origin.scheme() && url.host() == origin.host() && url.port() == origin.port()) return link;
  }
  return {};
}

}  // namespace velmora::support_pictures
