// The course screen in QML over its real page, a fake repository and cart, with the app's sheet
// layer: the two layouts, loading, failure and retry, enrolment or progress, units by mouse and
// keyboard, the reviews with their menu, block dialog and report reasons, and the plan, purchase
// and write-a-review sheets. Any QML warning fails the test.
#include "app/core/di/app_context.h"
#include "app/core/router/screen_url.h"
#include "app/core/theme/app_colors.h"
#include "app/core/theme/theme_controller.h"
#include "app/core/view_state/view_cache.h"
#include "app/core/widgets/view_kit.h"
#include "app/features/subject/presentation/subject_page.h"
#include "tests/app/features/subject/course_page_fixture.h"
#include "tests/fakes/course_page_fakes.h"
#include "tests/fakes/fake_subject_repository.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QImage>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <QCoro/QCoroTask>

using namespace velmora;

namespace tst_course_page_view {

// show() builds a real cubit and page over the fakes, loads the QML screen and lays the sheet
// layer over it; the tests then click or type and read the outcome from the items, the
// repository's calls or the page context. The window host and app context serve the whole run, the
// rest is renewed for each test. Members are destroyed in reverse order, so layer, page and page
// context go before the app context and window they use.
class TestCoursePageView : public QObject {
  Q_OBJECT

  test::ScreenHost host_;
  // Its sheet host is the one QML's AppContext shows, as in the app.
  std::unique_ptr<AppContext> app_;
  // Gives the queued course answers, logs each request as text such as "block:ds-101:r1", and
  // keeps answers back while held is set.
  std::shared_ptr<test::FakeSubjectRepository> repo_;
  std::shared_ptr<test::FakeCourseCart> cart_;
  std::unique_ptr<ViewCache> cache_;
  // Records pushed routes, pops and snacks, so tests can compare them without a router.
  std::unique_ptr<test::SheetPageContext> pages_;
  std::unique_ptr<SubjectPage> page_;
  // The sheet layer over the screen; both go before the page, as in the app.
  std::unique_ptr<QQuickItem> layer_;
  // Made anew in init() and checked in cleanup(), so a QML warning is charged to the test that
  // caused it.
  std::unique_ptr<test::WarningGuard> warnings_;

  // Looks once, without waiting, and gives null for an item that QML has not made.
  QQuickItem* find(const char* name) const { return test::findItem(host_.window()->contentItem(), name); }
  // Searches again at every poll, because the item may be created only after a load or a sheet has
  // finished. On a timeout it returns null, which fails the caller's QVERIFY.
  QQuickItem* shown(const char* name) {
    QQuickItem* item = nullptr;
    if (!QTest::qWaitFor([&] {
          item = find(name);
          return item && item->isVisible();
        }))
      qWarning("%s is not shown", name);
    return item && item->isVisible() ? item : nullptr;
  }
  bool click(const char* name) {
    QQuickItem* item = shown(name);
    if (!item) return false;
    // A sheet rises for a moment: click where it comes to rest.
    QPointF last;
    (void)QTest::qWaitFor([&] {
      // Two polls in a row at the same scene position count as at rest. The result of the wait is
      // ignored, so an item that never settles is still clicked where it is.
      const QPointF now = item->mapToScene({0, 0});
      const bool still = now == last;
      last = now;
      return still;
    });
    host_.click(item);
    test::drainEvents();
    return true;
  }
  // Not on screen: never made, or hidden (a closed popup leaves the window's overlay).
  bool hidden(const char* name) const {
    QQuickItem* item = find(name);
    return !item || !item->isVisible();
  }
  // A missing item gives a marker text, so the comparison fails with a readable message instead of
  // a null access.
  QString text(const char* name) {
    QQuickItem* item = find(name);
    return item ? item->property("text").toString() : QStringLiteral("<none>");
  }

