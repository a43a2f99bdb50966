#include "app/core/router/route_location.h"

#include <QUrl>

namespace velmora {

QString decodeQueryComponent(const QString& component) {
  QString s = component;
  s.replace(QLatin1Char('+'), QLatin1Char(' '));
  return QUrl::fromPercentEncoding(s.toUtf8());
}

RouteLocation RouteLocation::parse(const QString& location) {
  RouteLocation loc;
  loc.text = location;
  QString rest = location;
  const qsizetype hash = rest.indexOf(QLatin1Char('#'));
  if (hash >= 0) rest.truncate(hash);
  const qsizetype q = rest.indexOf(QLatin1Char('?'));
  loc.path = q >= 0 ? rest.left(q) : rest;
  if (q >= 0) {
    const QString query = rest.mid(q + 1);
    for (const QString& pair : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
      const qsizetype eq = pair.indexOf(QLatin1Char('='));
      const QString name = decodeQueryComponent(eq >= 0 ? pair.left(eq) : pair);
      const QString value = eq >= 0 ? decodeQueryComponent(pair.mid(eq + 1)) : QString();
      loc.query.append({name, value});
    }
  }
  return loc;
}

std::optional<QString> RouteLocation::queryValue(const QString& name) const {
  for (const auto& [k, v] : query)
    if (k == name) return v;
  return std::nullopt;
}

}  // namespace velmora
