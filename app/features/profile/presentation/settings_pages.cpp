#include "app/features/profile/presentation/settings_pages.h"

#include "app/core/router/page_context.h"
#include "app/core/settings/app_language.h"
#include "app/core/utils/detached.h"

namespace velmora {

LanguagePage::LanguagePage(PageContext& pages, std::shared_ptr<LanguageCubit> cubit, QObject* parent)
    : QObject(parent), pages_(pages), cubit_(std::move(cubit)) {
  connect(cubit_.get(), &CubitBase::stateChanged, this, &LanguagePage::stateChanged);
  detached(cubit_->load());
}

LanguagePage::~LanguagePage() { cubit_->close(); }

QVariantList LanguagePage::rows() const {
  QVariantList rows;
  const std::optional<QString>& current = cubit_->state();
  for (const AppLanguage& language : AppLanguage::all())
    rows.append(QVariantMap{{QStringLiteral("code"), language.code},
                            {QStringLiteral("label"), language.label},
                            {QStringLiteral("selected"), current && *current == language.code}});
  return rows;
}

void LanguagePage::onBack() { pages_.pop(); }
void LanguagePage::onChoose(const QString& code) { detached(cubit_->choose(code)); }

NotificationSettingsPage::NotificationSettingsPage(PageContext& pages, std::shared_ptr<NotificationSettingsCubit> cubit,
                                                   QObject* parent)
    : QObject(parent), pages_(pages), cubit_(std::move(cubit)) {
  connect(cubit_.get(), &CubitBase::stateChanged, this, &NotificationSettingsPage::stateChanged);
  detached(cubit_->load());
}

NotificationSettingsPage::~NotificationSettingsPage() { cubit_->close(); }

NotificationSettingsPage::Look NotificationSettingsPage::look() const {
  if (cubit_->state().hasData()) return List;
  if (cubit_->state().isFailure()) return Failure;
  return Loading;
}

QVariantList NotificationSettingsPage::rows() const {
  QVariantList rows;
  if (const QList<NotificationSetting>* settings = cubit_->state().data())
    for (const NotificationSetting& s : *settings)
      rows.append(QVariantMap{{QStringLiteral("id"), s.id},
                              {QStringLiteral("title"), s.title},
                              {QStringLiteral("description"), s.description},
                              {QStringLiteral("enabled"), s.enabled},
                              {QStringLiteral("locked"), s.locked}});
  return rows;
}

void NotificationSettingsPage::onRetry() { detached(cubit_->load()); }
void NotificationSettingsPage::onBack() { pages_.pop(); }

void NotificationSettingsPage::onToggle(const QString& id) {
  if (const QList<NotificationSetting>* settings = cubit_->state().data())
    for (const NotificationSetting& s : *settings)
      if (s.id == id && s.locked) return;
  detached(cubit_->toggle(id));
}

}  // namespace velmora
