// The explore, search and category screens in QML over their real pages, a real search state
// holder and fake use cases: each state of each screen, the tile layouts on both sides of the
// wide threshold, typing and clearing a search, and the keyboard path. Any QML warning fails.
#include "app/core/router/screen_url.h"
#include "app/core/strings/app_strings.h"
#include "app/core/view_state/view_cache.h"
#include "app/features/search/presentation/category_page.h"
#include "app/features/search/presentation/cubit/search_cubit.h"
#include "app/features/search/presentation/explore_page.h"
#include "app/features/search/presentation/search_find_page.h"
#include "tests/fakes/fake_catalogue.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace velmora;
using velmora::test::course;
using velmora::test::findItem;

namespace tst_catalogue_screens_view {

namespace {

CoursesByCategory catalogue() {
  return {
      {"Program Core",
       {course("ds", "CS201", "Data Structures", "Program Core", {.purchased = true}),
        course("os", "CS204", "Operating Systems", "Program Core", {.enrolled = false})}},
      {"Program Elective",
       {course("cloud", "CS314", "Cloud Computing", "Program Elective", {.enrolled = false, .preRegistration = true})}},
      {"University Core", {course("uhv", "UHV100", "Universal Human Values", "University Core")}},
  };
}

}  // namespace

class TestCatalogueScreensView : public QObject {
  Q_OBJECT

  std::shared_ptr<test::FakeGetCourses> courses_;
  std::shared_ptr<test::FakeGetBranches> branches_;
  std::unique_ptr<ViewCache> cache_;
  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QQuickWindow> window_;
  std::unique_ptr<QObject> page_;
  QQuickItem* root_ = nullptr;
  test::FakePageContext pages_;

  std::shared_ptr<SearchCubit> cubit() { return std::make_shared<SearchCubit>(courses_, branches_, *cache_); }

  QQuickItem* find(const char* name) {
    QQuickItem* found = findItem(root_, name);
    if (!found) qWarning("no item %s", name);
    return found;
  }
  bool shown(const char* name) {
    QQuickItem* item = findItem(root_, name);
    return item && item->isVisible();
  }
  void click(QQuickItem* at) {
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, at->mapToScene({at->width() / 2, at->height() / 2}).toPoint());
  }
  void type(const char* text) {
    for (const char* c = text; *c; ++c) QTest::keyClick(window_.get(), *c);
  }

  void show(const char* screen, QObject* page, int width = 1000, int height = 900) {
    page_.reset(page);
    window_ = std::make_unique<QQuickWindow>();
    window_->resize(width, height);
    QQmlComponent component(engine_.get(), qmlScreen("Velmora.Search", screen));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    root_ = qobject_cast<QQuickItem*>(component.createWithInitialProperties({{"page", QVariant::fromValue(page)}}));
    QVERIFY(root_);
    root_->setParentItem(window_->contentItem());
    root_->setSize(window_->size());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QVERIFY(test::waitForFrame(window_.get()));
  }
  void showExplore(int width = 1000, int height = 900) {
    show("ExploreScreen", new ExplorePage(pages_, cubit()), width, height);
  }
  void showSearch() { show("SearchScreen", new SearchFindPage(pages_, cubit())); }

 private slots:
  void initTestCase() {
    test::prepareViewTest();
    engine_ = std::make_unique<QQmlEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
  }
  void init() {
    AppStrings::use("en");
    courses_ = std::make_shared<test::FakeGetCourses>();
    branches_ = std::make_shared<test::FakeGetBranches>();
    cache_ = std::make_unique<ViewCache>();
    pages_ = {};
  }
  void cleanup() {
    delete root_;
    root_ = nullptr;
    window_.reset();
    page_.reset();
  }

