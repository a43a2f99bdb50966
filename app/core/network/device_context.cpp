#include "app/core/network/device_context.h"

#include "platform/services/device_info.h"
#include "platform/services/package_info.h"

#include <QStringList>

namespace velmora {

QCoro::Task<DeviceContext::Headers> DeviceContext::headers() {
  if (!headers_) headers_ = load();
  // A copy: QCoro 0.8 moves from a non-const lvalue handed to co_return.
  co_return Headers(*headers_);
}

DeviceContext::Headers DeviceContext::load() const {
  Headers h;
  h.emplaceBack("x-platform", "linux");

  // A platform layer that cannot answer costs its headers, never the request.
  if (packageInfo_) {
    try {
      const QString version = packageInfo_->version();
      const QString build = packageInfo_->buildNumber();
      Headers package{{"x-app-version", ascii(version, 40).toLatin1()}};
      if (!build.isEmpty()) package.emplaceBack("x-app-build", ascii(build, 40).toLatin1());
      h += package;
    } catch (...) {
    }
  }
  if (deviceInfo_) {
    try {
      const QString model = ascii(deviceInfo_->model(), 60);
      const QString os = ascii(osText(deviceInfo_->systemName(), deviceInfo_->systemVersion()), 60);
      // Linux machines without a readable firmware table have no model: send none rather than
      // an empty header.
      if (!model.isEmpty()) h.emplaceBack("x-device-model", model.toLatin1());
      if (!os.isEmpty()) h.emplaceBack("x-os", os.toLatin1());
    } catch (...) {
    }
  }
  return h;
}

QString DeviceContext::ascii(const QString& text, int limit) {
  QString kept;
  kept.reserve(text.size());
  for (QChar c : text)
    if (c.unicode() >= 32 && c.unicode() <= 126) kept += c;
  kept = kept.trimmed();
  return kept.size() > limit ? kept.left(limit) : kept;
}

QString DeviceContext::osText(const QString& systemName, const QString& systemVersion) {
  QString version = systemVersion.trimmed();
  const QStringList parts = version.split(QLatin1Char('.'));
  if (parts.size() > 2) version = parts[0] + QLatin1Char('.') + parts[1];
  return (systemName.trimmed() + QLatin1Char(' ') + version).trimmed();
}

}  // namespace velmora
