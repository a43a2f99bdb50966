#include "app/core/constants/app_constants.h"

#include "platform/config/app_config.h"

#include <QUrl>

namespace velmora {

namespace {
QString& origin() {
  static QString value = platform::AppConfig::defaults().websiteOrigin;
  return value;
}
}  // namespace

QString AppConstants::websiteOrigin() { return origin(); }

void AppConstants::setWebsiteOrigin(const QString& value) { origin() = value; }

QString AppConstants::inviteLinkFor(const QString& userName) {
  if (userName.isEmpty()) return origin();
  QString base = origin();
  while (base.endsWith(QLatin1Char('/'))) base.chop(1);
  // User names are [a-z0-9_]; encoding keeps anything else inside its one path segment.
  return base + QStringLiteral("/invite/") + QString::fromUtf8(QUrl::toPercentEncoding(userName));
}

}  // namespace velmora