  void exploreLoadingThenFailureThenRetry() {
    test::WarningGuard guard;
    courses_->p.hold();
    courses_->p.answer = Err{ServerFailure("The server is down.")};
    showExplore();
    QVERIFY(shown("exploreSpinner"));
    QVERIFY(!shown("exploreList"));
    courses_->p.gate->open();
    QTRY_VERIFY(shown("exploreFailure"));
    QCOMPARE(findItem(find("exploreFailure"), "message")->property("text").toString(), "The server is down.");
    courses_->p.gate.reset();
    courses_->p.answer = Ok{catalogue()};
    click(findItem(find("exploreFailure"), "retryButton"));
    QTRY_VERIFY(shown("exploreList"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void exploreFilled() {
    test::WarningGuard guard;
    courses_->p.answer = Ok{catalogue()};
    branches_->p.answer = Ok{QList<Branch>{{"cse", "Computer Science and Engineering", catalogue().at(0).courses}}};
    showExplore(1000, 1400);
    QTRY_VERIFY(shown("exploreList"));
    QVERIFY(test::waitForFrame(window_.get()));
    for (const char* name : {"tile_Program Core", "tile_Program Elective", "tile_University Core", "allCoursesHeading",
                             "preRegistrationList", "openCard_cloud", "branch_0", "exploreRow_ds", "exploreRow_uhv"})
      QVERIFY2(shown(name), name);
    QVERIFY(!shown("exploreEmpty"));
    QCOMPARE(findItem(find("branch_0"), "branchCount")->property("text").toString(), "2 courses");
    QCOMPARE(findItem(find("exploreRow_ds"), "rowSubtitle")->property("text").toString(),
             "CS201 • Program Core • Subscribed");
    QCOMPARE(findItem(find("exploreRow_os"), "rowSubtitle")->property("text").toString(), "CS204 • Program Core");
    QCOMPARE(find("openCard_cloud")->height(), 218.0);

    click(find("tile_Program Elective"));
    click(find("branch_0"));
    click(find("exploreRow_uhv"));
    click(find("exploreSearchField"));
    QCOMPARE(pages_.pushed, (QStringList{"/search/category", "/search/program", "/subject/uhv", "/search/find"}));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void exploreStaysAtItsTopWhileItsSectionsArrive() {
    test::WarningGuard guard;
    // The catalogue shown last time is there at once; the programmes come later and the header
    // grows above the rows.
    cache_->put("explore", catalogue());
    courses_->p.answer = Ok{catalogue()};
    branches_->p.hold();
    branches_->p.answer = Ok{QList<Branch>{{"cse", "Computer Science", {}}, {"ece", "Electronics", {}}}};
    showExplore();
    QVERIFY(shown("exploreBack"));
    const double top = find("exploreBack")->mapToScene({0, 0}).y();
    branches_->p.gate->open();
    QTRY_VERIFY(shown("branch_1"));
    QVERIFY(test::waitForFrame(window_.get()));
    QCOMPARE(find("exploreBack")->mapToScene({0, 0}).y(), top);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void exploreEmptyShowsTheSearchRowProgrammesAndTheWaitingText() {
    test::WarningGuard guard;
    branches_->p.answer = Ok{QList<Branch>{{"ece", "Electronics", {}}}};
    showExplore();
    QTRY_VERIFY(shown("exploreEmpty"));
    QVERIFY(shown("exploreSearchField"));
    QVERIFY(shown("branch_0"));
    QVERIFY(!shown("allCoursesHeading"));
    QVERIFY(!shown("tileFlow"));
    QVERIFY(!shown("preRegistrationList"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void tilesFlowFromTheWideWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("wide");
    QTest::newRow("839") << 839 << false;
    QTest::newRow("840") << 840 << true;
  }
  void tilesFlowFromTheWideWidth() {
    QFETCH(int, width);
    QFETCH(bool, wide);
    test::WarningGuard guard;
    courses_->p.answer = Ok{catalogue()};
    showExplore(width);
    QTRY_VERIFY(shown("exploreList"));
    QCOMPARE(shown("tileFlow"), wide);
    QCOMPARE(shown("tileGrid"), !wide);
    QQuickItem* first = findItem(find(wide ? "tileFlow" : "tileGrid"), "tile_Program Core");
    QQuickItem* second = findItem(find(wide ? "tileFlow" : "tileGrid"), "tile_Program Elective");
    if (wide) {
      QCOMPARE(first->width(), 172.0);
      QCOMPARE(first->height(), 60.0);
      QCOMPARE(second->x() - first->x(), 172.0 + 12.0);
    } else {
      const double tileWidth = (width - 40 - 12) / 2.0;
      QCOMPARE(first->width(), tileWidth);
      QCOMPARE(first->height(), tileWidth / 2.9);
      QCOMPARE(second->x(), tileWidth + 12);
    }
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void keyboardReachesAndOpensATile() {
    test::WarningGuard guard;
    courses_->p.answer = Ok{catalogue()};
    showExplore();
    QTRY_VERIFY(shown("exploreList"));
    QTest::keyClick(window_.get(), Qt::Key_Tab);
    QTRY_VERIFY(find("exploreBack")->hasActiveFocus());
    QTest::keyClick(window_.get(), Qt::Key_Tab);
    QVERIFY(find("searchTapArea")->hasActiveFocus());
    QTest::keyClick(window_.get(), Qt::Key_Tab);
    QVERIFY(find("tile_Program Core")->hasActiveFocus());
    QTest::keyClick(window_.get(), Qt::Key_Return);
    QTest::keyClick(window_.get(), Qt::Key_Backtab);
    QTest::keyClick(window_.get(), Qt::Key_Space);
    QCOMPARE(pages_.pushed, (QStringList{"/search/category", "/search/find"}));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void searchTypingFilteringAndClearing() {
    test::WarningGuard guard;
    courses_->p.answer = Ok{catalogue()};
    showSearch();
    QTRY_VERIFY(shown("searchPrompt"));
    QVERIFY(findItem(find("searchField"), "searchInput")->hasActiveFocus());
    QVERIFY(!shown("searchClear"));
    type("   ");
    QVERIFY(shown("searchPrompt"));
    QVERIFY(!shown("noMatch"));
    type("QUANT ");
    QTRY_VERIFY(shown("noMatch"));
    QCOMPARE(find("noMatch")->property("text").toString(), QString("No course matches “QUANT”."));
    click(find("searchClear"));
    QTRY_VERIFY(shown("searchPrompt"));
    QCOMPARE(findItem(find("searchField"), "searchInput")->property("text").toString(), QString());
    type("cs2");
    QTRY_VERIFY(shown("searchResults"));
    QTRY_VERIFY(shown("resultRow_os"));
    QVERIFY(shown("resultRow_ds"));
    QVERIFY(!findItem(root_, "resultRow_cloud"));
    click(find("resultRow_os"));
    click(findItem(find("searchField"), "searchBack"));
    QCOMPARE(pages_.pushed, QStringList{"/subject/os"});
    QCOMPARE(pages_.popped.size(), 1);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void searchLoadingAndFailure() {
    test::WarningGuard guard;
    courses_->p.hold();
    courses_->p.answer = Err{ServerFailure("Offline.")};
    showSearch();
    QVERIFY(shown("searchSpinner"));
    courses_->p.gate->open();
    QTRY_VERIFY(shown("searchFailure"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void categoryFilledAndEmpty() {
    test::WarningGuard guard;
    const QList<Course> list = catalogue().at(0).courses;
    show("CategoryScreen",
         new CategoryPage(pages_, CategoryArgs{"Program Core", "The core. (2 courses)", "Category", list}), 600);
    QCOMPARE(find("categoryTitle")->property("text").toString(), QString("Program Core"));
    QCOMPARE(find("categoryBlurb")->property("text").toString(), QString("The core. (2 courses)"));
    QVERIFY(shown("categoryLabel"));
    QVERIFY(!shown("categoryEmpty"));
    QQuickItem* left = find("categoryCard_ds");
    QQuickItem* right = find("categoryCard_os");
    QCOMPARE(left->height(), 218.0);
    QCOMPARE(right->mapToScene({0, 0}).x() - (left->mapToScene({0, 0}).x() + left->width()), 14.0);
    QCOMPARE(right->mapToScene({0, 0}).y(), left->mapToScene({0, 0}).y());
    click(right);
    click(find("categoryBack"));
    QCOMPARE(pages_.pushed, QStringList{"/subject/os"});
    QCOMPARE(pages_.popped.size(), 1);
    cleanup();

    show("CategoryScreen", new CategoryPage(pages_, CategoryArgs{"Faculty Core", "(0 courses)", "Category", {}}), 600);
    QVERIFY(shown("categoryEmpty"));
    QCOMPARE(find("categoryEmpty")->property("text").toString(), QString("No courses in this category yet."));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

QTEST_MAIN(TestCatalogueScreensView)

}  // namespace tst_catalogue_screens_view

#include "tst_catalogue_screens_view.moc"
