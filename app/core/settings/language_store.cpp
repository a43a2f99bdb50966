#include "app/core/settings/language_store.h"

#include "platform/services/preferences.h"

namespace velmora {

LanguageStore::LanguageStore(platform::Preferences* preferences) : preferences_(preferences) {}

QCoro::Task<QString> LanguageStore::get() const {
  if (!preferences_) co_return QStringLiteral("en");
  co_return preferences_->getString(QString::fromLatin1(kKey)).value_or(QStringLiteral("en"));
}

QCoro::Task<void> LanguageStore::set(const QString& code) {
  if (preferences_) preferences_->setString(QString::fromLatin1(kKey), code);
  co_return;
}

}  // namespace velmora
