// The Learn tab's page over a real state holder and fake use cases: the category rule, where each
// callback goes, what it starts on creation and after its first frame, the suggest sheet it opens,
// the wide layout's measures, and the course rows it hands the screen.
#include "app/core/view_state/view_cache.h"
#include "app/features/home/presentation/home_page.h"
#include "tests/fakes/fake_catalogue.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/settle.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using namespace velmora;
using test::course;

namespace tst_home_page {

namespace {

// make() builds a HomePage over a real HomeCubit, a recording page context and hooks whose effects
// land in this class's counters. Building the page already starts the load, so the answer or the
// hold has to be programmed before make(). Answers may arrive through the event loop, which is why
// the tests wait with QTRY before they read the page's getters. Callbacks are checked from the
// other side, by the routes and sheets that pages_ recorded.
CoursesByCategory mine() {
  // Progress of 0, 100 and 64 covers both ends of the ring rule and a value between them. Lab is
  // there without courses to show that it gets no tab.
  return {
      {"Program Core",
       {course("ds", "CS201", "Data Structures", "Program Core", {.progress = 0}),
        course("os", "CS204", "Operating Systems", "Program Core", {.progress = 100, .icon = 0xE0F0})}},
      {"Lab", {}},
      {"University Core", {course("uhv", "UHV100", "Universal Human Values", "University Core", {.progress = 64})}}};
}

}  // namespace

class TestHomePage : public QObject {
  Q_OBJECT

  std::shared_ptr<test::FakeGetCourses> courses_;
  std::unique_ptr<ViewCache> cache_;
  test::FakePageContext pages_;
  int bookmarkLoads_ = 0;
  QList<QObject*> firstFrames_;

  std::unique_ptr<HomePage> make() {
    // The first two hooks capture this, so the page must not outlive the test object; the tests
    // keep it in a local. The other two are coroutines that finish at once, with no subjects and
    // with no message.
    HomePage::Hooks hooks{
        .loadBookmarks = [this] { ++bookmarkLoads_; },
        .afterFirstFrame = [this](QObject* page) { firstFrames_ << page; },
        .loadOptions = []() -> QCoro::Task<QList<SuggestionSubject>> { co_return QList<SuggestionSubject>{}; },
        .sendSuggestion = [](QStringList, QString) -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; },
    };
    // The registrar is null: the holder works without push registration.
    return std::make_unique<HomePage>(pages_, std::make_shared<HomeCubit>(courses_, nullptr, *cache_),
                                      std::move(hooks));
  }

 private slots:
  void init() {
    courses_ = std::make_shared<test::FakeGetCourses>();
    courses_->p.answer = Ok{mine()};
    cache_ = std::make_unique<ViewCache>();
    pages_ = {};
    bookmarkLoads_ = 0;
    firstFrames_.clear();
  }

  void categoriesAndTheSelection() {
    courses_->p.hold();
    auto page = make();
    QCOMPARE(page->look(), HomePage::Loading);
    QCOMPARE(page->categories(), QStringList());
    // While there are no categories the selection is an empty string.
    QCOMPARE(page->selected(), QString());
    courses_->p.gate->open();
    QTRY_COMPARE(page->look(), HomePage::Data);
    // The two retries below should answer without waiting at a gate.
    courses_->p.gate.reset();
    // Categories without courses are no tabs.
    QCOMPARE(page->categories(), QStringList({"Program Core", "University Core"}));
    QCOMPARE(page->selected(), QString("Program Core"));
    QCOMPARE(page->courses()->count(), 2);

    page->onCategory("University Core");
    QCOMPARE(page->selected(), QString("University Core"));
    QCOMPARE(page->courses()->courses().at(0).id(), QString("uhv"));

    // An answer without the remembered category selects the first; one with it brings it back.
    courses_->p.answer = Ok{CoursesByCategory{mine().at(0)}};
    page->onRetry();
    QTRY_COMPARE(page->categories(), QStringList{"Program Core"});
    QCOMPARE(page->selected(), QString("Program Core"));
    courses_->p.answer = Ok{mine()};
    page->onRetry();
    QTRY_COMPARE(page->selected(), QString("University Core"));
  }

