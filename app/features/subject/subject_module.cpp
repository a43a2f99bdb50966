#include "app/features/subject/subject_module.h"

#include "app/core/di/app_context.h"
#include "app/core/network/api_client.h"
#include "app/core/payments/course_cart.h"
#include "app/core/payments/packages_sheet.h"
#include "app/core/router/app_router.h"
#include "app/core/router/screen_url.h"
#include "app/features/subject/data/remote_subject_data_source.h"
#include "app/features/subject/data/subject_repository_impl.h"
#include "app/features/subject/domain/subject_use_cases.h"
#include "app/features/subject/presentation/cubit/subject_cubit.h"
#include "app/features/subject/presentation/roadmap_page.h"
#include "app/features/subject/presentation/subject_page.h"

namespace velmora {

namespace {

void registerServices(AppContext& app) {
  ServiceLocator& sl = app.sl;
  sl.registerLazySingleton<SubjectDataSource>(
      [&sl] { return std::make_shared<RemoteSubjectDataSource>(sl.get<ApiClient>()); });
  sl.registerLazySingleton<SubjectRepository>(
      [&sl] { return std::make_shared<SubjectRepositoryImpl>(sl.get<SubjectDataSource>()); });

  registerUseCase<GetCourses, SubjectRepository>(sl);
  registerUseCase<GetBranches, SubjectRepository>(sl);
  registerUseCase<EnrollCourse, SubjectRepository>(sl);
  registerUseCase<GetSubject, SubjectRepository>(sl);
  registerUseCase<GetUnitResources, SubjectRepository>(sl);
  registerUseCase<ReportActivity, SubjectRepository>(sl);
  registerUseCase<SubmitQuiz, SubjectRepository>(sl);
  registerUseCase<GetQuiz, SubjectRepository>(sl);
  registerUseCase<GetSuggestionOptions, SubjectRepository>(sl);
  registerUseCase<SuggestCourses, SubjectRepository>(sl);
  registerUseCase<SubmitReview, SubjectRepository>(sl);
  registerUseCase<ReportReview, SubjectRepository>(sl);
  registerUseCase<BlockReviewer, SubjectRepository>(sl);

  sl.registerFactory<SubjectCubit>([&app] {
    ServiceLocator& sl = app.sl;
    return std::make_shared<SubjectCubit>(
        SubjectCubit::UseCases{sl.get<GetSubject>(), sl.get<SubmitReview>(), sl.get<EnrollCourse>(),
                               sl.get<ReportReview>(), sl.get<BlockReviewer>()},
        app.cache());
  });
}

void addRoutes(AppContext& app) {
  app.router().setPage(QStringLiteral("/subject/:courseId"), qmlScreen("Velmora.Subject", "SubjectScreen"),
                       [&app](const RouteMatch& m) {
                         ServiceLocator& sl = app.sl;
                         SubjectPage::Collaborators with{sl.get<CourseCart>(),
                                                         packagesAvailable(sl) ? sl.get<PackagesSheet>() : nullptr};
                         return new SubjectPage(app.pages(), sl.get<SubjectCubit>(),
                                                m.param(QStringLiteral("courseId")), std::move(with));
                       });
  app.router().setPage(QStringLiteral("/subject/roadmap/:courseId/:unitId"),
                       qmlScreen("Velmora.Subject", "RoadmapScreen"), [&app](const RouteMatch& m) {
                         return new RoadmapPage(app.pages(), app.sl.get<SubjectCubit>(),
                                                m.param(QStringLiteral("courseId")), m.param(QStringLiteral("unitId")));
                       });
}

}  // namespace

AppModule subjectModule() { return {"subject", registerServices, addRoutes}; }

}  // namespace velmora
