#pragma once

#include "app/core/view_state/cubit.h"
#include "app/core/view_state/view_state.h"
#include "app/features/support/domain/support_use_cases.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace velmora {

class ViewCache;

using SupportState = ViewState<QList<SupportThread>>;

// The support inbox: starts from the cached list (else loading) and refreshes it in place.
class SupportCubit : public Cubit<SupportState> {
  Q_OBJECT
 public:
  static constexpr auto cacheKey = "support";

  SupportCubit(std::shared_ptr<GetThreads> getThreads, ViewCache& cache, QObject* parent = nullptr);

  // A list on screen stays there (refreshing) until the answer; a failure then keeps it silently.
  // An empty answer shows the empty view and leaves the cache as it was. Never fails.
  QCoro::Task<void> load();

 private:
  std::shared_ptr<GetThreads> getThreads_;
  ViewCache& cache_;
};

}  // namespace velmora
