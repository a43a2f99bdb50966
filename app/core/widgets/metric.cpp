/*
 * Finds a preset's factory function by name and calls it with the colours given.
 */
#include "app/core/widgets/metric.h"

#include <QHash>

namespace velmora {

Metric Metric::preset(const QString& name, const MetricColors& c) {
  using Make = Metric (*)(const MetricColors&);
  // Built once, on the first call; it holds functions rather than finished badges, so each call
  // uses the current colours.
  static const QHash<QString, Make> presets{
      {"streak", &Metric::streak},     {"totalTime", &Metric::totalTime}, {"sessions", &Metric::sessions},
      {"timeLeft", &Metric::timeLeft}, {"toMaster", &Metric::toMaster},   {"avgSession", &Metric::avgSession},
      {"username", &Metric::username}, {"email", &Metric::email},         {"semester", &Metric::semester},
      {"mudras", &Metric::mudras},
  };
  const auto make = presets.value(name);
  return make ? make(c) : Metric{};
}

}  // namespace velmora
