/*
 * Runs an update on request: install() points the driver's reports at this object, makes and
 * starts an engine if none is kept yet, and asks it to check. Stages come back through the driver
 * into report(), which forwards them to the channel. A failure to make or start the engine takes
 * the same path, as an "error" state.
 */
#include "shell/velmora_updater.h"

#include "platform/method_channel.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace velmora::shell {

VelmoraUpdater::VelmoraUpdater()
    : driver(std::make_unique<VelmoraUpdateDriver>()), self_(std::make_shared<VelmoraUpdater*>(this)) {}

VelmoraUpdater::~VelmoraUpdater() {
  // The engine may still call the driver while it winds down; its reports go nowhere.
  self_.reset();
  updater.reset();
}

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
  // The driver's function holds only a weak pointer, so once the destructor has reset self_ the
  // lock fails and the report is dropped.
  std::weak_ptr<VelmoraUpdater*> weak = self_;
  driver->report = [weak](const QString& state, std::optional<double> progress, std::optional<QString> message) {
    if (auto self = weak.lock()) (*self)->report(state, progress, std::move(message));
  };

  if (updater) {
    updater->checkForUpdates();
    return;
  }

  std::unique_ptr<UpdateEngine> engine = engineFactory ? engineFactory(driver.get()) : nullptr;
  QString error;
  if (!engine) {
    error = QCoreApplication::translate("VelmoraUpdater", "No update engine is configured.");
  } else if (!engine->start(&error)) {
    if (error.isEmpty()) error = QCoreApplication::translate("VelmoraUpdater", "The updater could not start.");
  } else {
    // Kept only after a successful start; a failed engine is discarded on return, and the next
    // install makes a new one.
    updater = std::move(engine);
    updater->checkForUpdates();
    return;
  }
  driver->report(QStringLiteral("error"), std::nullopt, error);
}

}  // namespace velmora::shell
