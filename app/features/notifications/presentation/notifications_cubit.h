#pragma once

#include "app/core/view_state/cubit.h"
#include "app/core/view_state/view_state.h"
#include "app/features/notifications/domain/get_notifications.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace velmora {

using NotificationsState = ViewState<QList<NotificationItem>>;

// The notifications page's state holder: loading until the first answer, then the list, the
// empty view or the failure. Nothing is cached; every page fetches afresh.
class NotificationsCubit : public Cubit<NotificationsState> {
  Q_OBJECT
 public:
  explicit NotificationsCubit(std::shared_ptr<GetNotifications> getNotifications, QObject* parent = nullptr);

  // Emits nothing before the answer: a retry leaves the failure on screen until the new outcome.
  // Never fails.
  QCoro::Task<void> load();

 private:
  std::shared_ptr<GetNotifications> getNotifications_;
};

}  // namespace velmora
