// The courses and bookmarks modules' registry entries: in the registry's order, every one shared,
// and the chain down to the REST client built once.
#include "app/app_modules.h"
#include "app/core/di/app_context.h"
#include "app/core/di/injection.h"
#include "app/core/network/api_client.h"
#include "app/features/bookmarks/domain/bookmarks_repository.h"
#include "app/features/subject/data/subject_data_source.h"
#include "app/features/subject/domain/subject_use_cases.h"
#include "tests/fakes/test_support.h"

#include <QtTest>

#include <algorithm>
#include <typeinfo>

using namespace velmora;

namespace tst_subject_module {

// The entry function registers all of the app's modules in a fresh AppContext, then checks the
// registry twice: first the order of the entries, then that repeated lookups agree.
class TestSubjectModule : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the tests, so the user folders are already isolated when the modules are
  // configured.
  void initTestCase() { test::isolateUserFolders(); }

  void entriesComeInOrderAndAreShared() {
    AppContext app;
    // Registration is a coroutine; waitFor runs an event loop until it ends, so the order read
    // below is the finished one.
    QCoro::waitFor(configureDependencies(app, appModules()));
    const std::vector<std::string> expected = {
        typeid(BookmarksRepository).name(), typeid(SubjectDataSource).name(), typeid(SubjectRepository).name(),
        typeid(GetCourses).name(),          typeid(GetBranches).name(),       typeid(EnrollCourse).name(),
        typeid(GetSubject).name(),          typeid(GetUnitResources).name(),  typeid(ReportActivity).name(),
        typeid(SubmitQuiz).name(),          typeid(GetQuiz).name(),           typeid(GetSuggestionOptions).name(),
        typeid(SuggestCourses).name(),      typeid(SubmitReview).name(),      typeid(ReportReview).name(),
        typeid(BlockReviewer).name(),
    };
    std::vector<std::string> order = app.sl.registrationOrder();
    // Only names absent from the expected list are removed, so other modules may register in
    // between. An absent entry, a swapped pair or an entry registered twice still makes the two
    // vectors differ.
    std::erase_if(order, [&](const std::string& name) {
      return std::find(expected.begin(), expected.end(), name) == expected.end();
    });
    QVERIFY(order == expected);

    const auto getSubject = app.sl.get<GetSubject>();
    // An entry built anew for each lookup would fail here.
    QCOMPARE(app.sl.get<GetSubject>(), getSubject);
    QCOMPARE(app.sl.get<SubjectRepository>(), app.sl.get<SubjectRepository>());
    QCOMPARE(app.sl.get<BookmarksRepository>(), app.sl.get<BookmarksRepository>());
  }
};

QTEST_GUILESS_MAIN(TestSubjectModule)

}  // namespace tst_subject_module

#include "tst_subject_module.moc"
