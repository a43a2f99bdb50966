/*
 * Loads the notification settings and flips them one at a time, showing a flip before the server
 * has answered. Both coroutines call a use case, wait, and emit the answer as a new state, unless
 * the cubit was destroyed or closed meanwhile. A toggle edits the list held in the state, so it
 * needs a load that succeeded first.
 */
#include "app/features/profile/presentation/cubit/notification_settings_cubit.h"

#include <QPointer>

#include <algorithm>

namespace velmora {

namespace {

// Works on its own copy, so the list in the current state is untouched until the result is
// emitted; an unknown id gives the list back unchanged.
QList<NotificationSetting> withEnabled(QList<NotificationSetting> settings, const QString& id, bool enabled) {
  for (NotificationSetting& s : settings)
    if (s.id == id) s.enabled = enabled;
  return settings;
}

}  // namespace

NotificationSettingsCubit::NotificationSettingsCubit(std::shared_ptr<GetNotificationSettings> getSettings,
                                                     std::shared_ptr<SaveNotificationSettings> saveSettings,
                                                     QObject* parent)
    : Cubit(ViewLoading{}, parent), getSettings_(std::move(getSettings)), saveSettings_(std::move(saveSettings)) {}

QCoro::Task<void> NotificationSettingsCubit::load() {
  QPointer<NotificationSettingsCubit> self(this);
  // Held by the coroutine so the use case stays alive if the cubit is destroyed during the wait.
  const auto getSettings = getSettings_;
  auto call = getSettings->call();
  const Result<QList<NotificationSetting>> result = co_await std::move(call);
  if (!self || self->isClosed()) co_return;
  if (result.isErr())
    self->emitState(ViewFailure{result.failure().message()});
  else
    self->emitState(ViewData<QList<NotificationSetting>>{result.value(), false});
}

QCoro::Task<void> NotificationSettingsCubit::toggle(QString id) {
  const QList<NotificationSetting>* shown = state().data();
  if (!shown) co_return;
  const auto it = std::find_if(shown->begin(), shown->end(), [&](const NotificationSetting& s) { return s.id == id; });
  if (it == shown->end()) co_return;
  // Copied out before the emit, which replaces the state that `shown` and `it` point into.
  const bool was = it->enabled;
  emitState(ViewData<QList<NotificationSetting>>{withEnabled(*shown, id, !was), false});

  QPointer<NotificationSettingsCubit> self(this);
  const auto saveSettings = saveSettings_;
  auto call = saveSettings->call(SettingChanges{{id, !was}});
  const Result<QList<NotificationSetting>> result = co_await std::move(call);
  if (!self || self->isClosed()) co_return;
  if (result.isOk()) {
    self->emitState(ViewData<QList<NotificationSetting>>{result.value(), false});
  } else if (const QList<NotificationSetting>* now = self->state().data()) {
    self->emitState(ViewData<QList<NotificationSetting>>{withEnabled(*now, id, was), false});
  }
}

}  // namespace velmora
