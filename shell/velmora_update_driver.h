/*
 * Receives the update engine's callbacks and passes the stages of a run to whoever has set
 * `report`. Questions from the engine come with a reply function, through which the answer goes
 * back. VelmoraUpdater owns the driver, hands the engine factory a raw pointer to it and puts in
 * its own report function on each install, so the driver has to outlive the engine.
 */
#pragma once

#include "shell/update/update_engine.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace velmora::shell {

// Answers the update engine's questions on the user's behalf (no automatic checks, install what
// was found, install and relaunch) and turns each stage of a run into one report.
class VelmoraUpdateDriver : public UpdateUserDriver {
 public:
  using Report =
      std::function<void(const QString& state, std::optional<double> progress, std::optional<QString> message)>;

  // Starts as a function that does nothing, because calling an empty std::function throws; a
  // report made before a receiver is set is simply dropped.
  Report report = [](const QString&, std::optional<double>, std::optional<QString>) {};
  std::uint64_t expected = 0;
  std::uint64_t received = 0;

  void showUpdatePermissionRequest(std::function<void(bool, bool)> reply) override;
  void showUserInitiatedUpdateCheck(std::function<void()> cancellation) override;
  void showUpdateFound(const UpdateItem& item, std::function<void(UpdateChoice)> reply) override;
  void showUpdateReleaseNotes() override {}
  void showUpdateReleaseNotesFailedToDownload() override {}
  void showUpdateNotFound(const UpdateError& error, std::function<void()> acknowledgement) override;
  void showUpdaterError(const UpdateError& error, std::function<void()> acknowledgement) override;
  void showDownloadInitiated(std::function<void()> cancellation) override;
  void showDownloadDidReceiveExpectedContentLength(std::uint64_t expectedContentLength) override;
  void showDownloadDidReceiveData(std::uint64_t length) override;
  void showDownloadDidStartExtractingUpdate() override;
  void showExtractionReceivedProgress(double progress) override;
  void showReadyToInstallAndRelaunch(std::function<void(UpdateChoice)> reply) override;
  void showInstallingUpdate(bool applicationTerminated, std::function<void()> retryTerminatingApplication) override;
  void showUpdateInstalledAndRelaunched(bool relaunched, std::function<void()> acknowledgement) override;
  void dismissUpdateInstallation() override {}
  void showUpdateInFocus() override {}
};

}  // namespace velmora::shell
