/*
 * Chooses the support chat's pictures: the team's name is matched by keyword to a bundled avatar,
 * and message links go through RemotePictures.
 */
#include "app/features/support/presentation/support_pictures.h"

#include "app/core/media/remote_pictures.h"

#include <QUrl>

namespace velmora::support_pictures {

QString avatarFor(const QString& team) {
  const QString name = team.toLower();
  // The order decides when a name holds two keywords: "Payment Admin" stops here and never reaches
  // the admin rule.
  if (name.contains(QLatin1String("payment"))) return QStringLiteral("assets/images/avatar_notification_1.png");
  if (name.contains(QLatin1String("instructor"))) return QStringLiteral("assets/images/avatar_notification_2.png");
  if (name.contains(QLatin1String("technical"))) return QStringLiteral("assets/images/avatar_notification_3.png");
  if (name.contains(QLatin1String("admin"))) return QStringLiteral("assets/images/avatar_notification_4.png");
  return QStringLiteral("assets/images/avatar_support_team.png");
}

QString sourceOf(const QString& link) { return RemotePictures::fromServer(link).toString(); }

}  // namespace velmora::support_pictures
