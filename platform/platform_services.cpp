/*
 * Keeps services in registration order and owns them through QObject parentage, so they are
 * deleted with the registry. Lookup is a linear scan by key.
 */
#include "platform/platform_services.h"

namespace velmora::platform {

bool PlatformServices::add(const QString& key, QObject* service) {
  if (!service) return false;
  if (find(key)) {
    // A rejected service without a parent would have no owner, so it is released here.
    if (service->parent() == nullptr) service->deleteLater();
    return false;
  }
  service->setParent(this);
  services_.emplace_back(key, service);
  return true;
}

QObject* PlatformServices::find(const QString& key) const {
  for (const auto& [k, s] : services_)
    if (k == key) return s;
  return nullptr;
}

QStringList PlatformServices::keys() const {
  QStringList out;
  out.reserve(static_cast<qsizetype>(services_.size()));
  for (const auto& entry : services_) out << entry.first;
  return out;
}

}  // namespace velmora::platform
