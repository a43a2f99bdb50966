#pragma once

#include "app/features/profile/data/account_session.h"
#include "app/features/profile/data/profile_data_source.h"

#include <memory>

namespace velmora {

class ApiClient;

// The /me family over the REST client; signing out and deleting the account also reach the
// identity session.
class RemoteProfileDataSource : public ProfileDataSource {
 public:
  RemoteProfileDataSource(std::shared_ptr<ApiClient> api, std::shared_ptr<AccountSession> session)
      : api_(std::move(api)), session_(std::move(session)) {}
  QCoro::Task<StudentProfile> getProfile() override;
  QCoro::Task<StudentProfile> updateProfile(ProfileChange change) override;
  QCoro::Task<UsernameCheck> checkUsername(QString username) override;
  QCoro::Task<QList<NotificationSetting>> getNotificationSettings() override;
  QCoro::Task<QList<NotificationSetting>> saveNotificationSettings(SettingChanges changes) override;
  QCoro::Task<MyData> getMyData() override;
  QCoro::Task<bool> deleteData(QStringList categoryIds) override;
  // Fails only when the server refuses; once it has deleted the account, the identity user's
  // deletion is best effort and the local sign-out always runs to its end, so nothing is left to
  // retry (a retry would ask the server to delete an account that is already gone).
  QCoro::Task<AccountDeletion> deleteAccount() override;
  QCoro::Task<QList<MudraEntry>> getMudraHistory() override;
  // Every local step is tried, so the session here is gone whatever fails; a Google sign-out that
  // fails is of no consequence, an identity sign-out that fails is thrown once the rest has run.
  QCoro::Task<bool> signOut() override;

 private:
  std::shared_ptr<ApiClient> api_;
  std::shared_ptr<AccountSession> session_;
};

}  // namespace velmora
