#pragma once

#include "app/core/usecase/use_case.h"
#include "app/features/notifications/domain/notifications_repository.h"

#include <memory>

namespace velmora {

// The student's notifications, newest first as the server orders them.
class GetNotifications : public UseCase<QList<NotificationItem>, NoParams> {
 public:
  explicit GetNotifications(std::shared_ptr<NotificationsRepository> repository) : repository_(std::move(repository)) {}
  QCoro::Task<Result<QList<NotificationItem>>> call(NoParams = {}) override { return repository_->getNotifications(); }

 private:
  std::shared_ptr<NotificationsRepository> repository_;
};

}  // namespace velmora
