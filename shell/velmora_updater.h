#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

namespace velmora::platform {
class MethodChannelEnd;
}

namespace velmora::shell {

// The program's end of the update channel: runs an update when the app asks for one and reports
// each stage back as a "state" call.
class VelmoraUpdater {
 public:
  static VelmoraUpdater& shared();

  // The channel reports go to; set by the main window, read at every report.
  QPointer<platform::MethodChannelEnd> channel;

  void install();

  // Sends one "state" report; `progress` and `message` are left out when absent.
  void report(const QString& state, std::optional<double> progress = std::nullopt,
              std::optional<QString> message = std::nullopt);

  // How many installs have run (for the channel's own checks).
  int installCount() const { return installs_; }

 private:
  VelmoraUpdater() = default;
  int installs_ = 0;
};

}  // namespace velmora::shell
