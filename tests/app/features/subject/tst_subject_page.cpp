// The course page over a fake repository, cart and packages sheet: where each action leads, the
// locked-unit rule, enrolment with and without packages, the cart, the sheets kept in step with
// the state, posting, reporting and blocking reviews, and nothing done once the page has gone.
#include "app/core/strings/app_strings.h"
#include "app/core/view_state/view_cache.h"
#include "app/features/subject/presentation/subject_page.h"
#include "app/features/subject/presentation/write_review_form.h"
#include "tests/app/features/subject/course_page_fixture.h"
#include "tests/fakes/course_page_fakes.h"
#include "tests/fakes/fake_subject_repository.h"

#include <QtTest>

using namespace velmora;

namespace tst_subject_page {

namespace {

// The route's course id differs from the loaded course's: every call must use the route's.
const QString kRouteId = QStringLiteral("ds 101");

// The text given here must come back unchanged, as a snack or as the page's error message.
Err failure(const char* message) { return Err{ServerFailure{QString::fromUtf8(message)}}; }

}  // namespace

// Each test opens a page with open(), drives it through its on... handlers, and reads the result
// from the page's state, the fakes' records and the sheet the host shows. Work runs through the
// event loop, so tests drain events before they check.
class TestSubjectPage : public QObject {
  Q_OBJECT

  std::shared_ptr<test::FakeSubjectRepository> repo_;
  std::shared_ptr<test::FakeCourseCart> cart_;
  std::shared_ptr<test::FakePackagesSheet> packages_;
  std::unique_ptr<ViewCache> cache_;
  std::unique_ptr<ModalSheetHost> host_;
  std::unique_ptr<test::SheetPageContext> pages_;
  // Declared last so that it is destroyed first: it is built on the page context, and its cubit on
  // the view cache, both declared above it.
  std::unique_ptr<SubjectPage> page_;

  // A page over the detail, loaded; with or without the packages service.
  SubjectPage* open(const SubjectDetail& detail, bool withPackages = false) {
    repo_->subjectAnswers = {Ok{detail}};
    // All five use cases share one repository, so its calls list records loads, enrolments,
    // reviews, reports and blocks in a single order that tests can compare.
    auto cubit = std::make_shared<SubjectCubit>(
        SubjectCubit::UseCases{std::make_shared<GetSubject>(repo_), std::make_shared<SubmitReview>(repo_),
                               std::make_shared<EnrollCourse>(repo_), std::make_shared<ReportReview>(repo_),
                               std::make_shared<BlockReviewer>(repo_)},
        *cache_);
    page_ = std::make_unique<SubjectPage>(*pages_, cubit, kRouteId,
                                          SubjectPage::Collaborators{cart_, withPackages ? packages_ : nullptr});
    // Lets the load finish before the test goes on. With the repository held, the page comes back
    // still loading.
    test::drainEvents();
    return page_.get();
  }
  // A course sold before it starts. Only the purchase differs between callers, since that alone
  // decides whether a locked unit tells the start date or offers the packages.
  static SubjectDetail preRegistration(bool purchased) {
    return test::courseDetail({.id = "cloud-314",
                               .code = "CS414",
                               .title = "Cloud Computing",
                               .category = "Electives",
                               .description = "d",
                               .price = 649,
                               .purchased = purchased,
                               .enrolled = false,
                               .preRegistration = true,
                               .availableFrom = QDateTime(QDate(2027, 1, 10), QTime(0, 0), Qt::UTC),
                               .regularPrice = 899});
  }

 private slots:
  // The expected snacks and labels are English text, so the language is fixed before any test
  // runs.
  void initTestCase() { AppStrings::use(QStringLiteral("en")); }
  // Runs before every test function and every data row, so recorded calls, snacks and cart
  // contents never carry over from one row to the next.
  void init() {
    repo_ = std::make_shared<test::FakeSubjectRepository>();
    cart_ = std::make_shared<test::FakeCourseCart>();
    packages_ = std::make_shared<test::FakePackagesSheet>();
    cache_ = std::make_unique<ViewCache>();
    host_ = std::make_unique<ModalSheetHost>();
    pages_ = std::make_unique<test::SheetPageContext>(*host_);
  }
  void cleanup() {
    // A check that fails returns from the test at once, possibly with a call still held. Releasing
    // first lets that call end while the page exists; the page then goes before init replaces the
    // cache and context under it.
    repo_->release();
    page_.reset();
    test::drainEvents();
  }

