#include "app/core/update/whats_new.h"

#include "app/core/utils/detached.h"
#include "app/core/widgets/modal_sheet_host.h"
#include "app/main.h"
#include "platform/platform_services.h"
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

void maybeShowWhatsNew(QObject* page) {
  auto* services = appHost().services;
  if (!services) return;
  auto* preferences = services->get<platform::Preferences>();
  auto* packageInfo = services->get<platform::PackageInfo>();
  if (!preferences || !packageInfo) return;
  QPointer<QObject> owner(page);
  detached([preferences, packageInfo, owner]() -> QCoro::Task<void> {
    WhatsNew whatsNew(preferences, packageInfo);
    WhatsNew::SheetOpener open = [owner](const ReleaseNotes& notes) -> QCoro::Task<void> {
      const QVariantMap properties{{QStringLiteral("version"), notes.version},
                                   {QStringLiteral("title"), notes.title},
                                   {QStringLiteral("bullets"), notes.bullets}};
      return ModalSheetHost::shared().show(QUrl(QStringLiteral("qrc:/qt/qml/Velmora/core/update/WhatsNewSheet.qml")),
                                           properties, ModalSheetHost::Style{560, 28}, owner);
    };
    // The task is made before the wait: g++ 12 mishandles temporaries inside a co_await.
    auto shown = whatsNew.maybeShow(owner, std::move(open));
    co_await std::move(shown);
  });
}

}  // namespace velmora
