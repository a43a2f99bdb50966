/*
 * Wraps a `ProfileDataSource`, whose calls return plain values and throw when they fail, behind
 * the repository interface that answers with `Result`. Whoever awaits these methods therefore
 * checks for `Err` and needs no try block of its own.
 */
#pragma once

#include "app/features/profile/data/profile_data_source.h"
#include "app/features/profile/domain/profile_repository.h"

#include <memory>

namespace velmora {

// Each data-source call inside `guard`.
class ProfileRepositoryImpl : public ProfileRepository {
 public:
  explicit ProfileRepositoryImpl(std::shared_ptr<ProfileDataSource> dataSource) : dataSource_(std::move(dataSource)) {}
  QCoro::Task<Result<StudentProfile>> getProfile() override;
  QCoro::Task<Result<StudentProfile>> updateProfile(ProfileChange change) override;
  QCoro::Task<Result<UsernameCheck>> checkUsername(QString username) override;
  QCoro::Task<Result<QList<NotificationSetting>>> getNotificationSettings() override;
  QCoro::Task<Result<QList<NotificationSetting>>> saveNotificationSettings(SettingChanges changes) override;
  QCoro::Task<Result<MyData>> getMyData() override;
  QCoro::Task<Result<bool>> deleteData(QStringList categoryIds) override;
  QCoro::Task<Result<AccountDeletion>> deleteAccount() override;
  QCoro::Task<Result<QList<MudraEntry>>> getMudraHistory() override;
  QCoro::Task<Result<bool>> signOut() override;

 private:
  // Set once by the constructor and shared with any other holder, so the source lives at least as
  // long as this repository.
  std::shared_ptr<ProfileDataSource> dataSource_;
};

}  // namespace velmora