  SubjectPage* show(const SubjectDetail& detail, QSize size = QSize(1280, 800)) {
    return show(QList<Result<SubjectDetail>>{Ok{detail}}, size);
  }
  // The page reads the course through `answers` in turn.
  SubjectPage* show(QList<Result<SubjectDetail>> answers, QSize size = QSize(1280, 800), bool hold = false,
                    bool pushed = false) {
    // Set before the page is made, so that its first read already gets the first answer and can be
    // held.
    repo_->subjectAnswers = std::move(answers);
    repo_->held = hold;
    // The use cases are the real ones; only the repository beneath them is fake, so a click is
    // followed all the way to the repository call.
    auto cubit = std::make_shared<SubjectCubit>(
        SubjectCubit::UseCases{std::make_shared<GetSubject>(repo_), std::make_shared<SubmitReview>(repo_),
                               std::make_shared<EnrollCourse>(repo_), std::make_shared<ReportReview>(repo_),
                               std::make_shared<BlockReviewer>(repo_)},
        *cache_);
    page_ = std::make_unique<SubjectPage>(*pages_, cubit, QStringLiteral("ds-101"),
                                          SubjectPage::Collaborators{cart_, nullptr});
    layer_.reset();
    host_.show("Velmora.Subject", "SubjectScreen", size, page_.get(), {.waitForFirstFrame = false, .pushed = pushed});
    QQmlComponent layer(&host_.engine(), qmlScreen("Velmora", "ModalSheetLayer"));
    // The layer is given the same sheet host that the page context wraps, so a sheet opened by the
    // page is drawn here. If the component fails to load or is not an item, the cast gives null
    // and the run stops with the QML error.
    layer_.reset(
        qobject_cast<QQuickItem*>(layer.createWithInitialProperties({{"host", QVariant::fromValue(&app_->sheets())}})));
    if (!layer_) qFatal("%s", qPrintable(layer.errorString()));
    // This sets only the visual parent. The unique_ptr still owns the layer, which is why
    // cleanup() has to delete it before the window closes.
    layer_->setParentItem(host_.window()->contentItem());
    test::drainEvents();
    return page_.get();
  }

 private slots:
  // Once for the run: the engine belongs to the window host, which all tests share, so the app
  // context is attached to it a single time.
  void initTestCase() {
    test::prepareViewTest();
    app_ = std::make_unique<AppContext>();
    app_->attach(&host_.engine());
  }
  void init() {
    repo_ = std::make_shared<test::FakeSubjectRepository>();
    cart_ = std::make_shared<test::FakeCourseCart>();
    cache_ = std::make_unique<ViewCache>();
    // Wraps the app's one sheet host, which outlives this object.
    pages_ = std::make_unique<test::SheetPageContext>(app_->sheets());
    warnings_ = std::make_unique<test::WarningGuard>();
  }
  void cleanup() {
    // A test that stopped early may have left an answer held; letting it go first means no request
    // is left waiting while the page is torn down.
    repo_->release();
    VELMORA_VERIFY_NO_QML_WARNINGS(*warnings_);
    // The sheet host lives on between tests, so a sheet left open would turn up in the next one.
    // After it the order is layer, screen, page, since the screen is bound to the page.
    pages_->host.close();
    layer_.reset();
    host_.close();
    page_.reset();
    test::drainEvents();
    // Undoes the dark palette of the ring test, even when that test failed halfway.
    QCoro::waitFor(ThemeController::setMode(QStringLiteral("light")));
  }

  void layoutFollowsTheWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("twoPanes");
    // 900 is the first width with two panes, so the rows sit on both sides of the limit.
    QTest::newRow("900: two panes") << 900 << true;
    QTest::newRow("899: one list") << 899 << false;
  }
  void layoutFollowsTheWidth() {
    QFETCH(int, width);
    QFETCH(bool, twoPanes);
    show(test::courseDetail(), QSize(width, 800));
    QQuickItem* list = shown("overviewList");
    QVERIFY(list);
    // Both heroes exist at either width and only their visibility changes, so neither lookup is
    // null once the list is shown.
    QCOMPARE(find("sideHero")->isVisible(), twoPanes);
    QCOMPARE(find("topHero")->isVisible(), !twoPanes);
    if (twoPanes) {
      // The side pane takes 42 % of the width: at 900 it is 378 wide, and the list starts at x
      // 378.
      QCOMPARE(find("sideHero")->width(), width * 0.42);
      QCOMPARE(find("sideHero")->height(), 800.0);
      QCOMPARE(list->x(), width * 0.42);
    } else {
      QCOMPARE(find("topHero")->height(), 371.0);
      QCOMPARE(list->x(), 0.0);
    }
    QCOMPARE(text("courseTitle"), QString("Data Structures"));
    QCOMPARE(text("courseSubtitle"), QString("CS201 • Program Core"));
  }

