// The unit roadmap in QML over its real page and a fake repository: the two layouts, the unit
// chosen by the route (or the first), its overview and outcomes, "Start Unit", the failure with
// its retry and way back, a course without units; and the course line's title rule. Any QML
// warning fails the test.
#include "app/core/di/app_context.h"
#include "app/core/view_state/view_cache.h"
#include "app/features/subject/presentation/roadmap_page.h"
#include "tests/app/features/subject/course_page_fixture.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/fake_subject_repository.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace velmora;

namespace tst_roadmap_view {

// Runs the roadmap screen in a window and checks what it shows and which routes it asks for.
// show() queues the repository's answers, builds a cubit and a page over them and hands the page
// to the QML, and pages_ records the pushes and pops that clicks and keys cause. The course line's
// test skips the page and loads its component alone. The host and the app context last for the
// whole run, while init() renews the rest. cleanup() reads the warnings first, then closes the
// screen before it frees the page the QML is bound to.
class TestRoadmapView : public QObject {
  Q_OBJECT

  test::ScreenHost host_;
  // The router a pushed screen's slot asks for the back key.
  std::unique_ptr<AppContext> app_;
  std::shared_ptr<test::FakeSubjectRepository> repo_;
  // The cubit works on this cache without owning it. It is declared before page_, so it is
  // destroyed after the page and its cubit.
  std::unique_ptr<ViewCache> cache_;
  test::FakePageContext pages_;
  std::unique_ptr<RoadmapPage> page_;
  std::unique_ptr<test::WarningGuard> warnings_;

  // Searches from the window's content item. text() and click() allow for a null result; a test
  // that writes find(...)-> directly needs the item to exist.
  QQuickItem* find(const char* name) const { return test::findItem(host_.window()->contentItem(), name); }
  QString text(const char* name) const {
    QQuickItem* item = find(name);
    return item ? item->property("text").toString() : QStringLiteral("<none>");
  }
  // QVERIFY2 returns from this helper only, so after a failed click the calling test is marked
  // failed but still runs on.
  void click(const char* name) {
    QQuickItem* item = find(name);
    QVERIFY2(item && item->isVisible(), name);
    host_.click(item);
    test::drainEvents();
  }
  QQuickItem* load(const char* screen, const QVariantMap& properties, QSize size, bool pushed = false) {
    host_.show("Velmora.Subject", screen, size, properties,
               {.fullHeight = false, .waitForFirstFrame = false, .pushed = pushed});
    QQuickItem* root = host_.root();
    // A root left with no height takes the requested one, so its children are laid out in a real
    // area before anything is measured or clicked.
    if (root && root->height() == 0) root->setHeight(size.height());
    test::drainEvents();
    return root;
  }
  // Pushed as in the app, the keys go through the router's back rule.
  void show(QList<Result<SubjectDetail>> answers, const QString& unitId, QSize size = QSize(1280, 800),
            bool pushed = false) {
    // The answers are in place before the page exists and are used up in order, one for each read
    // of the course.
    repo_->subjectAnswers = std::move(answers);
    auto cubit = std::make_shared<SubjectCubit>(
        SubjectCubit::UseCases{std::make_shared<GetSubject>(repo_), std::make_shared<SubmitReview>(repo_),
                               std::make_shared<EnrollCourse>(repo_), std::make_shared<ReportReview>(repo_),
                               std::make_shared<BlockReviewer>(repo_)},
        *cache_);
    page_ = std::make_unique<RoadmapPage>(pages_, cubit, QStringLiteral("ds-101"), unitId);
    // The QML gets a plain pointer and page_ stays the owner, so the page has to live until the
    // screen is closed.
    load("RoadmapScreen", {{"page", QVariant::fromValue(page_.get())}}, size, pushed);
  }

 private slots:
  void initTestCase() {
    test::prepareViewTest();
    app_ = std::make_unique<AppContext>();
    app_->attach(&host_.engine());
  }
  void init() {
    repo_ = std::make_shared<test::FakeSubjectRepository>();
    cache_ = std::make_unique<ViewCache>();
    // Tests compare the exact number of pushes and pops, so none may carry over from the test
    // before.
    pages_ = {};
    warnings_ = std::make_unique<test::WarningGuard>();
  }
  void cleanup() {
    repo_->release();
    VELMORA_VERIFY_NO_QML_WARNINGS(*warnings_);
    host_.close();
    page_.reset();
  }

  void layoutFollowsTheWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("twoPanes");
    // The two rows sit on either side of the break: 900 is the narrowest width with two panes, 899
    // the widest without.
    QTest::newRow("900: two panes") << 900 << true;
    QTest::newRow("899: hero above") << 899 << false;
  }
  void layoutFollowsTheWidth() {
    QFETCH(int, width);
    QFETCH(bool, twoPanes);
    show({Ok{test::courseDetail()}}, QStringLiteral("u2"), QSize(width, 800));
    QTRY_VERIFY(find("roadmapUnitTitle")->isVisible());
    QCOMPARE(find("roadmapSideHero")->isVisible(), twoPanes);
    QCOMPARE(find("roadmapTopHero")->isVisible(), !twoPanes);
    // At 900 the list starts at 900 * 0.42 = 378. Below the break the hero has a fixed height
    // instead, whatever the width.
    if (twoPanes)
      QCOMPARE(find("roadmapList")->x(), width * 0.42);
    else
      QCOMPARE(find("roadmapTopHero")->height(), 258.0);
  }