  void loadsTheRouteCourseAndShowsItsState() {
    // Must be set before open, which starts the load; otherwise the Loading look would be over
    // before it could be checked.
    repo_->held = true;
    SubjectPage* page = open(test::courseDetail());
    QCOMPARE(page->look(), SubjectPage::Loading);
    // No drain follows: release resumes the waiting load, and the page already shows the course
    // when it returns.
    repo_->release();
    QCOMPARE(page->look(), SubjectPage::Overview);
    // The repository gets the id as it stands in the route, with its space, and is asked only
    // once.
    QCOMPARE(repo_->calls, QStringList({"subject:ds 101"}));
    QCOMPARE(page->units().size(), 4);
    QCOMPARE(page->reviews().at(1).toMap().value("mine").toBool(), true);
    QCOMPARE(page->reviews().at(0).toMap().value("initial").toString(), QString("A"));
    QCOMPARE(page->averageText(), QString("4.5"));
    // The average of 4.5 shows as five stars; cutting off the fraction would give four.
    QCOMPARE(page->averageStars(), 5);

    // A retry after a good load replaces the overview with the failure, so the answers are swapped
    // before onRetry asks again.
    repo_->subjectAnswers = {failure("Course not found.")};
    page->onRetry();
    test::drainEvents();
    QCOMPARE(page->look(), SubjectPage::Failure);
    QCOMPARE(page->errorMessage(), QString("Course not found."));
  }

  // A review's age is labelled as the page shows it, so a language switch relabels it at once.
  void aReviewsAgeFollowsTheLanguage() {
    SubjectDetail detail = test::courseDetail();
    // Five seconds is recent enough for a relative label and leaves time for the test to run
    // before the wording could change.
    detail.reviews[0].createdAt = QDateTime::currentDateTime().addSecs(-5);  // "Just now"
    SubjectPage* page = open(detail);
    // Reads the list afresh on each call, with no reload in between, so a label fixed at load time
    // would stay English and fail.
    const auto label = [page] { return page->reviews().at(0).toMap().value("createdLabel").toString(); };
    const QString english = label();
    QVERIFY(!english.isEmpty());
    AppStrings::use(QStringLiteral("te"));
    const QString telugu = label();
    // English is restored before the check, because a failed check returns at once and would leave
    // later tests in Telugu.
    AppStrings::use(QStringLiteral("en"));
    QVERIFY2(telugu != english, qPrintable(telugu));
    QCOMPARE(label(), english);
    // A review without its time keeps the label it came with.
    QCOMPARE(page->reviews().at(1).toMap().value("createdLabel").toString(), detail.reviews[1].createdLabel);
  }

  void navigationUsesTheRouteId() {
    SubjectPage* page = open(test::courseDetail());
    page->onProfile();
    // Positions count from zero, so 1 is the second unit, u2. The route carries the course id
    // percent-encoded, ds%20101, while the repository gets it with the plain space.
    page->onUnit(1);  // unit 2, open
    QCOMPARE(pages_->pushed, QStringList({"/profile", "/subject/roadmap/ds%20101/u2"}));
    // With no sheet open, back leaves the page at once.
    page->onBack();
    QCOMPARE(pages_->popped.size(), 1);
  }

