#include "platform/services/link_opener.h"

#include <QDesktopServices>

namespace velmora::platform {

bool LinkOpener::isAllowed(const QUrl& url) {
  if (!url.isValid()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("https")) return !url.host().isEmpty();
  return scheme == QLatin1String("mailto");
}

bool LinkOpener::open(const QUrl& url) {
  if (!isAllowed(url)) return false;
  return QDesktopServices::openUrl(url);
}

}  // namespace velmora::platform
