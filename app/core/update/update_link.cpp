#include "app/core/update/update_link.h"

#include "app/core/constants/app_constants.h"

#include <QUrl>

namespace velmora {

namespace {
std::optional<QString>& stored() {
  static std::optional<QString> link;
  return link;
}

// Only a web page goes to the browser: a server text must never open a local file or start
// another program through a custom scheme.
bool isWebLink(const QString& link) {
  const QUrl url(link, QUrl::StrictMode);
  return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}
}  // namespace

QString UpdateLink::url() {
  const auto& link = stored();
  if (link && !link->isEmpty() && isWebLink(*link)) return *link;
  QString origin = AppConstants::websiteOrigin();
  while (origin.endsWith(QLatin1Char('/'))) origin.chop(1);
  return origin + QStringLiteral("/#download");
}

void UpdateLink::setServerLink(std::optional<QString> link) { stored() = std::move(link); }

std::optional<QString> UpdateLink::serverLink() { return stored(); }

}  // namespace velmora
