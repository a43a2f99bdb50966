#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace velmora::platform {
class Preferences;
}

namespace velmora {

// This installation's device id: 32 lowercase hexadecimal characters from 16 secure random bytes,
// kept in the preference `device_id` and in memory after the first read.
class DeviceId {
 public:
  static constexpr const char* preferenceKey = "device_id";

  explicit DeviceId(platform::Preferences* preferences) : preferences_(preferences) {}

  // The id; the first call reads it, or makes and stores a new one. A stored value that is not a
  // well-formed id (an empty text, say) is replaced. Reading and storing never suspend, so callers
  // that arrive together all get the one id that was stored.
  QCoro::Task<QString> get();

  static QString generate();
  static bool isWellFormed(const QString& id);

 private:
  platform::Preferences* preferences_;
  std::optional<QString> id_;
};

}  // namespace velmora