  void loadingThenFailureThenRetry() {
    // Queues two answers, one for the first load and one for the retry, and holds the first so
    // that the loading view can be seen.
    show({Err{ServerFailure{"Course not found."}}, Ok{test::courseDetail()}}, QSize(1280, 800), true);
    QVERIFY(shown("subjectLoading"));
    repo_->release();
    QVERIFY(shown("subjectError"));
    QCOMPARE(text("message"), QString("Course not found."));
    // No sheet is drawn while there is no course, whatever the state names.
    page_->cubit()->openPlan();
    test::drainEvents();
    QVERIFY(!pages_->host.isOpen());

    // Held again before the click, or the retry could answer before its loading view is checked.
    repo_->held = true;
    QVERIFY(click("retryButton"));
    QVERIFY(shown("subjectLoading"));
    repo_->release();
    QVERIFY(shown("courseOverview"));
  }

  void enrolmentOrProgress_data() {
    QTest::addColumn<bool>("enrolled");
    QTest::addColumn<int>("progress");
    QTest::addColumn<QString>("completed");
    QTest::addColumn<qreal>("filled");
    QTest::newRow("not enrolled") << false << 0 << "" << 0.0;
    QTest::newRow("enrolled at 0") << true << 0 << "0% completed" << 0.0;
    // The text shows the progress as it comes, while the bar stops at full: 150 gives "150%
    // completed" and a fill as wide as the track.
    QTest::newRow("enrolled above 100") << true << 150 << "150% completed" << 1.0;
  }
  void enrolmentOrProgress() {
    QFETCH(bool, enrolled);
    QFETCH(int, progress);
    QFETCH(QString, completed);
    QFETCH(qreal, filled);
    // The id has to be given here: without it courseDetail() would set enrolled back to false and
    // the enrolled rows would test the wrong layout.
    show(test::courseDetail({.id = "ds-101",
                             .code = "CS201",
                             .title = "Data Structures",
                             .category = "Program Core",
                             .description = "d",
                             .progress = progress,
                             .enrolled = enrolled}));
    QVERIFY(shown("courseOverview"));
    QCOMPARE(find("enrollButton")->isVisible(), !enrolled);
    QCOMPARE(find("progressBlock")->isVisible(), enrolled);
    if (enrolled) {
      QCOMPARE(text("completedText"), completed);
      // The fill is measured against its own track, so the check holds whatever the layout makes
      // of the width.
      QCOMPARE(find("fill")->width(), find("courseProgress")->width() * filled);
      return;
    }
    QVERIFY(click("enrollButton"));
    QTRY_COMPARE(pages_->snacks, QStringList({"Added to your Learn page."}));
    // Enrolling ends with another read of the course, so that read is the last call and not the
    // enrolment.
    QCOMPARE(repo_->calls.last(), QString("subject:ds-101"));
  }

  void courseWithoutInstructorsOrReviews() {
    SubjectDetail detail = test::courseDetail();
    detail.instructors.clear();
    detail.reviews.clear();
    // The units go too, so the page is checked with all three lists empty.
    detail.units.clear();
    show(detail);
    QVERIFY(shown("courseOverview"));
    // The empty strip and rating summary exist but are hidden, whereas a unit row is never made;
    // hence the two kinds of check.
    QVERIFY(!find("instructorStrip")->isVisible());
    QVERIFY(!find("unitRow0"));
    QVERIFY(shown("noReviewsText"));
    QVERIFY(!find("ratingSummary")->isVisible());
  }

