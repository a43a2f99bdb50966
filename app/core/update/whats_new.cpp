#include "app/core/update/whats_new.h"

#include "platform/services/package_info.h"
#include "platform/services/preferences.h"

#include <QPointer>

namespace velmora {

WhatsNew::WhatsNew(platform::Preferences* preferences, platform::PackageInfo* packageInfo)
    : preferences_(preferences), packageInfo_(packageInfo) {}

bool WhatsNew::shouldShow(const QString& build, const std::optional<ReleaseNotes>& notes) {
  const auto lastSeen = preferences_->getString(QString::fromLatin1(preferenceKey));
  if (lastSeen == build) return false;
  preferences_->setString(QString::fromLatin1(preferenceKey), build);
  return lastSeen.has_value() && notes.has_value();
}

QCoro::Task<void> WhatsNew::maybeShow(QObject* page, SheetOpener open) {
  QPointer<QObject> shown(page);
  try {
    const QString build = packageInfo_->buildNumber();
    const auto notes = ReleaseNotes::running();
    if (!shouldShow(build, notes)) co_return;
    if (!shown || !open) co_return;
    co_await open(*notes);
  } catch (...) {
    // A sheet that cannot be shown is simply not shown.
  }
}

}  // namespace velmora