  void showsTheRouteUnitAndStartsIt() {
    SubjectDetail detail = test::courseDetail();
    // Index 1 is the second unit, "u2", the one the route asks for below.
    detail.units[1].overview.clear();
    show({Ok{detail}}, QStringLiteral("u2"), QSize(1280, 800), true);
    QTRY_COMPARE(page_->look(), RoadmapPage::Shown);
    QCOMPARE(text("roadmapUnitNumber"), QString("UNIT 2"));
    QCOMPARE(text("roadmapUnitTitle"), QString("Unit title 2"));
    // Without an overview the description shows.
    QCOMPARE(text("roadmapOverview"), QString("Description 2"));
    QCOMPARE(find("roadmapProgress")->property("percent").toInt(), 20);
    click("startUnitButton");
    // The fake context only records the route. The screen stays up, so the same button can be
    // tried again from the keyboard.
    QCOMPARE(pages_.pushed, QStringList({"/subject/resources/ds-101/u2"}));
    // Keyboard: Start Unit is reached with Tab and pressed with Space.
    for (int i = 0; i < 10 && !find("startUnitButton")->hasActiveFocus(); ++i)
      QTest::keyClick(host_.window(), Qt::Key_Tab);
    // The loop stops once the button has focus and gives up after ten Tabs, so a button that Tab
    // can't reach fails here and doesn't hang the test.
    QVERIFY(find("startUnitButton")->hasActiveFocus());
    // An empty text means the focus ring is right; otherwise it says what is wrong and becomes the
    // failure message.
    const QString ring = test::focusedRingFault(find("startUnitButton"));
    QVERIFY2(ring.isEmpty(), qPrintable(ring));
    QTest::keyClick(host_.window(), Qt::Key_Space);
    // Two, because the mouse click above has already pushed the route once.
    QCOMPARE(pages_.pushed.size(), 2);
    QTest::keyClick(host_.window(), Qt::Key_Escape);
    // Escape gets here only because the screen was shown as pushed.
    QCOMPARE(pages_.popped.size(), 1);
  }

  // An id the course lacks shows the first unit, and Start opens the route's id all the same,
  // as one encoded segment.
  void unknownUnitShowsTheFirst() {
    // The slash in the id shows the encoding: it has to come out as %2F, or the route would gain a
    // segment.
    show({Ok{test::courseDetail()}}, QStringLiteral("gone/away"));
    QTRY_COMPARE(page_->look(), RoadmapPage::Shown);
    QCOMPARE(text("roadmapUnitTitle"), QString("Unit title 1"));
    page_->onStart();
    QCOMPARE(pages_.pushed, QStringList({"/subject/resources/ds-101/gone%2Faway"}));
  }

  void failureOffersRetryAndBack() {
    // The first read takes the failure, and the retry takes the course.
    show({Err{ServerFailure{"Course not found."}}, Ok{test::courseDetail()}}, QStringLiteral("u1"));
    // The error item may not exist until the failure arrives, so each try checks for null before
    // visibility.
    QTRY_VERIFY(find("roadmapError") && find("roadmapError")->isVisible());
    QCOMPARE(text("message"), QString("Course not found."));
    // Going back is only recorded, so the error is still on screen for the retry that follows.
    click("backButton");
    QCOMPARE(pages_.popped.size(), 1);
    click("retryButton");
    QTRY_COMPARE(page_->look(), RoadmapPage::Shown);
  }

  void courseWithoutUnitsShowsNothingYet() {
    SubjectDetail detail = test::courseDetail();
    detail.units.clear();
    show({Ok{detail}}, QStringLiteral("u1"));
    QTRY_COMPARE(page_->look(), RoadmapPage::Empty);
    QVERIFY(find("roadmapEmpty")->isVisible());
    QCOMPARE(text("roadmapEmpty"), QString("Nothing here yet."));
    page_->onStart();
    QCOMPARE(pages_.pushed.size(), 1);  // the route's unit, as with any other
  }

  void courseLineTitleRule_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("wraps");
    QTest::addColumn<bool>("showPrice");
    QTest::newRow("20 characters") << "Operating Systems II" << false << true;
    QTest::newRow("21 characters") << "Operating Systems III" << true << false;
  }
  void courseLineTitleRule() {
    QFETCH(QString, title);
    QFETCH(bool, wraps);
    QFETCH(bool, showPrice);
    // Guards the table itself: a title edited to another length would no longer test the limit
    // between 20 and 21 characters.
    QCOMPARE(title.size(), wraps ? 21 : 20);
    const Course course({.id = "os-204",
                         .code = "CS304",
                         .title = title,
                         .category = "Program Core",
                         .description = "d",
                         .price = 549});
    QQuickItem* line =
        load("CourseLine", {{"course", course.toVariantMap()}, {"showPrice", showPrice}}, QSize(600, 200));
    QQuickItem* titleText = test::findItem(line, "courseLineTitle");
    // A title over the limit takes the full 233 wide column and wraps in it; a shorter one is only
    // as wide as its text.
    if (wraps)
      QCOMPARE(titleText->width(), 233.0);
    else
      QVERIFY(titleText->width() < 233.0);
    QCOMPARE(test::findItem(line, "courseLinePrice")->isVisible(), showPrice);
    if (showPrice) QCOMPARE(test::findItem(line, "courseLinePrice")->property("text").toString(), QString("₹549"));
    host_.close();
  }
};

// The tests open a window, so they need the GUI application this macro creates.
QTEST_MAIN(TestRoadmapView)

}  // namespace tst_roadmap_view

#include "tst_roadmap_view.moc"