  // A course answer naming local files as pictures loads none of them (the initials show).
  void localPicturesFromTheServerAreNotLoaded() {
    QTemporaryDir dir;
    const QString path = dir.filePath("face.png");
    // A real, readable picture: if the page did try to load it, it would succeed, so an empty
    // source below can't be put down to a broken file.
    QImage face(8, 8, QImage::Format_RGB32);
    face.fill(Qt::red);
    QVERIFY(face.save(path));
    SubjectDetail detail = test::courseDetail();
    // The path is written in three ways, as a file URL, as a bare path and with the scheme put in
    // front by hand, and each must be turned down.
    detail.instructors[0].image = QUrl::fromLocalFile(path).toString();
    detail.instructors[1].image = path;
    detail.reviews[0].image = "file://" + path;
    show(detail);
    QVERIFY(shown("instructorStrip"));
    test::drainEvents();
    QList<QQuickItem*> pictures;
    // Walks the whole item tree with a stack, because findItem() gives a single item and the
    // pictures all share one name.
    QList<QQuickItem*> items{host_.window()->contentItem()};
    while (!items.isEmpty()) {
      QQuickItem* item = items.takeLast();
      if (item->objectName() == "picture" && item->inherits("velmora::CirclePicture")) pictures << item;
      items << item->childItems();
    }
    // Two instructors and at least one review have to be found; with an empty list the loop below
    // would pass without checking a thing.
    QVERIFY(pictures.size() >= 3);
    for (QQuickItem* picture : pictures) {
      QVERIFY2(picture->property("source").toUrl().isEmpty(), qPrintable(picture->property("source").toString()));
      QVERIFY(!picture->isVisible());
    }
  }

  void unitsByMouseAndKeyboard() {
    show(test::courseDetail());
    QVERIFY(shown("courseOverview"));
    // Unit 4 is locked and for sale: without packages the plan sheet opens.
    QVERIFY(click("unitRow3"));
    // Rows count from 0 and units from 1, so unitRow3 is unit "u4".
    QVERIFY(shown("planSheet"));
    QCOMPARE(page_->sheet(), SubjectPage::Plan);
    pages_->host.close();
    // The page is not told directly: it hears of the closing from the sheet host, so the test
    // waits for it to follow.
    QTRY_COMPARE(page_->sheet(), SubjectPage::NoSheet);

    // The first unit is reached with Tab and opened with Enter. (Where the focus goes as a sheet
    // closes is the sheet layer's, which this host does not let cover the page; the keyboard walk
    // checks it in the app.)
    for (int i = 0; i < 10 && !find("unitRow0")->hasActiveFocus(); ++i) QTest::keyClick(host_.window(), Qt::Key_Tab);
    QVERIFY(find("unitRow0")->hasActiveFocus());
    QTest::keyClick(host_.window(), Qt::Key_Return);
    // Unit 1 is open, so Enter leads to its roadmap, with the course id and then the unit id in
    // the route.
    QCOMPARE(pages_->pushed, QStringList({"/subject/roadmap/ds-101/u1"}));
  }

  void reviewsWithMenuAndBlockDialog() {
    show(test::courseDetail());
    QVERIFY(shown("courseOverview"));
    QCOMPARE(text("averageText"), QString("4.5"));
    QCOMPARE(text("reviewCount"), QString("2 reviews"));
    // The student's own review (the second) has no menu.
    QVERIFY(!test::findItem(find("reviewCard1"), "reviewMenuButton")->isVisible());
    // Every card has a button of this name, so the search starts from the card and not from the
    // window.
    QQuickItem* menu = test::findItem(find("reviewCard0"), "reviewMenuButton");
    QVERIFY(menu->isVisible());

    // Focused from the keyboard, the menu scrolls into view and opens with Enter.
    menu->setObjectName("firstMenu");
    menu->forceActiveFocus();
    // 800 is the window height: the lower edge of the button has to come inside it.
    QTRY_VERIFY(menu->mapToScene({0, 0}).y() + menu->height() <= 800);
    QTest::keyClick(host_.window(), Qt::Key_Return);
    QVERIFY(click("blockStudentEntry"));
    QVERIFY(shown("blockDialogTitle"));
    QCOMPARE(text("blockDialogTitle"), QString("Block this student?"));
    QVERIFY(click("cancelBlockButton"));
    QTRY_VERIFY(hidden("blockDialogTitle"));
    // Cancelling must send nothing, and this is checked before the second round, in which the
    // block does go out.
    QVERIFY(repo_->calls.filter("block:").isEmpty());

    QVERIFY(click("firstMenu"));
    QVERIFY(click("blockStudentEntry"));
    QVERIFY(click("confirmBlockButton"));
    QTRY_COMPARE(repo_->calls.filter("block:"), QStringList({"block:ds-101:r1"}));
    QTRY_VERIFY(hidden("blockDialogTitle"));
  }