  // The locked-unit rule: a bought pre-registration course says when it starts; otherwise a unit
  // for sale opens the packages without the free choice (the plan sheet without packages), and
  // any other says why it is locked.
  void lockedUnitRule_data() {
    // The rows vary the unit's index, its for-sale flag, its own message, the course's purchase
    // and the presence of packages. At most one of snack, packages and plan is expected in each
    // row.
    QTest::addColumn<SubjectDetail>("detail");
    QTest::addColumn<CourseUnit>("unit");
    QTest::addColumn<bool>("withPackages");
    QTest::addColumn<QString>("snack");
    QTest::addColumn<bool>("packagesOpened");
    QTest::addColumn<bool>("planOpened");
    const SubjectDetail plain = test::courseDetail();
    const QString reserved = QStringLiteral("Reserved for Sessional 1.");
    // With no for-sale flag the index decides: a unit at index 2 is reserved and gives a snack,
    // while one at index 3 is for sale.
    QTest::newRow("index 2, no flag") << plain << test::unitAt(2, true) << true << reserved << false << false;
    QTest::newRow("index 2, own message")
        << plain << test::unitAt(2, true, std::nullopt, QStringLiteral("Opens in March.")) << true << "Opens in March."
        << false << false;
    QTest::newRow("index 3, no flag") << plain << test::unitAt(3, true) << true << "" << true << false;
    QTest::newRow("index 3, no packages: plan") << plain << test::unitAt(3, true) << false << "" << false << true;
    // An explicit flag outweighs the index: false keeps index 5 from being sold here, and true
    // puts index 1 on sale in a later row.
    QTest::newRow("index 5, not for sale")
        << plain << test::unitAt(5, true, false) << true << reserved << false << false;
    QTest::newRow("index 1, for sale") << plain << test::unitAt(1, true, true) << true << "" << true << false;
    // The unit is flagged for sale, yet the purchase comes first and the snack gives the start
    // date. The same course not bought falls through to the packages.
    QTest::newRow("pre-registered and bought")
        << preRegistration(true) << test::unitAt(3, true, true) << true
        << "You’re pre-registered. Course available from 10 Jan 2027." << false << false;
    QTest::newRow("pre-registration not bought")
        << preRegistration(false) << test::unitAt(3, true) << true << "" << true << false;
  }
  void lockedUnitRule() {
    QFETCH(SubjectDetail, detail);
    QFETCH(CourseUnit, unit);
    QFETCH(bool, withPackages);
    QFETCH(QString, snack);
    QFETCH(bool, packagesOpened);
    QFETCH(bool, planOpened);
    // The unit under test becomes the only one, so position 0 reaches it whatever index it
    // carries.
    detail.units = {unit};
    SubjectPage* page = open(detail, withPackages);
    page->onUnit(0);
    test::drainEvents();
    QCOMPARE(pages_->snacks, snack.isEmpty() ? QStringList() : QStringList{snack});
    QCOMPARE(packages_->openings.size(), packagesOpened ? 1 : 0);
    if (packagesOpened) QVERIFY(!packages_->openings.first().freeOffered);
    QCOMPARE(page->sheet(), planOpened ? SubjectPage::Plan : SubjectPage::NoSheet);
    // Whichever way the rule goes, a locked unit must not open its own page.
    QVERIFY(pages_->pushed.isEmpty());
  }

  // The free choice counts only when the packages are there to offer it; without them the enrol
  // button enrols directly.
  void enrolment_data() {
    QTest::addColumn<bool>("withPackages");
    QTest::addColumn<bool>("chooseFree");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QStringList>("snacks");
    QTest::newRow("no packages: at once") << false << false << false << QStringList{"Added to your Learn page."};
    QTest::newRow("no packages: refused") << false << false << true << QStringList{"Enrolment is closed."};
    QTest::newRow("packages, continue free") << true << true << false << QStringList{"Added to your Learn page."};
    QTest::newRow("packages, closed") << true << false << false << QStringList{};
  }
  void enrolment() {
    QFETCH(bool, withPackages);
    QFETCH(bool, chooseFree);
    QFETCH(bool, fails);
    QFETCH(QStringList, snacks);
    SubjectPage* page = open(test::courseDetail(), withPackages);
    // Tells the fake sheet how to answer, so it is set before onEnroll opens it.
    packages_->chooseFree = chooseFree;
    if (fails) repo_->enrollAnswer = failure("Enrolment is closed.");
    page->onEnroll();
    test::drainEvents();
    if (withPackages) {
      QCOMPARE(packages_->openings.size(), 1);
      // The packages get the loaded course's own id, ds-101, while the enrol call below goes to
      // the repository under the route's id, ds 101.
      QCOMPARE(packages_->openings.first().courseId, QString("ds-101"));
      QVERIFY(packages_->openings.first().freeOffered);
    }
    // Says whether a request was sent, not whether it succeeded: the refused row still expects the
    // call. Closing the packages without a choice sends nothing and shows no snack.
    const bool enrolled = !withPackages || chooseFree;
    QCOMPARE(repo_->calls.contains("enroll:ds 101"), enrolled);
    QCOMPARE(pages_->snacks, snacks);
  }

