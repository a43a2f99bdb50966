#pragma once

#include "app/core/view_state/result.h"
#include "app/features/profile/domain/profile_entities.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QStringList>

namespace velmora {

// A wanted on/off value per setting id, sent in the map's key order.
using SettingChanges = QList<std::pair<QString, bool>>;

// The student's own account on the server, and leaving it. Never throws: failures come back as
// `Err`.
class ProfileRepository {
 public:
  virtual ~ProfileRepository() = default;
  virtual QCoro::Task<Result<StudentProfile>> getProfile() = 0;
  virtual QCoro::Task<Result<StudentProfile>> updateProfile(ProfileChange change) = 0;
  virtual QCoro::Task<Result<UsernameCheck>> checkUsername(QString username) = 0;
  virtual QCoro::Task<Result<QList<NotificationSetting>>> getNotificationSettings() = 0;
  virtual QCoro::Task<Result<QList<NotificationSetting>>> saveNotificationSettings(SettingChanges changes) = 0;
  virtual QCoro::Task<Result<MyData>> getMyData() = 0;
  virtual QCoro::Task<Result<bool>> deleteData(QStringList categoryIds) = 0;
  virtual QCoro::Task<Result<AccountDeletion>> deleteAccount() = 0;
  virtual QCoro::Task<Result<QList<MudraEntry>>> getMudraHistory() = 0;
  virtual QCoro::Task<Result<bool>> signOut() = 0;
};

}  // namespace velmora
