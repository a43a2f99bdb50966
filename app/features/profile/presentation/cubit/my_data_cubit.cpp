/*
 * Drives the personal-data page: loading fills `data`, ticking fills `selected`, and the two
 * deletions act on the server and report through `notice`. Results are merged into the state as it
 * stands after the wait, so `copyWith` changes only the named members and the rest survives. A
 * finished category deletion goes on to `load`, while a finished account deletion ends with
 * `accountDeleted`.
 */
#include "app/features/profile/presentation/cubit/my_data_cubit.h"

#include "app/core/strings/app_strings.h"

#include <QPointer>

namespace velmora {

MyDataCubit::MyDataCubit(std::shared_ptr<GetMyData> getMyData, std::shared_ptr<DeleteMyData> deleteMyData,
                         std::shared_ptr<DeleteAccount> deleteAccount, std::function<void()> clearViewCache,
                         QObject* parent)
    : Cubit(MyDataUiState{}, parent),
      getMyData_(std::move(getMyData)),
      deleteMyData_(std::move(deleteMyData)),
      deleteAccount_(std::move(deleteAccount)),
      clearViewCache_(std::move(clearViewCache)) {}

QCoro::Task<void> MyDataCubit::load() {
  QPointer<MyDataCubit> self(this);
  const auto getMyData = getMyData_;
  auto call = getMyData->call();
  const Result<MyData> result = co_await std::move(call);
  if (!self || self->isClosed()) co_return;
  ViewState<MyData> data = result.isErr() ? ViewState<MyData>(ViewFailure{result.failure().message()})
                                          : ViewState<MyData>(ViewData<MyData>{result.value(), false});
  self->emitState(self->state().copyWith({.data = std::move(data)}));
}

void MyDataCubit::toggle(const QString& id) {
  QStringList selected = state().selected;
  // `removeOne` returns false when the id was not ticked, and that is the case in which it gets
  // added.
  if (!selected.removeOne(id)) selected.append(id);
  emitState(state().copyWith({.selected = selected, .clearNotice = true}));
}

QCoro::Task<void> MyDataCubit::deleteSelected() {
  // Must be checked before `busy` is set below; the flag stays up until the answer arrives and
  // turns away either deletion.
  if (state().selected.isEmpty() || state().busy) co_return;
  emitState(state().copyWith({.busy = true, .clearNotice = true}));
  QPointer<MyDataCubit> self(this);
  const auto deleteMyData = deleteMyData_;
  auto call = deleteMyData->call(state().selected);
  const Result<bool> result = co_await std::move(call);
  if (!self || self->isClosed()) co_return;
  if (result.isErr()) {
    // The selection is left alone on failure, so the student can try again without ticking
    // everything anew.
    self->emitState(self->state().copyWith({.busy = false, .notice = result.failure().message()}));
    co_return;
  }
  self->emitState(self->state().copyWith({.selected = QStringList(), .busy = false, .notice = AppStrings::deleted()}));
  // Fetches the categories again so that their counts reflect the deletion. `load` replaces only
  // `data`, so the notice just set stays visible.
  auto reloading = self->load();
  co_await std::move(reloading);
}

QCoro::Task<void> MyDataCubit::deleteAccount() {
  if (state().busy) co_return;
  emitState(state().copyWith({.busy = true, .clearNotice = true}));
  QPointer<MyDataCubit> self(this);
  const auto deleteAccount = deleteAccount_;
  // Copied before the wait because it may have to run when the cubit no longer exists.
  const auto clearViewCache = clearViewCache_;
  auto call = deleteAccount->call();
  const Result<AccountDeletion> result = co_await std::move(call);
  // Placed ahead of the `self` check: the account is gone whether or not the page is still open,
  // so its cached views have to go in both cases.
  if (result.isOk() && clearViewCache) clearViewCache();
  if (!self || self->isClosed()) co_return;
  if (result.isErr()) {
    self->emitState(self->state().copyWith({.busy = false, .notice = result.failure().message()}));
    co_return;
  }
  self->emitState(self->state().copyWith(
      {.busy = false, .accountDeleted = true, .notice = result.value().signOutFailure, .clearNotice = false}));
}

}  // namespace velmora
