// The login page over a real login state holder and a fake repository: what each state shows,
// which taps reach the state holder, and where a finished sign-in goes.
#include "app/core/strings/app_strings.h"
#include "app/features/auth/presentation/login_page.h"
#include "app/features/auth/presentation/scallop_badge.h"
#include "tests/fakes/fake_auth_repository.h"
#include "tests/fakes/fake_page_context.h"

#include <QSignalSpy>
#include <QtTest>

using namespace velmora;

// Calls the login page's handlers directly and reads back what the page would show. The page runs
// on a real cubit over the fake repository, so a tap travels through page, cubit and use case
// before the fake records it. State that changes within the call is checked at once; what follows
// a reply is checked after settle(). Moves to other pages end up in pages_.gone.
class TestLoginPage : public QObject {
  Q_OBJECT

  std::shared_ptr<test::FakeAuthRepository> repo_;
  test::FakePageContext pages_;
  std::unique_ptr<LoginPage> page_;

  // The second round handles events that were queued while the first one ran.
  void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }

 private slots:
  // Labels are compared as English text later, so the language is fixed first.
  void initTestCase() { AppStrings::use(QStringLiteral("en")); }

  void init() {
    repo_ = std::make_shared<test::FakeAuthRepository>();
    auto cubit = std::make_shared<LoginCubit>(
        LoginCubit::UseCases{std::make_shared<SignInWithGoogle>(repo_), std::make_shared<SignInWithApple>(repo_),
                             std::make_shared<SignInWithEmail>(repo_), std::make_shared<RevokeDevice>(repo_),
                             std::make_shared<GetRevokeStatus>(repo_), std::make_shared<SubmitRevokeRequest>(repo_)});
    pages_ = {};
    page_ = std::make_unique<LoginPage>(pages_, cubit);
  }

  void cleanup() {
    // Some tests end with a call still held. It is let through while the page still exists, and
    // only then is the page destroyed.
    repo_->release();
    page_.reset();
  }

  void emailNeedsBothFields_data() {
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("calls");
    // The e-mail counts as missing when it holds only spaces, but the password only when it has no
    // characters at all: two spaces are sent as they are.
    QTest::newRow("blank e-mail") << "   "
                                  << "pw" << QStringList{};
    QTest::newRow("empty password") << "a@b.c"
                                    << "" << QStringList{};
    QTest::newRow("password of spaces is sent, e-mail as typed") << " a@b.c "
                                                                 << "  " << QStringList{"email:[ a@b.c ]:[  ]"};
  }
  void emailNeedsBothFields() {
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(QStringList, calls);
    page_->onEmail(email, password);
    settle();
    QCOMPARE(repo_->calls, calls);
  }

  void busyGoogleSignInLocksThePanel() {
    repo_->held = true;
    page_->onGoogle();
    QCOMPARE(page_->state(), LoginPage::Loading);
    QVERIFY(page_->busy());
    QCOMPARE(page_->runningMethod(), LoginPage::Google);
    // Nothing else starts meanwhile, and the mode stays.
    page_->onRegister();
    page_->onEmail("a@b.c", "pw");
    page_->setEmailMode(true);
    QVERIFY(!page_->emailMode());
    // The whole list is compared, so this also proves that the e-mail attempt did not reach the
    // repository.
    QCOMPARE(repo_->calls, QStringList{"google"});
  }

  void successGoesOn_data() {
    // Carried as int, which Qt's test tables know without a metatype declaration, and cast back in
    // the test.
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("to");
    QTest::newRow("signed in") << int(SignInOutcome::signedIn) << "/home";
    QTest::newRow("needs sign-up") << int(SignInOutcome::needsSignUp) << "/signup";
  }
  void successGoesOn() {
    QFETCH(int, outcome);
    QFETCH(QString, to);
    repo_->signInAnswer = Ok{SignInOutcome(outcome)};
    page_->onGoogle();
    settle();
    QCOMPARE(pages_.gone, QStringList{to});
  }

  void failureShowsTheBandUntilTheNextTry() {
    repo_->signInAnswer = Err{ServerFailure("Wrong password.")};
    page_->setEmailMode(true);
    page_->onEmail("a@b.c", "pw");
    settle();
    QCOMPARE(page_->errorMessage(), "Wrong password.");
    QVERIFY(page_->emailMode());
    // The second try is held so that the cleared message is seen before a new answer could replace
    // it.
    repo_->held = true;
    page_->onEmail("a@b.c", "pw2");
    QCOMPARE(page_->errorMessage(), "");
    QCOMPARE(page_->runningMethod(), LoginPage::Email);
    QVERIFY(pages_.gone.isEmpty());
  }

  void revokeSheetCountsTheNextRevoke_data() {
    QTest::addColumn<int>("used");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("label");
    // The label names the revoke about to be made, used + 1 of max: 0 of 2 gives 1/2 and 1 of 2
    // gives 2/2.
    QTest::newRow("none used") << 0 << 2 << "Revoke device (1/2)";
    QTest::newRow("one used") << 1 << 2 << "Revoke device (2/2)";
  }
  void revokeSheetCountsTheNextRevoke() {
    QFETCH(int, used);
    QFETCH(int, max);
    QFETCH(QString, label);
    repo_->signInAnswer = Ok{SignInOutcome::deviceExists};
    repo_->statusAnswer = Ok{DeviceRevokeStatus{used, max}};
    page_->onGoogle();
    settle();
    QCOMPARE(page_->sheet(), LoginPage::RevokeSheet);
    QCOMPARE(page_->revokeLabel(), label);
    repo_->held = true;
    page_->onRevoke();
    QCOMPARE(page_->sheet(), LoginPage::NoSheet);
    QVERIFY(page_->busy());
    QCOMPARE(page_->runningMethod(), LoginPage::NoMethod);  // a revoke shows no spinner anywhere
  }

  void revokeRequestFlow() {
    repo_->signInAnswer = Ok{SignInOutcome::deviceExhausted};
    page_->onGoogle();
    settle();
    QCOMPARE(page_->sheet(), LoginPage::RequestRevokeSheet);
    page_->onOpenRevokeForm();
    QCOMPARE(page_->sheet(), LoginPage::RevokeFormSheet);

    // Spaces only: nothing is sent.
    page_->setReason("   ");
    QVERIFY(!page_->canSubmitReason());
    // The handler refuses blank text itself, so the rule does not depend on the button being
    // disabled.
    page_->onSubmitReason();
    settle();
    QVERIFY(!repo_->calls.contains("request:[   ]"));

    // A failed request stays on the form with its reason and message, and can be sent again.
    repo_->requestAnswer = Err{ServerFailure("Try later.")};
    page_->setReason("  new laptop  ");
    page_->onSubmitReason();
    settle();
    QCOMPARE(page_->sheet(), LoginPage::RevokeFormSheet);
    QCOMPARE(page_->revokeFormError(), "Try later.");
    repo_->requestAnswer = Ok{true};
    // Sent again without setReason(): the page still holds the text, and the count of two below
    // shows that both requests carried it untrimmed.
    page_->onSubmitReason();
    settle();
    QCOMPARE(repo_->calls.count("request:[  new laptop  ]"), 2);
    QCOMPARE(page_->sheet(), LoginPage::InReviewSheet);

    // "Aye, captain" returns to the login screen; the reason is kept for the next form.
    page_->onDismiss();
    QCOMPARE(page_->state(), LoginPage::Idle);
    QCOMPARE(page_->reason(), "  new laptop  ");
  }

  void scallopOutline() {
    const QPainterPath path = ScallopBadge::outline(100, 100);
    QCOMPARE(path.elementCount(), 361);  // one point per whole degree; the last meets the first
    // Lobes reach the full radius; the dips between them sit 9 % inside it.
    QCOMPARE(QPointF(path.elementAt(0)), QPointF(100, 50));
    const QRectF box = path.boundingRect();
    QVERIFY(box.left() >= 0 && box.right() <= 100.0001 && box.top() >= 0 && box.bottom() <= 100.0001);
    // At angle 0 a lobe reaches radius 50, so a point 45 from the centre is inside.
    QVERIFY(path.contains(QPointF(50 + 45, 50)));
    // Half a lobe further on, at pi/14 (about 12.9 degrees), the dip lies 9 % inside 50, at 45.5,
    // so a point 46 from the centre is outside.
    QVERIFY(!path.contains(QPointF(50 + 46 * std::cos(M_PI / 14), 50 + 46 * std::sin(M_PI / 14))));
  }
};

QTEST_GUILESS_MAIN(TestLoginPage)
#include "tst_login_page.moc"
