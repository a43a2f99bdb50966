#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace velmora::platform {
class DeviceInfo;
class PackageInfo;
}  // namespace velmora::platform

namespace velmora {

// The headers that describe the app and the machine, computed on first use and then reused for
// every request.
class DeviceContext {
 public:
  using Headers = QList<std::pair<QByteArray, QByteArray>>;

  DeviceContext(platform::PackageInfo* packageInfo, platform::DeviceInfo* deviceInfo)
      : packageInfo_(packageInfo), deviceInfo_(deviceInfo) {}

  // `x-platform`, then, as far as they can be read, `x-app-version`, `x-app-build`,
  // `x-device-model` and `x-os`. Never fails. The platform reads are synchronous, so the first
  // caller computes the map before any other caller can run, and all share it.
  QCoro::Task<Headers> headers();

  // Keeps the printable ASCII characters of `text`, trims white space at both ends, then cuts it to
  // `limit` characters (nothing is trimmed after the cut).
  static QString ascii(const QString& text, int limit);

  // "Debian GNU/Linux 12": the system's name and its version without a patch number.
  static QString osText(const QString& systemName, const QString& systemVersion);

 private:
  Headers load() const;

  platform::PackageInfo* packageInfo_;
  platform::DeviceInfo* deviceInfo_;
  std::optional<Headers> headers_;
};

}  // namespace velmora
