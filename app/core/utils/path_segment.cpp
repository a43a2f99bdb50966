#include "app/core/utils/path_segment.h"

#include "app/core/error/exceptions.h"

#include <QUrl>

namespace velmora {

QString pathSegment(const QString& id) {
  if (id.isEmpty() || id == QLatin1String(".") || id == QLatin1String(".."))
    throw ArgumentError(QStringLiteral("not a valid id: \"%1\"").arg(id));
  return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

}  // namespace velmora