  void enrolmentEndingAfterThePageWentShowsNothing() {
    SubjectPage* page = open(test::courseDetail());
    // Held only after open has finished loading, so it is the enrolment that waits. The page is
    // destroyed during that wait, and the release then resumes the call with no page to report to.
    repo_->held = true;
    page->onEnroll();
    page_.reset();
    repo_->release();
    QVERIFY(pages_->snacks.isEmpty());
    // Proves the request did go out; without this, an enrolment that never started would also
    // leave no snack.
    QCOMPARE(repo_->calls.last(), QString("enroll:ds 101"));
  }

  void addToCart_data() {
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QString>("snack");
    QTest::newRow("added") << false << "Added to cart";
    QTest::newRow("refused") << true << "This course is already yours.";
  }
  void addToCart() {
    QFETCH(bool, fails);
    QFETCH(QString, snack);
    SubjectPage* page = open(test::courseDetail());
    if (fails) cart_->answer = failure("This course is already yours.");
    // Opens a sheet first, so that NoSheet below shows the add closed it, both when the cart
    // accepts and when it refuses.
    page->cubit()->openPlan();
    page->onAddToCart();
    test::drainEvents();
    // The cart records the attempt even when it answers with a refusal, and gets the course's own
    // id instead of the route's.
    QCOMPARE(cart_->added, QStringList({"ds-101"}));
    QCOMPARE(page->sheet(), SubjectPage::NoSheet);
    QCOMPARE(pages_->snacks, QStringList({snack}));
  }

  // Pay adds the course and opens the payment flow only when the cart then holds it; the sheet
  // stays open beneath the flow and shows again when the student comes back.
  void pay_data() {
    // What the cart holds after the attempt decides, not the answer to the add: a refusal still
    // leads to payment when the course was there before.
    QTest::addColumn<bool>("fails");
    QTest::addColumn<bool>("alreadyInCart");
    QTest::addColumn<bool>("paid");
    QTest::newRow("added") << false << false << true;
    QTest::newRow("refused, not in the cart") << true << false << false;
    QTest::newRow("refused, already in the cart") << true << true << true;
  }
  void pay() {
    QFETCH(bool, fails);
    QFETCH(bool, alreadyInCart);
    QFETCH(bool, paid);
    SubjectPage* page = open(test::courseDetail());
    if (fails) cart_->answer = failure("The cart is busy.");
    if (alreadyInCart) cart_->held.insert("ds-101");
    // Keeps the pushed payment route open until popPushed, so the page can be checked while it
    // lies beneath the flow.
    pages_->holdPushes = true;
    page->onBuyNow();
    test::drainEvents();
    QCOMPARE(pages_->openSheet(), QString("ReviewSheet.qml"));

    page->onPay();
    test::drainEvents();
    // The state names the purchase review in every row, even while the payment flow covers the
    // page and the host shows no sheet.
    QCOMPARE(page->sheet(), SubjectPage::PurchaseReview);
    if (!paid) {
      QVERIFY(pages_->pushed.isEmpty());
      QCOMPARE(pages_->snacks, QStringList({"The cart is busy."}));
      QCOMPARE(pages_->openSheet(), QString("ReviewSheet.qml"));
      return;
    }
    QCOMPARE(pages_->pushed, QStringList({"/cart/payment"}));
    // When the course was already in the cart, the refusal is not shown, since the student goes on
    // to pay.
    QVERIFY(pages_->snacks.isEmpty());
    QCOMPARE(pages_->openSheet(), QString());
    pages_->popPushed();
    // The sheet returns from the unchanged state, with no second onBuyNow.
    QCOMPARE(pages_->openSheet(), QString("ReviewSheet.qml"));
    QCOMPARE(page->sheet(), SubjectPage::PurchaseReview);
  }

