// The catalogue pages over a real search state holder with fake use cases and a recording page
// context: what each page shows for each state, what opening a category, a programme or a course
// pushes, and the catalogue views' rules (tags, icons, the row subtitle, the header curve).
#include "app/core/constants/course_categories.h"
#include "app/core/strings/app_strings.h"
#include "app/core/view_state/view_cache.h"
#include "app/core/widgets/curved_bottom.h"
#include "app/features/search/presentation/catalogue_views.h"
#include "app/features/search/presentation/category_page.h"
#include "app/features/search/presentation/cubit/search_cubit.h"
#include "app/features/search/presentation/explore_page.h"
#include "app/features/search/presentation/search_find_page.h"
#include "tests/fakes/fake_catalogue.h"
#include "tests/fakes/fake_page_context.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using namespace velmora;
using velmora::test::course;

namespace tst_catalogue_pages {

namespace {

// The tests below lean on the details here: cloud and ml share the code prefix CS31, ml is open
// for pre-registration but already purchased, and the category order followed by the course order
// gives the flat list ds, os, cloud, ml. Changing a flag, a code or the order changes what several
// tests expect.
CoursesByCategory catalogue() {
  return {
      {"Program Core",
       {course("ds", "CS201", "Data Structures", "Program Core", {.purchased = true, .enrolled = true}),
        course("os", "CS204", "Operating Systems", "Program Core", {.enrolled = false})}},
      {"Program Elective",
       {course("cloud", "CS314", "Cloud Computing", "Program Elective", {.enrolled = false, .preRegistration = true}),
        course("ml", "CS310", "Machine Learning", "Program Elective",
               {.purchased = true, .enrolled = false, .preRegistration = true})}},
  };
}

// Reduces a model to its ids in row order, so one comparison checks both which courses are there
// and how they are sorted.
QStringList ids(const CourseListModel* model) {
  QStringList out;
  for (const Course& c : model->courses()) out << c.id();
  return out;
}

}  // namespace

class TestCataloguePages : public QObject {
  Q_OBJECT

  std::shared_ptr<test::FakeGetCourses> courses_;
  std::shared_ptr<test::FakeGetBranches> branches_;
  // Ownership stays with the test object, as cubit() passes on only *cache_. It is replaced in
  // init(), when the pages of the previous test, being locals, are already gone.
  std::unique_ptr<ViewCache> cache_;
  test::FakePageContext pages_;

  // Builds a new state holder over the current fakes. The fakes stay shared with the test, which
  // can therefore change an answer after the page exists, as the retry test does.
  std::shared_ptr<SearchCubit> cubit() { return std::make_shared<SearchCubit>(courses_, branches_, *cache_); }

 private slots:
  void init() {
    // The language is global to the process. Two tests switch it to Hindi, and without this line
    // the English texts expected by the tests after them would not match.
    AppStrings::use("en");
    courses_ = std::make_shared<test::FakeGetCourses>();
    branches_ = std::make_shared<test::FakeGetBranches>();
    cache_ = std::make_unique<ViewCache>();
    pages_ = {};
  }

  void exploreShowsTheCatalogueInItsParts() {
    courses_->p.answer = Ok{catalogue()};
    // The programme has no courses, which is why its courseCount below is 0 although the catalogue
    // holds four.
    branches_->p.answer = Ok{QList<Branch>{{"cse", "Computer Science", {}}}};
    ExplorePage page(pages_, cubit());
    // Runs the event loop until the load has finished; the plain comparisons that follow need the
    // content to be there.
    QTRY_COMPARE(page.look(), ExplorePage::Content);
    QCOMPARE(page.categories(), (QStringList{"Program Core", "Program Elective"}));
    QCOMPARE(ids(page.courses()), (QStringList{"ds", "os", "cloud", "ml"}));
    // A purchased course open for pre-registration is not offered for it.
    QCOMPARE(ids(page.preRegistration()), QStringList{"cloud"});
    // Compares whole maps, so a further key, such as the programme's id, would fail here too.
    QCOMPARE(page.branches(), (QVariantList{QVariantMap{{"name", "Computer Science"}, {"courseCount", 0}}}));
    // Categories, the flat list and the pre-registration list all come out of a single fetch.
    QCOMPARE(courses_->p.calls, 1);
  }

