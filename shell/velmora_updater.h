#pragma once

#include "shell/update/update_engine.h"
#include "shell/velmora_update_driver.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

namespace velmora::platform {
class MethodChannelEnd;
}

namespace velmora::shell {

// The program's end of the update channel: runs an update when the app asks for one and reports
// each stage back as a "state" call. The engine is started on the first install, not with the
// program, so nothing is checked before the app asks.
class VelmoraUpdater {
 public:
  VelmoraUpdater();
  ~VelmoraUpdater();
  VelmoraUpdater(const VelmoraUpdater&) = delete;
  VelmoraUpdater& operator=(const VelmoraUpdater&) = delete;

  static VelmoraUpdater& shared();

  // The channel reports go to; set by the main window, read at every report.
  QPointer<platform::MethodChannelEnd> channel;
  // Created with the instance and never replaced.
  const std::unique_ptr<VelmoraUpdateDriver> driver;
  // None until the first successful start, then kept for the life of the process.
  std::unique_ptr<UpdateEngine> updater;
  // Makes the engine on first use; set by the main window from the configuration.
  UpdateEngineFactory engineFactory;

  void install();

  // Sends one "state" call on the channel; `progress` and `message` are left out when absent, and
  // the report is dropped when there is no channel.
  void report(const QString& state, std::optional<double> progress = std::nullopt,
              std::optional<QString> message = std::nullopt);

 private:
  // Lets the driver's report function tell whether this instance still exists.
  std::shared_ptr<VelmoraUpdater*> self_;
};

}  // namespace velmora::shell
