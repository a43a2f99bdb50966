#pragma once

#include "app/core/view_state/cubit.h"
#include "app/features/profile/domain/profile_use_cases.h"
#include "app/features/profile/presentation/cubit/my_data_state.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

namespace velmora {

// The personal data the service holds: ticking categories, deleting them, deleting the account.
// The two deletions exclude each other through `busy`.
class MyDataCubit : public Cubit<MyDataUiState> {
  Q_OBJECT
 public:
  MyDataCubit(std::shared_ptr<GetMyData> getMyData, std::shared_ptr<DeleteMyData> deleteMyData,
              std::shared_ptr<DeleteAccount> deleteAccount, std::function<void()> clearViewCache,
              QObject* parent = nullptr);

  // Replaces only `data`; shows no loading state of its own, so a retry keeps the failure on
  // screen until the answer. Not guarded: a later answer wins.
  QCoro::Task<void> load();
  // Ticks or unticks the category and clears the notice.
  void toggle(const QString& id);
  QCoro::Task<void> deleteSelected();
  // On success clears the view cache before telling that the account is gone. A sign-out that
  // failed after the server deleted the account does not hold the student here: its message
  // becomes the notice that goes along with `accountDeleted`.
  QCoro::Task<void> deleteAccount();

 private:
  std::shared_ptr<GetMyData> getMyData_;
  std::shared_ptr<DeleteMyData> deleteMyData_;
  std::shared_ptr<DeleteAccount> deleteAccount_;
  std::function<void()> clearViewCache_;
};

}  // namespace velmora
