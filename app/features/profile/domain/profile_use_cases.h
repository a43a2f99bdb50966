/*
 * Gives every account operation a type of its own, so a cubit can be handed just the operations it
 * needs instead of the whole repository. Each `call` passes its parameter on and returns the
 * repository's task as it is, so an `Err` reaches the caller unchanged. None of the methods is a
 * coroutine: they add no suspension point and do not touch the use case again once the task has
 * been returned.
 */
#pragma once

// The profile's operations, one use case each, every one forwarding to the repository.

#include "app/core/usecase/use_case.h"
#include "app/features/profile/domain/profile_repository.h"

#include <memory>

namespace velmora {

// Holds the repository for the use cases below, which take over its constructor with a
// using-declaration and so need none of their own.
class ProfileUseCaseBase {
 public:
  explicit ProfileUseCaseBase(std::shared_ptr<ProfileRepository> repository) : repository_(std::move(repository)) {}

 protected:
  std::shared_ptr<ProfileRepository> repository_;
};

// The second base has no access specifier and is therefore private: outside code sees a `UseCase`,
// never the shared base. The other use cases follow the same pattern.
class GetProfile : public UseCase<StudentProfile, NoParams>, ProfileUseCaseBase {
 public:
  using ProfileUseCaseBase::ProfileUseCaseBase;
  // The default argument lets callers that hold this concrete type write `call()` with no
  // parameter.
  QCoro::Task<Result<StudentProfile>> call(NoParams = {}) override { return repository_->getProfile(); }
};

class UpdateProfile : public UseCase<StudentProfile, ProfileChange>, ProfileUseCaseBase {
 public:
  using ProfileUseCaseBase::ProfileUseCaseBase;
  QCoro::Task<Result<StudentProfile>> call(ProfileChange change) override {
    // The parameter is owned by this call, so it can be moved on without touching the caller's
    // copy.
    return repository_->updateProfile(std::move(change));
  }
};

class CheckUsername : public UseCase<UsernameCheck, QString>, ProfileUseCaseBase {
 public:
  using ProfileUseCaseBase::ProfileUseCaseBase;
  QCoro::Task<Result<UsernameCheck>> call(QString username) override {
    return repository_->checkUsername(std::move(username));
  }
};

class GetNotificationSettings : public UseCase<QList<NotificationSetting>, NoParams>, ProfileUseCaseBase {
 public:
  using ProfileUseCaseBase::ProfileUseCaseBase;
  QCoro::Task<Result<QList<NotificationSetting>>> call(NoParams = {}) override {
    return repository_->getNotificationSettings();
  }
};

class SaveNotificationSettings : public UseCase<QList<NotificationSetting>, SettingChanges>, ProfileUseCaseBase {
 public:
  using ProfileUseCaseBase::ProfileUseCaseBase;
  QCoro::Task<Result<QList<NotificationSetting>>> call(SettingChanges changes) override {
    return repository_->saveNotificationSettings(std::move(changes));
  }
};

class GetMyData : public UseCase<MyData, NoParams>, ProfileUseCaseBase {
 public:
  using ProfileUseCaseBase::ProfileUseCaseBase;
  QCoro::Task<Result<MyData>> call(NoParams = {}) override { return repository_->getMyData(); }
};

class GetMudraHistory : public UseCase<QList<MudraEntry>, NoParams>, ProfileUseCaseBase {
 public:
  using ProfileUseCaseBase::ProfileUseCaseBase;
  QCoro::Task<Result<QList<MudraEntry>>> call(NoParams = {}) override { return repository_->getMudraHistory(); }
};

class DeleteMyData : public UseCase<bool, QStringList>, ProfileUseCaseBase {
 public:
  using ProfileUseCaseBase::ProfileUseCaseBase;
  QCoro::Task<Result<bool>> call(QStringList categoryIds) override {
    return repository_->deleteData(std::move(categoryIds));
  }
};

class DeleteAccount : public UseCase<AccountDeletion, NoParams>, ProfileUseCaseBase {
 public:
  using ProfileUseCaseBase::ProfileUseCaseBase;
  // An ok result means the server deleted the account; a sign-out that failed afterwards is found
  // inside the value, not as an `Err`.
  QCoro::Task<Result<AccountDeletion>> call(NoParams = {}) override { return repository_->deleteAccount(); }
};

class SignOut : public UseCase<bool, NoParams>, ProfileUseCaseBase {
 public:
  using ProfileUseCaseBase::ProfileUseCaseBase;
  QCoro::Task<Result<bool>> call(NoParams = {}) override { return repository_->signOut(); }
};

}  // namespace velmora
