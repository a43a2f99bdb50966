#pragma once

#include "app/core/view_state/cubit.h"
#include "app/core/view_state/view_state.h"
#include "app/features/subject/domain/subject_use_cases.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

namespace velmora {

class PushRegistrar;
class ViewCache;

// The student's own courses by category, in the order of each category's first course.
using HomeState = ViewState<CoursesByCategory>;

// The Learn tab's state holder. It starts from the courses last shown (the view cache's "home"
// entry), else loading, and loads again whenever that entry is removed (a free enrolment, a
// payment) for as long as it is open.
class HomeCubit : public Cubit<HomeState> {
  Q_OBJECT
 public:
  static inline const QString cacheKey = QStringLiteral("home");

  HomeCubit(std::shared_ptr<GetCourses> getCourses, std::shared_ptr<PushRegistrar> pushRegistrar, ViewCache& cache,
            QObject* parent = nullptr);
  ~HomeCubit() override;

  // Asks the push registrar to register (without waiting), then reads the courses: shown ones stay
  // on screen with the refresh flag meanwhile, and stay on a failure. Loads are not serialised:
  // the last answer decides. Never fails.
  QCoro::Task<void> load();

  void close() override;

 private:
  std::shared_ptr<GetCourses> getCourses_;
  std::shared_ptr<PushRegistrar> pushRegistrar_;
  ViewCache& cache_;
  std::function<void()> stopListening_;
};

}  // namespace velmora