  void reportAsksForAReason() {
    show(test::courseDetail());
    QVERIFY(shown("courseOverview"));
    QQuickItem* menu = test::findItem(find("reviewCard0"), "reviewMenuButton");
    // Renamed so that click(), which searches the whole window, finds this button and not that of
    // another card.
    menu->setObjectName("firstMenu");
    menu->forceActiveFocus();
    // click() aims at the scene position, and a button below the window's edge still counts as
    // visible, so the scrolling has to finish first.
    QTRY_VERIFY(menu->mapToScene({0, 0}).y() + menu->height() <= 800);
    QVERIFY(click("firstMenu"));
    QVERIFY(click("reportReviewEntry"));
    QVERIFY(shown("reportReasonSheet"));
    QVERIFY(click("reason_abusive"));
    // Choosing a reason sends the report at once, with the course, the review and the reason;
    // there is no further button to press.
    QTRY_COMPARE(repo_->calls.filter("report:"), QStringList({"report:ds-101:r1:abusive"}));
    QTRY_COMPARE(pages_->snacks, QStringList({"Thanks. The review is hidden for you and our team will look at it."}));
    QVERIFY(!pages_->host.isOpen());
  }

  void planThenPurchaseThenPay() {
    // A course in pre-registration with a lower price for now: 649 to pay and 899 as the regular
    // price. The id is set, so none of the defaults of courseDetail() apply.
    SubjectDetail detail = test::courseDetail({.id = "cloud-314",
                                               .code = "CS414",
                                               .title = "Cloud Computing",
                                               .category = "Electives",
                                               .description = "Clouds of both kinds of both sizes.",
                                               .price = 649,
                                               .enrolled = false,
                                               .preRegistration = true,
                                               .availableFrom = QDateTime(QDate(2027, 1, 10), QTime(0, 0), Qt::UTC),
                                               .regularPrice = 899});
    // The plan from courseDetail() costs 499 whatever the course costs, so it is brought into line
    // with the course.
    detail.plan.price = 649;
    show(detail);
    QVERIFY(shown("courseOverview"));
    page_->cubit()->openPlan();
    QVERIFY(shown("planSheet"));
    // The overview lies under ink at 60 %.
    QCOMPARE(find("modalBarrier")->property("color").value<QColor>(), ViewKit::withAlpha(AppColors::blackPearl(), 0.6));
    QCOMPARE(text("planHeading"), QString("PRE-REGISTER YOUR BATTLE PLAN"));
    QCOMPARE(text("planAvailableFrom"), QString("Course available from 10 Jan 2027"));
    QCOMPARE(text("planName"), QString("Topper"));
    QCOMPARE(text("planPrice"), QString("₹649"));
    // The regular price is struck through beside the lower one. The test after this one gives no
    // regular price and expects the text to be hidden.
    QCOMPARE(text("planStruckPrice"), QString("₹899"));
    QVERIFY(find("planStruckPrice")->isVisible());

    QVERIFY(click("buyNowButton"));
    QVERIFY(shown("purchaseSheet"));
    QCOMPARE(text("purchaseTitle"), QString("Cloud Computing"));
    QCOMPARE(text("purchasePrice"), QString("₹649"));
    QCOMPARE(text("grandTotal"), QString("649"));
    // The gap between 899 and 649 is shown on the plan sheet only and is not listed as a saving
    // here.
    QVERIFY(!find("savingsLines")->isVisible());

    QVERIFY(click("payButton"));
    QTRY_COMPARE(pages_->pushed, QStringList({"/cart/payment"}));
    // The payment route carries no course id, so the cart is where the choice of course has to
    // show.
    QCOMPARE(cart_->added, QStringList({"cloud-314"}));
  }

