#pragma once

#include "app/features/profile/domain/profile_entities.h"
#include "app/features/profile/domain/profile_repository.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QStringList>

namespace velmora {

// The /me family of the REST API, and the identity steps of leaving the account. Every operation
// throws what the call or the reading throws. Other account pages (personal data, the mudra
// ledger) build on the same operations.
class ProfileDataSource {
 public:
  virtual ~ProfileDataSource() = default;
  virtual QCoro::Task<StudentProfile> getProfile() = 0;
  virtual QCoro::Task<StudentProfile> updateProfile(ProfileChange change) = 0;
  virtual QCoro::Task<UsernameCheck> checkUsername(QString username) = 0;
  virtual QCoro::Task<QList<NotificationSetting>> getNotificationSettings() = 0;
  virtual QCoro::Task<QList<NotificationSetting>> saveNotificationSettings(SettingChanges changes) = 0;
  virtual QCoro::Task<MyData> getMyData() = 0;
  virtual QCoro::Task<bool> deleteData(QStringList categoryIds) = 0;
  virtual QCoro::Task<AccountDeletion> deleteAccount() = 0;
  virtual QCoro::Task<QList<MudraEntry>> getMudraHistory() = 0;
  virtual QCoro::Task<bool> signOut() = 0;
};

}  // namespace velmora