  void exploreLoadingFailureAndRetry() {
    // Held before the page is built, so that the answer waits on the gate and the Loading look can
    // be seen without a race.
    courses_->p.hold();
    courses_->p.answer = Err{ServerFailure("The server is down.")};
    ExplorePage page(pages_, cubit());
    QCOMPARE(page.look(), ExplorePage::Loading);
    courses_->p.gate->open();
    QTRY_COMPARE(page.look(), ExplorePage::Failure);
    QCOMPARE(page.message(), QString("The server is down."));
    // With the gate gone the retry is answered without waiting. Both this and the new answer must
    // be in place before onRetry().
    courses_->p.gate.reset();
    courses_->p.answer = Ok{CoursesByCategory{}};
    page.onRetry();
    // An empty catalogue is a successful answer and shows as Content, not as Failure.
    QTRY_COMPARE(page.look(), ExplorePage::Content);
    QVERIFY(page.categories().isEmpty());
    // One call from the first load and one from the retry: a failure does not fetch again by
    // itself.
    QCOMPARE(courses_->p.calls, 2);
  }

  void openingACategoryHandsOverItsList_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("count");
    QTest::newRow("in the catalogue") << "Program Elective" << QStringList{"cloud", "ml"} << "(2 courses)";
    // A name the catalogue lacks still opens its page, with an empty list and a count of 0.
    QTest::newRow("not in the catalogue") << "Faculty Core" << QStringList{} << "(0 courses)";
  }
  void openingACategoryHandsOverItsList() {
    QFETCH(QString, name);
    QFETCH(QStringList, expected);
    QFETCH(QString, count);
    courses_->p.answer = Ok{catalogue()};
    ExplorePage page(pages_, cubit());
    QTRY_COMPARE(page.look(), ExplorePage::Content);
    page.onCategory(name);
    QCOMPARE(pages_.pushed, QStringList{"/search/category"});
    // The list travels beside the path as an extra. Reading index 0 is fine here because the
    // comparison above leaves the test unless exactly one page was pushed.
    const auto args = pages_.pushedExtras.at(0).value<CategoryArgs>();
    QCOMPARE(args.title, name);
    QCOMPARE(args.label, QString("Category"));
    QStringList got;
    for (const Course& c : args.courses) got << c.id();
    QCOMPARE(got, expected);
    QCOMPARE(args.blurb, CourseCategory::blurbFor(name, int(expected.size())));
    // The line above takes its expected text from blurbFor itself, so this one pins the count as a
    // literal: two courses must end in "(2 courses)".
    QVERIFY2(args.blurb.endsWith(count), qPrintable(args.blurb));
  }