  void sheetsFollowTheStateAndTheStudentClosesThem() {
    // Keeps the course loading, so a sheet can be named in the state before there is anything to
    // draw it over.
    repo_->held = true;
    SubjectPage* page = open(test::courseDetail());
    // Nothing is drawn while the course loads, whatever the state names.
    page->cubit()->openPlan();
    test::drainEvents();
    QCOMPARE(pages_->openSheet(), QString());
    // The plan chosen during loading was kept in the state, and appears as soon as the course
    // arrives.
    repo_->release();
    QCOMPARE(pages_->openSheet(), QString("PlanSheet.qml"));

    // Buy now puts the purchase review in the plan's place.
    page->onBuyNow();
    test::drainEvents();
    QCOMPARE(pages_->openSheet(), QString("ReviewSheet.qml"));
    QCOMPARE(page->sheet(), SubjectPage::PurchaseReview);

    // The barrier or Escape closes the host's sheet: the state follows.
    pages_->host.close();
    test::drainEvents();
    QCOMPARE(page->sheet(), SubjectPage::NoSheet);

    // Back closes an open sheet and keeps the page; a second back leaves.
    page->onWriteReview();
    test::drainEvents();
    QCOMPARE(pages_->openSheet(), QString("WriteReviewSheet.qml"));
    page->onBack();
    test::drainEvents();
    QCOMPARE(pages_->openSheet(), QString());
    // The first back was spent on the sheet, so the page has not been popped yet.
    QVERIFY(pages_->popped.isEmpty());
    page->onBack();
    QCOMPARE(pages_->popped.size(), 1);
  }

  void reviewPost_data() {
    QTest::addColumn<bool>("fails");
    QTest::newRow("posted") << false;
    QTest::newRow("refused") << true;
  }
  void reviewPost() {
    QFETCH(bool, fails);
    SubjectPage* page = open(test::courseDetail());
    page->onWriteReview();
    test::drainEvents();
    WriteReviewForm* form = page->reviewForm();
    QVERIFY(form);
    // The sheet edits the very form the page owns, so what the test sets on it is what the student
    // would have typed.
    QCOMPARE(pages_->sheets.last().properties.value("form").value<QObject*>(), form);
    if (fails) repo_->reviewAnswer = failure("You can review a course once a day.");
    // Held before posting, so the form can be observed while its request is still waiting.
    repo_->held = true;
    form->setRating(4);
    form->setComment(QStringLiteral("  Good notes.  "));
    form->post();
    QVERIFY(form->posting());
    // Rating and comment are valid here, so it is the running post alone that makes the form not
    // ready.
    QVERIFY(!form->ready());
    form->post();  // ignored while posting
    repo_->release();

    // The comment is sent without its outer spaces, and a count of one shows that the second post
    // was dropped.
    QCOMPARE(repo_->calls.count("review:ds 101:4:Good notes."), 1);
    if (fails) {
      QCOMPARE(pages_->snacks, QStringList({"You can review a course once a day."}));
      QCOMPARE(pages_->openSheet(), QString("WriteReviewSheet.qml"));
      QVERIFY(!form->posting());
      // After a refusal the form keeps the text exactly as typed, outer spaces included, and is
      // ready again, so the student can retry without writing it anew.
      QCOMPARE(form->comment(), QString("  Good notes.  "));
      QCOMPARE(form->rating(), 4);
      QVERIFY(form->ready());
    } else {
      QVERIFY(pages_->snacks.isEmpty());
      QCOMPARE(page->sheet(), SubjectPage::NoSheet);
      QCOMPARE(pages_->openSheet(), QString());
    }
  }

  void reviewFormIsReadyOnlyWithStarsAndWords_data() {
    QTest::addColumn<int>("rating");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<bool>("ready");
    // Spaces and line breaks alone do not count as words.
    QTest::newRow("stars, spaces only") << 3 << "   \n " << false;
    QTest::newRow("words, no stars") << 0 << "Useful" << false;
    QTest::newRow("both") << 1 << "Useful" << true;
    // Stars above five must not make the form ready, even with a valid comment.
    QTest::newRow("out of range stars") << 6 << "Useful" << false;
  }
  void reviewFormIsReadyOnlyWithStarsAndWords() {
    QFETCH(int, rating);
    QFETCH(QString, comment);
    QFETCH(bool, ready);
    int posts = 0;
    // The callback only counts. It ends without waiting on anything, so the count is already right
    // when post returns and no events need draining.
    WriteReviewForm form([&](int, QString) -> QCoro::Task<std::optional<QString>> {
      ++posts;
      co_return std::nullopt;
    });
    form.setRating(rating);
    form.setComment(comment);
    QCOMPARE(form.ready(), ready);
    // Posting a form that is not ready must never reach the callback, whatever the button that
    // calls it shows.
    form.post();
    QCOMPARE(posts, ready ? 1 : 0);
  }

