#include "shell/velmora_update_driver.h"

#include <algorithm>

namespace velmora::shell {

namespace {
const QString kChecking = QStringLiteral("checking");
const QString kNone = QStringLiteral("none");
const QString kError = QStringLiteral("error");
const QString kDownloading = QStringLiteral("downloading");
const QString kExtracting = QStringLiteral("extracting");
const QString kInstalling = QStringLiteral("installing");
}  // namespace

void VelmoraUpdateDriver::showUpdatePermissionRequest(std::function<void(bool, bool)> reply) {
  // Checks run only when the app asks for one.
  reply(false, false);
}

void VelmoraUpdateDriver::showUserInitiatedUpdateCheck(std::function<void()> cancellation) {
  Q_UNUSED(cancellation);
  report(kChecking, std::nullopt, std::nullopt);
}

void VelmoraUpdateDriver::showUpdateFound(const UpdateItem& item, std::function<void(UpdateChoice)> reply) {
  Q_UNUSED(item);
  reply(UpdateChoice::Install);
}

void VelmoraUpdateDriver::showUpdateNotFound(const UpdateError& error, std::function<void()> acknowledgement) {
  Q_UNUSED(error);
  report(kNone, std::nullopt, std::nullopt);
  acknowledgement();
}

void VelmoraUpdateDriver::showUpdaterError(const UpdateError& error, std::function<void()> acknowledgement) {
  report(kError, std::nullopt, error.localizedDescription);
  acknowledgement();
}

void VelmoraUpdateDriver::showDownloadInitiated(std::function<void()> cancellation) {
  Q_UNUSED(cancellation);
  expected = 0;
  received = 0;
  report(kDownloading, std::nullopt, std::nullopt);
}

void VelmoraUpdateDriver::showDownloadDidReceiveExpectedContentLength(std::uint64_t expectedContentLength) {
  expected = expectedContentLength;
}

void VelmoraUpdateDriver::showDownloadDidReceiveData(std::uint64_t length) {
  received += length;
  if (expected == 0) {
    report(kDownloading, std::nullopt, std::nullopt);
    return;
  }
  const double fraction = static_cast<double>(received) / static_cast<double>(expected);
  report(kDownloading, std::min(fraction, 1.0), std::nullopt);
}

void VelmoraUpdateDriver::showDownloadDidStartExtractingUpdate() { report(kExtracting, std::nullopt, std::nullopt); }

void VelmoraUpdateDriver::showExtractionReceivedProgress(double progress) {
  report(kExtracting, progress, std::nullopt);
}

void VelmoraUpdateDriver::showReadyToInstallAndRelaunch(std::function<void(UpdateChoice)> reply) {
  report(kInstalling, std::nullopt, std::nullopt);
  reply(UpdateChoice::Install);
}

void VelmoraUpdateDriver::showInstallingUpdate(bool applicationTerminated,
                                               std::function<void()> retryTerminatingApplication) {
  Q_UNUSED(applicationTerminated);
  Q_UNUSED(retryTerminatingApplication);
  report(kInstalling, std::nullopt, std::nullopt);
}

void VelmoraUpdateDriver::showUpdateInstalledAndRelaunched(bool relaunched, std::function<void()> acknowledgement) {
  Q_UNUSED(relaunched);
  acknowledgement();
}

}  // namespace velmora::shell
