/*
 * Passes each call to the data source and wraps the returned task in guard(), so callers receive a
 * Result. The methods are plain functions and not coroutines: the data source is called at once,
 * and guard() gets the task that call returned.
 */
#include "app/features/profile/data/profile_repository_impl.h"

#include "app/core/usecase/guard.h"

namespace velmora {

QCoro::Task<Result<StudentProfile>> ProfileRepositoryImpl::getProfile() { return guard(dataSource_->getProfile()); }

QCoro::Task<Result<StudentProfile>> ProfileRepositoryImpl::updateProfile(ProfileChange change) {
  // The change is moved on into the data source's own parameter, because this function returns
  // before the task has to be finished and its locals are gone by then.
  return guard(dataSource_->updateProfile(std::move(change)));
}

QCoro::Task<Result<UsernameCheck>> ProfileRepositoryImpl::checkUsername(QString username) {
  return guard(dataSource_->checkUsername(std::move(username)));
}

QCoro::Task<Result<QList<NotificationSetting>>> ProfileRepositoryImpl::getNotificationSettings() {
  return guard(dataSource_->getNotificationSettings());
}

QCoro::Task<Result<QList<NotificationSetting>>> ProfileRepositoryImpl::saveNotificationSettings(
    SettingChanges changes) {
  return guard(dataSource_->saveNotificationSettings(std::move(changes)));
}

QCoro::Task<Result<MyData>> ProfileRepositoryImpl::getMyData() { return guard(dataSource_->getMyData()); }

QCoro::Task<Result<bool>> ProfileRepositoryImpl::deleteData(QStringList categoryIds) {
  return guard(dataSource_->deleteData(std::move(categoryIds)));
}

QCoro::Task<Result<AccountDeletion>> ProfileRepositoryImpl::deleteAccount() {
  return guard(dataSource_->deleteAccount());
}

QCoro::Task<Result<QList<MudraEntry>>> ProfileRepositoryImpl::getMudraHistory() {
  return guard(dataSource_->getMudraHistory());
}

QCoro::Task<Result<bool>> ProfileRepositoryImpl::signOut() { return guard(dataSource_->signOut()); }

}  // namespace velmora
