#include "app/features/bookmarks/domain/resource_target.h"

#include "app/core/utils/path_segment.h"

#include <QStringList>
#include <QUrl>

namespace velmora {

namespace {

// HTML form style: a space is "+", every byte but letters, digits and "-._~" is percent-encoded.
QString formEncoded(const QString& value) {
  QByteArray encoded = QUrl::toPercentEncoding(value, QByteArrayLiteral(" "));
  encoded.replace(' ', '+');
  return QString::fromLatin1(encoded);
}

}  // namespace

QString ResourceTarget::text() const { return kind + QLatin1Char(':') + id + QLatin1Char(':') + extra; }

std::optional<ResourceTarget> ResourceTarget::parse(const std::optional<QString>& text) {
  if (!text || text->isEmpty()) return std::nullopt;
  const QStringList pieces = text->split(QLatin1Char(':'), Qt::KeepEmptyParts);
  ResourceTarget target{.kind = pieces.at(0)};
  if (pieces.size() >= 2) target.id = pieces.at(1);
  if (pieces.size() >= 3) target.extra = pieces.mid(2).join(QLatin1Char(':'));
  return target;
}

QString ResourceTarget::route(const QString& courseId, const QString& unitId, const Query& query) {
  QString location =
      QStringLiteral("/subject/resources/") + pathSegment(courseId) + QLatin1Char('/') + pathSegment(unitId);
  QStringList params;
  if (query.tab) params << QStringLiteral("tab=") + formEncoded(*query.tab);
  if (query.open) params << QStringLiteral("open=") + formEncoded(query.open->text());
  if (!params.isEmpty()) location += QLatin1Char('?') + params.join(QLatin1Char('&'));
  return location;
}

QString ResourceTarget::route(const QString& courseId, const QString& unitId) {
  return route(courseId, unitId, Query{});
}

}  // namespace velmora
