#pragma once

#include "app/core/view_state/cubit.h"
#include "app/features/search/presentation/cubit/search_state.h"
#include "app/features/subject/domain/subject_use_cases.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace velmora {

class ViewCache;

// The explore and search pages' state holder: loads the whole catalogue and the programmes, keeps
// the search text. It starts from the catalogue last shown (the view cache's "explore" entry),
// else loading.
class SearchCubit : public Cubit<SearchState> {
  Q_OBJECT
 public:
  static inline const QString cacheKey = QStringLiteral("explore");

  SearchCubit(std::shared_ptr<GetCourses> getCourses, std::shared_ptr<GetBranches> getBranches, ViewCache& cache,
              QObject* parent = nullptr);

  // Asks for the catalogue and the programmes at once and completes when both answers are
  // handled. Nothing is emitted before then: a failure or cached data stays on screen meanwhile.
  QCoro::Task<void> load();

  // The search text as typed; results follow from it (`SearchState::results`), with no request.
  void setQuery(const QString& query);

 private:
  std::shared_ptr<GetCourses> getCourses_;
  std::shared_ptr<GetBranches> getBranches_;
  ViewCache& cache_;
};

}  // namespace velmora
