#pragma once

#include "app/core/view_state/cubit.h"
#include "app/core/view_state/view_state.h"
#include "app/features/profile/domain/profile_use_cases.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace velmora {

using NotificationSettingsState = ViewState<QList<NotificationSetting>>;

// The notification switches: the list as the server holds it, switched at once on a toggle and
// put right by the server's answer.
class NotificationSettingsCubit : public Cubit<NotificationSettingsState> {
  Q_OBJECT
 public:
  NotificationSettingsCubit(std::shared_ptr<GetNotificationSettings> getSettings,
                            std::shared_ptr<SaveNotificationSettings> saveSettings, QObject* parent = nullptr);

  // An empty list is data too; this holder never shows the empty state.
  QCoro::Task<void> load();
  // Flips the setting `id` at once and saves that one change. A refusal turns back only this
  // setting, in the list as it stands then, so toggles of other settings the server accepted
  // meanwhile stay. Nothing happens while no list is shown.
  QCoro::Task<void> toggle(QString id);

 private:
  std::shared_ptr<GetNotificationSettings> getSettings_;
  std::shared_ptr<SaveNotificationSettings> saveSettings_;
};

}  // namespace velmora