  void openingAProgramCountsItsCoursesInEnglish_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("blurb");
    QTest::newRow("one") << "en" << 1 << "1 course in this program.";
    QTest::newRow("two") << "en" << 2 << "2 courses in this program.";
    // The blurb stays English under Hindi, while the label is compared with the current language's
    // word.
    QTest::newRow("hindi too") << "hi" << 1 << "1 course in this program.";
  }
  void openingAProgramCountsItsCoursesInEnglish() {
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, blurb);
    QList<Course> list;
    for (int i = 0; i < count; ++i) list << course(QString::number(i), "C", "T", "Program Core");
    branches_->p.answer = Ok{QList<Branch>{{"cse", "Computer Science", list}}};
    ExplorePage page(pages_, cubit());
    QTRY_COMPARE(page.branches().size(), 1);
    // Switched only once the page has loaded, so the label has to come from the language in force
    // when the programme is opened, not when the page was built.
    AppStrings::use(language);
    page.onProgram(0);
    page.onProgram(1);  // no such programme: nothing
    QCOMPARE(pages_.pushed, QStringList{"/search/program"});
    const auto args = pages_.pushedExtras.at(0).value<CategoryArgs>();
    QCOMPARE(args.title, QString("Computer Science"));
    QCOMPARE(args.blurb, blurb);
    QCOMPARE(args.label, AppStrings::program());
    QCOMPARE(args.courses, list);
  }

  // Five ids and actions lead to three pushes. The slash in "a/b c" becomes %2F and the space %20,
  // since a bare slash would split the id into two path segments; ".." and the empty id push
  // nothing.
  void coursesOpenAsOneEncodedSegment() {
    ExplorePage page(pages_, cubit());
    page.onOpenCourse("ds-101");
    page.onOpenCourse("a/b c");
    page.onOpenCourse("..");
    page.onOpenCourse("");
    page.onSearch();
    page.onBack();
    QCOMPARE(pages_.pushed, (QStringList{"/subject/ds-101", "/subject/a%2Fb%20c", "/search/find"}));
    QCOMPARE(pages_.popped.size(), 1);
  }

  void searchPageLooks_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("look");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("blank") << "   " << int(SearchFindPage::Prompt) << QStringList{};
    QTest::newRow("no match, trimmed") << "  Quantum " << int(SearchFindPage::NoMatch) << QStringList{};
    // Matches the codes CS314 and CS310 and keeps the catalogue's order, so cloud comes before ml.
    QTest::newRow("matches") << "CS31" << int(SearchFindPage::Results) << QStringList{"cloud", "ml"};
  }
  void searchPageLooks() {
    QFETCH(QString, query);
    QFETCH(int, look);
    QFETCH(QStringList, results);
    courses_->p.answer = Ok{catalogue()};
    SearchFindPage page(pages_, cubit());
    // The catalogue must have arrived before typing: the look and the results are compared right
    // after onChanged(), without waiting.
    QTRY_COMPARE(page.look(), SearchFindPage::Prompt);
    page.onChanged(query);
    QCOMPARE(int(page.look()), look);
    QCOMPARE(page.trimmedQuery(), query.trimmed());
    QCOMPARE(ids(page.results()), results);
    page.onChanged("");
    QCOMPARE(page.look(), SearchFindPage::Prompt);
    // Clearing the query empties the result model as well, not just the look.
    QCOMPARE(page.results()->count(), 0);
  }

  void searchPageFailureOutranksTheQuery() {
    courses_->p.answer = Err{ServerFailure("Offline.")};
    SearchFindPage page(pages_, cubit());
    // Typed without waiting for the load, so the page holds a query when the error arrives and
    // must still show Failure rather than NoMatch.
    page.onChanged("data");
    QTRY_COMPARE(page.look(), SearchFindPage::Failure);
    QCOMPARE(page.message(), QString("Offline."));
  }

  void categoryPageShowsWhatItWasGiven() {
    CategoryPage page(pages_, CategoryArgs{"Program Core", "Blurb", "Category", catalogue().at(0).courses});
    QCOMPARE(ids(page.courses()), (QStringList{"ds", "os"}));
    page.onOpenCourse("os");
    page.onBack();
    QCOMPARE(pages_.pushed, QStringList{"/subject/os"});
    QCOMPARE(pages_.popped.size(), 1);
    // Reached without its list, the page is empty and can still be left.
    CategoryPage bare(pages_, QVariant().value<CategoryArgs>());
    // An invalid QVariant converts to a default-made CategoryArgs, which is what the page gets
    // when no extra came along.
    QCOMPARE(bare.courses()->count(), 0);
    QVERIFY(bare.title().isEmpty());
  }

  // The rows fix the precedence of the tags: purchased wins over enrolled, and enrolled over
  // pre-registration, as in the second row, where both of the latter are set.
  void tagsAndRowSubtitles_data() {
    QTest::addColumn<bool>("purchased");
    QTest::addColumn<bool>("enrolled");
    QTest::addColumn<bool>("preRegistration");
    QTest::addColumn<QString>("tag");
    QTest::newRow("bought and enrolled") << true << true << false << "Subscribed";
    QTest::newRow("enrolled") << false << true << true << "Enrolled";
    QTest::newRow("pre-registration") << false << false << true << "Pre-register";
    QTest::newRow("none") << false << false << false << "";
  }
  void tagsAndRowSubtitles() {
    QFETCH(bool, purchased);
    QFETCH(bool, enrolled);
    QFETCH(bool, preRegistration);
    QFETCH(QString, tag);
    const Course c = course("x", "CS201", "Data Structures", "Program Core",
                            {.purchased = purchased, .enrolled = enrolled, .preRegistration = preRegistration});
    QCOMPARE(tagFor(c), tag);
    CourseListModel model;
    model.setCourses({c});
    const QModelIndex row = model.index(0);
    QCOMPARE(model.data(row, CourseListModel::TagRole).toString(), tag);
    // Without a tag the subtitle ends after the category, with no dangling separator.
    QCOMPARE(model.data(row, CourseListModel::SubtitleRole).toString(),
             tag.isEmpty() ? QString("CS201 • Program Core") : "CS201 • Program Core • " + tag);
  }

  void rowTextsFollowTheLanguage() {
    CourseListModel model;
    // Attached before the first setCourses(), so it checks the model's signals and row counts
    // through filling with two rows, emptying and filling with one.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setCourses({course("a", "CS101", "A", "Program Core", {}), course("b", "CS102", "B", "Program Core", {})});
    model.setCourses({});
    model.setCourses({course("x", "CS201", "T", "Program Core", {.enrolled = true})});
    QCOMPARE(model.rowCount(), 1);
    // Created after the fills, so it counts only what the language change emits: one dataChanged
    // for the row.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    AppStrings::use("hi");
    QCOMPARE(changed.size(), 1);
    QCOMPARE(model.data(model.index(0), CourseListModel::TagRole).toString(), AppStrings::enrolled());
    // The Hindi subtitle is broken over lines, whereas the English one above is a single line
    // joined by bullets.
    QVERIFY(model.data(model.index(0), CourseListModel::SubtitleRole).toString().contains('\n'));
  }

  // Icons are compared with the icon of another name instead of a number, so the cases hold when
  // the icon values change.
  void iconChoices_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("branch");
    QTest::addColumn<QString>("sameAs");
    // A category with both "lab" and "elective" is an elective; a programme with "information"
    // and "bio" is computing.
    QTest::newRow("lab elective") << "Lab Elective" << false << "elective";
    QTest::newRow("university core") << "University Core" << false << "university";
    QTest::newRow("info bio") << "Information Bio Systems" << true << "computer";
    QTest::newRow("unknown branch is the core icon") << "Architecture" << true << "category:core";
  }
  void iconChoices() {
    QFETCH(QString, name);
    QFETCH(bool, branch);
    QFETCH(QString, sameAs);
    const int got = branch ? branchIcon(name) : categoryIcon(name);
    // The prefix "category:" has nine characters, so mid(9) of "category:core" leaves "core" and
    // the expected icon comes from categoryIcon even for a programme.
    const int expected = sameAs.startsWith("category:") ? categoryIcon(sameAs.mid(9))
                                                        : (branch ? branchIcon(sameAs) : categoryIcon(sameAs));
    QCOMPARE(got, expected);
    // Rules out two names agreeing merely because both gave 0.
    QVERIFY(got > 0);
  }

  void iconsDifferPerKind() {
    QSet<int> categories;
    for (const char* n : {"elective", "university", "core", "lab", "other"}) categories << categoryIcon(n);
    // The set drops duplicates, so a size of 5 means the five names have five different icons.
    QCOMPARE(categories.size(), 5);
    QSet<int> branches;
    for (const char* n : {"data", "communication", "mechanical", "civil", "biotech", "arts"}) branches << branchIcon(n);
    QCOMPARE(branches.size(), 6);
  }

  void headerCurveRisesTwelveAtItsMiddle() {
    // At x = 150 the bottom edge lies at 200 - 12 = 188, so 187 is inside and 189 outside. Near
    // the side the shape still reaches 199, and its bounds keep the full height of 200.
    const QPainterPath shape = CurvedBottom::shape(QSizeF(300, 200));
    QVERIFY(shape.contains(QPointF(150, 187)));
    QVERIFY(!shape.contains(QPointF(150, 189)));
    QVERIFY(shape.contains(QPointF(1, 199)));
    QCOMPARE(shape.boundingRect(), QRectF(0, 0, 300, 200));
  }
};

QTEST_GUILESS_MAIN(TestCataloguePages)

}  // namespace tst_catalogue_pages

#include "tst_catalogue_pages.moc"
