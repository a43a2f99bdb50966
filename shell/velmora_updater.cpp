#include "shell/velmora_updater.h"

#include "platform/method_channel.h"

#include <QVariantMap>

namespace velmora::shell {

VelmoraUpdater& VelmoraUpdater::shared() {
  static VelmoraUpdater instance;
  return instance;
}

void VelmoraUpdater::report(const QString& state, std::optional<double> progress, std::optional<QString> message) {
  QVariantMap map;
  map.insert(QStringLiteral("state"), state);
  if (progress) map.insert(QStringLiteral("progress"), *progress);
  if (message) map.insert(QStringLiteral("message"), *message);
  if (channel) channel->invokeMethod(QStringLiteral("state"), map);
}

void VelmoraUpdater::install() {
  ++installs_;
  // No update engine is wired in yet: say so the way any failed start is said.
  report(QStringLiteral("error"), std::nullopt, QStringLiteral("No update engine is configured."));
}

}  // namespace velmora::shell