  void planDescriptionIsCutAndStops_data() {
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("expected");
    // The text holds "of both" twice. Cutting at the first leaves "Trees", to which a full stop is
    // added; cutting at the last would leave "Trees of both kinds and graphs".
    QTest::newRow("cut at the first") << "Trees of both kinds and graphs of both sizes"
                                      << "Trees.";
    // With nothing to cut, the full stop is added all the same, after the one already there.
    QTest::newRow("already a full stop") << "Trees and graphs."
                                         << "Trees and graphs..";
  }
  void planDescriptionIsCutAndStops() {
    QFETCH(QString, description);
    QFETCH(QString, expected);
    const SubjectDetail detail = test::courseDetail({.id = "ds-101",
                                                     .code = "CS201",
                                                     .title = "Data Structures",
                                                     .category = "Program Core",
                                                     .description = description,
                                                     .enrolled = false});
    show(detail);
    QVERIFY(shown("courseOverview"));
    page_->cubit()->openPlan();
    QVERIFY(shown("planSheet"));
    QCOMPARE(find("planDescription")->property("text").toString(), expected);
    QVERIFY(!find("planStruckPrice")->isVisible());
    QCOMPARE(text("planHeading"), QString("CHOOSE YOUR BATTLE PLAN"));
  }

  void writeAReview() {
    show(test::courseDetail());
    QVERIFY(shown("courseOverview"));
    QVERIFY(click("writeReviewButton"));
    QVERIFY(shown("writeReviewSheet"));
    QQuickItem* post = find("postReviewButton");
    // Posting needs both a rating and a comment, so the button is muted now and stays muted after
    // the star alone.
    QVERIFY(post->property("muted").toBool());
    QVERIFY(click("ratingStar4"));
    QVERIFY(post->property("muted").toBool());
    QVERIFY(click("reviewCommentField"));
    for (const char* c = "Nice"; *c; ++c) QTest::keyClick(host_.window(), *c);
    QTRY_VERIFY(!post->property("muted").toBool());
    QCOMPARE(post->property("label").toString(), QString("Post review"));

    // Held so that the time between the click and the answer can be seen, when the button reads
    // "Posting" and is muted against a second post.
    repo_->held = true;
    QVERIFY(click("postReviewButton"));
    QCOMPARE(post->property("label").toString(), QString("Posting"));
    QVERIFY(post->property("muted").toBool());
    repo_->release();
    // The call reads course, rating, comment. The sheet closes only once the answer is in.
    QCOMPARE(repo_->calls.filter("review:"), QStringList({"review:ds-101:4:Nice"}));
    QTRY_VERIFY(!pages_->host.isOpen());
    QCOMPARE(page_->sheet(), SubjectPage::NoSheet);
  }

