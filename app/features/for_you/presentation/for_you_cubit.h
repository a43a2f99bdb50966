#pragma once

#include "app/core/view_state/cubit.h"
#include "app/core/view_state/view_state.h"
#include "app/features/for_you/domain/for_you_use_cases.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace velmora {

class ViewCache;

using ForYouState = ViewState<ForYouData>;

// The For you tab's state holder. It starts from the dashboard last shown (the view cache's
// "for_you" entry), else loading; a reload keeps the dashboard on screen and keeps it when it
// fails.
class ForYouCubit : public Cubit<ForYouState> {
  Q_OBJECT
 public:
  static inline const QString cacheKey = QStringLiteral("for_you");

  ForYouCubit(std::shared_ptr<GetForYou> getForYou, ViewCache& cache, QObject* parent = nullptr);

  // Loads are not serialised: each emits its own outcome as it arrives. Never fails.
  QCoro::Task<void> load();

 private:
  std::shared_ptr<GetForYou> getForYou_;
  ViewCache& cache_;
};

// The series the progress chart shows; "all" until the student picks another. Lives as long as
// its page.
class ProgressSeriesCubit : public Cubit<QString> {
  Q_OBJECT
 public:
  explicit ProgressSeriesCubit(QObject* parent = nullptr) : Cubit(QStringLiteral("all"), parent) {}
  void select(const QString& key) { emitState(key); }
};

}  // namespace velmora
