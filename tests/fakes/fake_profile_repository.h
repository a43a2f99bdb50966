#pragma once

#include "app/features/profile/domain/profile_repository.h"
#include "tests/fakes/fake_clock.h"

#include <QCoro/QCoroSignal>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

namespace velmora::test {

// A profile repository with programmed answers. Each operation takes the next of its queue, else
// its standing answer. While `held`, each call waits until it is released by its number (its
// place in `calls`), so tests decide in which order overlapping answers arrive.
class FakeProfileRepository : public QObject, public ProfileRepository {
  Q_OBJECT
 public:
  Result<StudentProfile> profileAnswer{Ok{StudentProfile{}}};
  QList<Result<StudentProfile>> profileQueue;
  Result<StudentProfile> updateAnswer{Ok{StudentProfile{}}};
  QList<ProfileChange> changes;
  QList<Result<UsernameCheck>> checkQueue;
  Result<UsernameCheck> checkAnswer{Ok{UsernameCheck{true, {}}}};
  Result<QList<NotificationSetting>> settingsAnswer{Ok{QList<NotificationSetting>{}}};
  QList<Result<QList<NotificationSetting>>> saveQueue;
  QList<SettingChanges> saved;
  Result<bool> signOutAnswer{Ok{true}};
  Result<MyData> dataAnswer{Ok{MyData{}}};
  QList<Result<MyData>> dataQueue;
  Result<bool> deleteDataAnswer{Ok{true}};
  QList<QStringList> deletedCategories;
  Result<AccountDeletion> deleteAccountAnswer{Ok{AccountDeletion{}}};
  Result<QList<MudraEntry>> mudrasAnswer{Ok{QList<MudraEntry>{}}};
  QList<Result<QList<MudraEntry>>> mudrasQueue;
  bool held = false;
  QStringList calls;

  void release(int call) {
    released_.insert(call);
    emit released();
    drainEvents();
  }

  QCoro::Task<Result<StudentProfile>> getProfile() override {
    return give(QStringLiteral("profile"), profileQueue.isEmpty() ? profileAnswer : profileQueue.takeFirst());
  }
  QCoro::Task<Result<StudentProfile>> updateProfile(ProfileChange change) override {
    changes << change;
    return give(QStringLiteral("update"), updateAnswer);
  }
  QCoro::Task<Result<UsernameCheck>> checkUsername(QString username) override {
    return give("check " + username, checkQueue.isEmpty() ? checkAnswer : checkQueue.takeFirst());
  }
  QCoro::Task<Result<QList<NotificationSetting>>> getNotificationSettings() override {
    return give(QStringLiteral("settings"), settingsAnswer);
  }
  QCoro::Task<Result<QList<NotificationSetting>>> saveNotificationSettings(SettingChanges changes) override {
    saved << changes;
    return give(QStringLiteral("save"), saveQueue.isEmpty() ? settingsAnswer : saveQueue.takeFirst());
  }
  QCoro::Task<Result<MyData>> getMyData() override {
    return give(QStringLiteral("data"), dataQueue.isEmpty() ? dataAnswer : dataQueue.takeFirst());
  }
  QCoro::Task<Result<bool>> deleteData(QStringList categoryIds) override {
    deletedCategories << categoryIds;
    return give(QStringLiteral("delete data"), deleteDataAnswer);
  }
  QCoro::Task<Result<AccountDeletion>> deleteAccount() override {
    return give(QStringLiteral("delete account"), deleteAccountAnswer);
  }
  QCoro::Task<Result<QList<MudraEntry>>> getMudraHistory() override {
    return give(QStringLiteral("mudras"), mudrasQueue.isEmpty() ? mudrasAnswer : mudrasQueue.takeFirst());
  }
  QCoro::Task<Result<bool>> signOut() override { return give(QStringLiteral("sign out"), signOutAnswer); }

 signals:
  void released();

 private:
  template <class T>
  QCoro::Task<Result<T>> give(QString call, Result<T> answer) {
    const int number = int(calls.size());
    calls << call;
    QPointer<FakeProfileRepository> self(this);
    while (self && self->held && !self->released_.contains(number))
      co_await qCoro(this, &FakeProfileRepository::released);
    co_return answer;
  }

  QSet<int> released_;
};

}  // namespace velmora::test