  // The stars are one Tab stop whose arrows choose; the comment box lets Tab and Shift+Tab out
  // without typing them, and Ctrl+Enter posts.
  void writeAReviewByKeyboard() {
    show(test::courseDetail());
    QVERIFY(shown("courseOverview"));
    QVERIFY(click("writeReviewButton"));
    QVERIFY(shown("writeReviewSheet"));
    QQuickItem* first = find("ratingStar1");
    // From star 1 the keys go right to 2, right to 3 and left to 2, so the rating ends at 2, which
    // the posted review confirms.
    first->forceActiveFocus(Qt::TabFocusReason);
    QVERIFY(first->hasActiveFocus());
    QTest::keyClick(host_.window(), Qt::Key_Right);
    QTest::keyClick(host_.window(), Qt::Key_Right);
    QTest::keyClick(host_.window(), Qt::Key_Left);
    QTRY_VERIFY(find("ratingStar2")->hasActiveFocus());
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QQuickItem* comment = find("reviewCommentField");
    QTRY_VERIFY(comment->hasActiveFocus());
    for (const char* c = "Nice"; *c; ++c) QTest::keyClick(host_.window(), *c);
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QTRY_VERIFY(find("postReviewButton")->hasActiveFocus());
    QTest::keyClick(host_.window(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(comment->hasActiveFocus());
    QTest::keyClick(host_.window(), Qt::Key_Backtab, Qt::ShiftModifier);
    // Going back lands on the chosen star and not on the first, so the Tab stop moves with the
    // choice.
    QTRY_VERIFY(find("ratingStar2")->hasActiveFocus());
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    // Puts the cursor at the end and drops any selection, so that Enter adds its line after "Nice"
    // and replaces nothing.
    QTest::keyClick(host_.window(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(host_.window(), Qt::Key_Return);  // a new line
    // Also shows that the Tab and Shift+Tab pressed in the box left no characters behind.
    QCOMPARE(comment->property("text").toString(), QString("Nice\n"));
    QTest::keyClick(host_.window(), Qt::Key_Return, Qt::ControlModifier);
    // The field holds "Nice" and a line break, yet "Nice" is posted: the blank end is trimmed on
    // the way to the repository.
    QTRY_COMPARE(repo_->calls.filter("review:"), QStringList({"review:ds-101:2:Nice"}));
  }

  // Pushed as in the app, so the keys go through the router's back rule.
  void escapeClosesTheSheetThenLeaves() {
    show({Ok{test::courseDetail()}}, QSize(1280, 800), false, true);
    QVERIFY(shown("courseOverview"));
    page_->cubit()->openPlan();
    QVERIFY(shown("planSheet"));
    QTest::keyClick(host_.window(), Qt::Key_Escape);
    QTRY_COMPARE(page_->sheet(), SubjectPage::NoSheet);
    // The first Escape is used up by the sheet, so the page must not have been left yet.
    QVERIFY(pages_->popped.isEmpty());
    // The second Escape goes to whichever item has the focus, so the test waits until the screen
    // has it back.
    QTRY_VERIFY(find("subjectScreen")->hasActiveFocus());
    QTest::keyClick(host_.window(), Qt::Key_Escape);
    QCOMPARE(pages_->popped.size(), 1);
  }

  // Each control of the page, its dialog and its sheets shows the one ring when it takes the
  // focus: whole, uncovered and standing out, in both palettes.
  void everyControlShowsItsRing_data() {
    QTest::addColumn<QString>("theme");
    QTest::newRow("light") << QStringLiteral("light");
    QTest::newRow("dark") << QStringLiteral("dark");
  }
  void everyControlShowsItsRing() {
    QFETCH(QString, theme);
    // Set before the screen is made, so every item is drawn in this palette from the start.
    QCoro::waitFor(ThemeController::setMode(theme));
    // Collects the fault texts instead of stopping at the first, so one run names every control
    // whose ring is wrong. An empty text means no fault.
    auto check = [&](const QList<QQuickItem*>& controls) {
      QStringList faults;
      for (QQuickItem* control : controls)
        if (const QString fault = test::focusedRingFault(control); !fault.isEmpty()) faults << fault;
      return faults;
    };
    // At 480 wide the page has its one-list layout, as the limit for two panes is 900.
    show(test::courseDetail(), QSize(480, 800));
    QVERIFY(shown("courseOverview"));
    QQuickItem* menu = test::findItem(find("reviewCard0"), "reviewMenuButton");
    QStringList faults =
        check({shown("descriptionBox"), shown("enrollButton"), shown("unitRow0"), shown("writeReviewButton"), menu});
    // Calls the page directly, without going through the menu, since only the rings of the dialog
    // matter here.
    page_->onAskBlock(0);
    faults << check({shown("cancelBlockButton"), shown("confirmBlockButton")});
    QVERIFY(click("cancelBlockButton"));
    QTRY_VERIFY(hidden("blockDialogTitle"));
    page_->cubit()->openPlan();
    faults << check({shown("planDescriptionBox"), shown("buyNowButton")});
    // Each sheet is closed, and the page seen to have noticed, before the next one opens;
    // otherwise the controls of the old sheet could still be on screen.
    pages_->host.close();
    QTRY_COMPARE(page_->sheet(), SubjectPage::NoSheet);
    page_->onReport(0);
    faults << check({shown("reason_abusive")});
    pages_->host.close();
    QTRY_COMPARE(page_->sheet(), SubjectPage::NoSheet);
    page_->cubit()->openWriteReview();
    // One star is enough, because the stars are a single Tab stop. This sheet stays open and is
    // closed by cleanup().
    faults << check({shown("ratingStar1")});
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
  }
};

QTEST_MAIN(TestCoursePageView)

}  // namespace tst_course_page_view

#include "tst_course_page_view.moc"
