#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace velmora::shell {

// One update offered by the feed.
struct UpdateItem {
  QString version;
  qint64 build = 0;
  QString os;
  QString arch;
  QString url;
  qint64 length = 0;
  QString sha256;
  QString signature;
  bool operator==(const UpdateItem&) const = default;
};

// What the user (here: the driver, on the user's behalf) decides about an update.
enum class UpdateChoice { Install, Dismiss, Skip };

// A failure inside an update run, with a description a person can read.
struct UpdateError {
  QString localizedDescription;
};

// The questions and announcements an update engine sends to whoever drives it. The engine calls
// these in the order of an update run, on the thread it runs on; the reply and acknowledgement
// functions may be called at once.
class UpdateUserDriver {
 public:
  virtual ~UpdateUserDriver() = default;

  // May the engine check by itself, and send a system profile?
  virtual void showUpdatePermissionRequest(std::function<void(bool automaticChecks, bool sendProfile)> reply) = 0;
  virtual void showUserInitiatedUpdateCheck(std::function<void()> cancellation) = 0;
  virtual void showUpdateFound(const UpdateItem& item, std::function<void(UpdateChoice)> reply) = 0;
  virtual void showUpdateReleaseNotes() = 0;
  virtual void showUpdateReleaseNotesFailedToDownload() = 0;
  virtual void showUpdateNotFound(const UpdateError& error, std::function<void()> acknowledgement) = 0;
  virtual void showUpdaterError(const UpdateError& error, std::function<void()> acknowledgement) = 0;
  virtual void showDownloadInitiated(std::function<void()> cancellation) = 0;
  virtual void showDownloadDidReceiveExpectedContentLength(std::uint64_t expectedContentLength) = 0;
  virtual void showDownloadDidReceiveData(std::uint64_t length) = 0;
  virtual void showDownloadDidStartExtractingUpdate() = 0;
  virtual void showExtractionReceivedProgress(double progress) = 0;
  virtual void showReadyToInstallAndRelaunch(std::function<void(UpdateChoice)> reply) = 0;
  virtual void showInstallingUpdate(bool applicationTerminated, std::function<void()> retryTerminatingApplication) = 0;
  virtual void showUpdateInstalledAndRelaunched(bool relaunched, std::function<void()> acknowledgement) = 0;
  virtual void dismissUpdateInstallation() = 0;
  virtual void showUpdateInFocus() = 0;
};

// An update engine: started once, then asked to check whenever the app wants an update.
class UpdateEngine {
 public:
  virtual ~UpdateEngine() = default;
  // Prepares the engine; false (with a readable `error`) when it cannot run at all.
  virtual bool start(QString* error) = 0;
  virtual void checkForUpdates() = 0;
};

// Makes an engine that talks to `driver` (which outlives it).
using UpdateEngineFactory = std::function<std::unique_ptr<UpdateEngine>(UpdateUserDriver* driver)>;

}  // namespace velmora::shell