  void report_data() {
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QStringList>("snacks");
    QTest::newRow("reported") << "misleading" << false
                              << QStringList{"Thanks. The review is hidden for you and our team will look at it."};
    QTest::newRow("refused") << "spam" << true << QStringList{"Could not report."};
    QTest::newRow("dismissed") << "" << false << QStringList{};
    // A key that is not among the reasons sends nothing, just like closing the sheet.
    QTest::newRow("unknown key, then dismissed") << "nonsense" << false << QStringList{};
  }
  void report() {
    QFETCH(QString, reason);
    QFETCH(bool, fails);
    QFETCH(QStringList, snacks);
    SubjectPage* page = open(test::courseDetail());
    if (fails) repo_->reportAnswer = failure("Could not report.");
    page->onReport(1);  // the student's own review has no report
    test::drainEvents();
    QCOMPARE(pages_->openSheet(), QString());
    page->onReport(0);
    test::drainEvents();
    QCOMPARE(pages_->openSheet(), QString("ReportReasonSheet.qml"));
    QCOMPARE(page->reportReasons().size(), 5);
    if (!reason.isEmpty()) page->onReasonChosen(reason);
    // A chosen reason may already have closed the sheet, so the test closes it only if it is still
    // open; this is the student's dismissal in the last two rows.
    if (pages_->host.isOpen()) pages_->host.close();
    test::drainEvents();

    const bool sent = !reason.isEmpty() && reason != QLatin1String("nonsense");
    QCOMPARE(repo_->calls.filter("report:").size(), sent ? 1 : 0);
    if (sent) {
      // mid(1) skips the first load made by open. The course is fetched again after the report,
      // and the refused row expects that fetch too.
      QCOMPARE(repo_->calls.mid(1), QStringList({"report:ds 101:r1:" + reason, "subject:ds 101"}));
    }
    QCOMPARE(pages_->snacks, snacks);
  }

  void blockAsksFirst() {
    SubjectPage* page = open(test::courseDetail());
    page->onAskBlock(1);  // the student's own review
    QVERIFY(!page->blockAsked());
    page->onAskBlock(0);
    QVERIFY(page->blockAsked());
    page->onDismissBlock();
    QVERIFY(!page->blockAsked());
    // With the question dismissed, a confirmation must do nothing: onBlock acts only while a block
    // is being asked about.
    page->onBlock();
    test::drainEvents();
    QVERIFY(repo_->calls.filter("block:").isEmpty());

    page->onAskBlock(0);
    page->onBlock();
    test::drainEvents();
    // Confirming also closes the question. The block goes out under the route's course id and the
    // review's id, r1, and the course is then loaded again without a snack.
    QVERIFY(!page->blockAsked());
    QCOMPARE(repo_->calls.mid(1), QStringList({"block:ds 101:r1", "subject:ds 101"}));
    QVERIFY(pages_->snacks.isEmpty());
  }

  void purchaseFiguresAreTheCartsOnly() {
    SubjectPage* page = open(test::courseDetail());
    // The cart knows no savings yet, so the total equals the price of 499. The price carries the
    // rupee sign and the total is the bare number.
    QVariantMap p = page->purchase();
    QCOMPARE(p.value("hasSavings").toBool(), false);
    QCOMPARE(p.value("price").toString(), QString("₹499"));
    QCOMPARE(p.value("total").toString(), QString("499"));

    // The cart's discount is taken from the price as given: 499 less 24 leaves 475. The figures
    // are read on each purchase call, so the open page needs no reload.
    cart_->knownSavings = CourseCart::Savings{.availableMudras = 240, .mudrasApplied = 240, .discount = 24};
    p = page->purchase();
    QCOMPARE(p.value("hasSavings").toBool(), true);
    QCOMPARE(p.value("availableMudras").toString(), QString("240"));
    QCOMPARE(p.value("discount").toString(), QString("-₹24"));
    QCOMPARE(p.value("total").toString(), QString("475"));

    // A discount larger than the price leaves nothing to pay, never a negative total.
    cart_->knownSavings = CourseCart::Savings{.availableMudras = 9000, .mudrasApplied = 6000, .discount = 600};
    // 499 less 600 would be -101, so the total stops at 0.
    QCOMPARE(page->purchase().value("total").toString(), QString("0"));
  }
};

QTEST_GUILESS_MAIN(TestSubjectPage)

}  // namespace tst_subject_page

#include "tst_subject_page.moc"
