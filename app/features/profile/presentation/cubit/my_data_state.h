#pragma once

#include "app/core/view_state/view_state.h"
#include "app/features/profile/domain/profile_entities.h"

#include <QStringList>

#include <optional>

namespace velmora {

// The personal-data page: the data with its counts, the ticked categories in ticking order, a
// deletion in flight, the account gone, and the line under the delete button.
struct MyDataUiState {
  ViewState<MyData> data = ViewLoading{};
  QStringList selected;
  bool busy = false;
  bool accountDeleted = false;
  std::optional<QString> notice;

  // The members given replace the fields; `clearNotice` drops the notice whatever is given.
  struct Changes {
    std::optional<ViewState<MyData>> data;
    std::optional<QStringList> selected;
    std::optional<bool> busy;
    std::optional<bool> accountDeleted;
    std::optional<QString> notice;
    bool clearNotice = false;
  };
  MyDataUiState copyWith(const Changes& c) const {
    MyDataUiState next = *this;
    if (c.data) next.data = *c.data;
    if (c.selected) next.selected = *c.selected;
    if (c.busy) next.busy = *c.busy;
    if (c.accountDeleted) next.accountDeleted = *c.accountDeleted;
    if (c.notice) next.notice = c.notice;
    if (c.clearNotice) next.notice.reset();
    return next;
  }

  bool operator==(const MyDataUiState&) const = default;
};

}  // namespace velmora
