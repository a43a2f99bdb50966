#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace velmora {

// A location of the app: a path and an optional query, as the router's operations take them
// ("/subject/resources/c1/u2?tab=notes&open=n:7:12").
struct RouteLocation {
  QString path;                          // percent-encoded, as written
  QList<QPair<QString, QString>> query;  // decoded names and values, in order
  QString text;                          // the whole location as given

  // Query values are form-encoded: "+" is a space and percent escapes are decoded.
  static RouteLocation parse(const QString& location);

  // The first value of a query name, or none.
  std::optional<QString> queryValue(const QString& name) const;

  bool operator==(const RouteLocation&) const = default;
};

// Decodes one form-encoded query component.
QString decodeQueryComponent(const QString& component);

}  // namespace velmora