  void aFailureIsShownAsACodeOnlyWhenItIsOneWord_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("code");
    QTest::newRow("one word") << "E42" << true;
    QTest::newRow("several words") << "Something broke." << false;
    // An empty message counts as a code too: the rule looks for more than one word, not for the
    // form of a code.
    QTest::newRow("empty") << "" << true;
  }
  void aFailureIsShownAsACodeOnlyWhenItIsOneWord() {
    QFETCH(QString, message);
    QFETCH(bool, code);
    courses_->p.answer = Err{ServerFailure(message)};
    auto page = make();
    QTRY_COMPARE(page->look(), HomePage::Failure);
    QCOMPARE(page->message(), message);
    QCOMPARE(page->messageIsCode(), code);
  }

  void callbacksGoWhereTheySay() {
    auto page = make();
    page->onCourse("ds");
    // As a path segment ".." would climb out of /subject/, so it pushes nothing and is missing
    // from the list below. The slash in the next id is encoded as %2F, which keeps that id one
    // segment.
    page->onCourse("..");
    page->onCourse("a/b");
    page->onSearch();
    page->onNotifications();
    page->onProfile();
    page->onHelp();
    QCOMPARE(pages_.pushed, QStringList({"/subject/ds", "/subject/a%2Fb", "/search", "/notifications", "/profile"}));
    // Help is recorded as a move to another place, apart from the pages that were pushed.
    QCOMPARE(pages_.gone, QStringList{"/for-you?focus=relax"});
  }

  void creationLoadsBookmarksAndTheFirstFrameOffersWhatsNewOnce() {
    auto page = make();
    QCOMPARE(bookmarkLoads_, 1);
    QVERIFY(firstFrames_.isEmpty());
    // Called twice to show that the hook runs for the first frame alone; it is handed the page
    // itself.
    page->shown();
    page->shown();
    QCOMPARE(firstFrames_, QList<QObject*>{page.get()});
  }

  void suggestOpensTheSheetWithItsState() {
    auto page = make();
    page->onSuggest();
    QCOMPARE(pages_.sheets.size(), 1);
    QCOMPARE(pages_.sheets[0].content.toString(), QString("qrc:/qt/qml/Velmora/Home/SuggestCourseSheet.qml"));
    // The sheet's QML gets its state through this property, so the name and the type both matter.
    QVERIFY(pages_.sheets[0].properties.value("sheetState").value<SuggestCourseSheetState*>());
    // The fake sheet closes at once: its state goes with it.
    QTRY_VERIFY(!page->suggestSheet());
  }

  void wideMeasures() {
    // The pane takes 0.34 of the width, kept between 380 and 640: 1000 would give 340 and is
    // raised to 380, 1500 gives 510, and 2000 would give 680 and is cut to 640.
    QCOMPARE(HomePage::heroPaneWidth(1000), 380.0);
    QCOMPARE(HomePage::heroPaneWidth(1500), 510.0);
    QCOMPARE(HomePage::heroPaneWidth(2000), 640.0);
    // A second column starts at exactly 800 and a third at exactly 1200; wider windows get no
    // more.
    QCOMPARE(HomePage::columnsFor(799), 1);
    QCOMPARE(HomePage::columnsFor(800), 2);
    QCOMPARE(HomePage::columnsFor(1199), 2);
    QCOMPARE(HomePage::columnsFor(1200), 3);
    QCOMPARE(HomePage::columnsFor(5000), 3);
  }

  void courseRows() {
    auto page = make();
    HomeCourseModel* model = page->courses();
    // Attached before the category changes, so it watches the rows being replaced and turns a
    // broken model signal or index into a test failure.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTRY_COMPARE(model->rowCount(), 2);
    auto at = [model](int row, HomeCourseModel::Role role) { return model->data(model->index(row, 0), role); };
    QCOMPARE(at(0, HomeCourseModel::IdRole).toString(), QString("ds"));
    QCOMPARE(at(0, HomeCourseModel::TitleRole).toString(), QString("Data Structures"));
    // The course's code and category joined by a bullet.
    QCOMPARE(at(0, HomeCourseModel::SubtitleRole).toString(), QString("CS201 • Program Core"));
    // No progress draws a quarter; full progress the whole ring.
    QCOMPARE(at(0, HomeCourseModel::RingRole).toInt(), 25);
    QCOMPARE(at(1, HomeCourseModel::RingRole).toInt(), 100);
    QCOMPARE(at(1, HomeCourseModel::IconRole).toInt(), 0xE0F0);
    // The first course names no icon in mine(), yet its row still has one to draw.
    QVERIFY(at(0, HomeCourseModel::IconRole).toInt() > 0);
    page->onCategory("University Core");
    QCOMPARE(model->rowCount(), 1);
    // A value between the ends passes through unchanged.
    QCOMPARE(at(0, HomeCourseModel::RingRole).toInt(), 64);
  }
};

// No GUI application is needed: the page is used as a plain object, and the sheet's address is
// compared but not loaded.
QTEST_GUILESS_MAIN(TestHomePage)

}  // namespace tst_home_page

#include "tst_home_page.moc"
