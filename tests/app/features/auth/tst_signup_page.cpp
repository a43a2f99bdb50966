// The sign-up page over a real sign-up state holder and a fake repository: the invite read once
// from the clipboard, where the page goes, a failed registration, and the roll number's mask.
#include "app/features/auth/presentation/masked_text.h"
#include "app/features/auth/presentation/signup_page.h"
#include "tests/fakes/fake_auth_repository.h"
#include "tests/fakes/fake_page_context.h"

#include <QtTest>

using namespace velmora;

// Builds a sign-up page on a real cubit and drives it through its edit, submit and link handlers,
// with a callback supplying the clipboard text. A test first prepares the clipboard and the
// repository's answers where it needs them, then calls open(), and lets queued work run with
// settle(). Edits take effect at once, while the invite arrives later.
class TestSignUpPage : public QObject {
  Q_OBJECT

  std::shared_ptr<test::FakeAuthRepository> repo_;
  test::FakePageContext pages_;
  std::unique_ptr<SignUpPage> page_;
  // Read by the page's callback at the moment it asks, not copied when the page is built.
  std::optional<QString> clipboard_;
  int clipboardReads_ = 0;

  void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  // Kept apart from init() so that a test can set its answers before the page exists.
  void open() {
    auto cubit = std::make_shared<SignUpCubit>(std::make_shared<RegisterStudent>(repo_),
                                               std::make_shared<GetSignedInIdentity>(repo_));
    page_ = std::make_unique<SignUpPage>(pages_, cubit, [this] {
      ++clipboardReads_;
      return clipboard_;
    });
    settle();
  }

 private slots:
  void init() {
    repo_ = std::make_shared<test::FakeAuthRepository>();
    pages_ = {};
    clipboard_.reset();
    clipboardReads_ = 0;
  }
  void cleanup() {
    repo_->release();
    page_.reset();
  }

  void inviteFillsAnEmptyFriendFieldOnce() {
    clipboard_ = "ravi";
    open();
    page_->readInviteOnce();
    // This second call finds the read already made, so the count stays at 1.
    page_->readInviteOnce();
    settle();
    QCOMPARE(clipboardReads_, 1);
    QCOMPARE(page_->friendFill(), "ravi");
    QCOMPARE(page_->cubit()->state().invitedBy, "ravi");
  }

  void inviteKeepsWhatWasTyped() {
    clipboard_ = "ravi";
    open();
    page_->readInviteOnce();
    // Comes after the read was asked for but before settle() lets its answer in; the late invite
    // then finds text in the field and is dropped.
    page_->onFriendEdited("meena");  // typed before the clipboard answered
    settle();
    QCOMPARE(page_->friendFill(), "");
    QCOMPARE(page_->cubit()->state().invitedBy, "meena");
  }

  void registersAndGoesToOnboarding() {
    open();
    QVERIFY(!page_->canSubmit());
    page_->onNameEdited("  Asha ");
    page_->onRollEdited(" 21CS0042 ");
    QVERIFY(page_->canSubmit());
    repo_->held = true;
    page_->onSubmit();
    QVERIFY(page_->submitting());
    page_->onHaveAccount();  // ignored while registering
    QVERIFY(pages_.gone.isEmpty());
    repo_->release();
    settle();
    QVERIFY(repo_->calls.contains("register:[]:[Asha]:[21CS0042]"));
    QCOMPARE(pages_.gone, QStringList{"/onboarding"});
  }

  void failedRegistrationIsShownUntilTheNextEdit() {
    repo_->registerAnswer = Err{ServerFailure("Roll number taken.")};
    open();
    page_->onNameEdited("Asha");
    page_->onRollEdited("21CS0042");
    page_->onSubmit();
    settle();
    QCOMPARE(page_->error(), "Roll number taken.");
    QVERIFY(!page_->submitting());
    // A refused registration leaves the form ready to send; the fields need no retyping.
    QVERIFY(page_->canSubmit());
    page_->onRollEdited("21CS0043");
    QCOMPARE(page_->error(), "");
    QVERIFY(pages_.gone.isEmpty());
  }

  void linksLeaveOrOpenPages() {
    open();
    page_->onTerms();
    page_->onPrivacy();
    page_->onHaveAccount();
    QCOMPARE(pages_.pushed, (QStringList{"/profile/terms", "/profile/privacy"}));
    QCOMPARE(pages_.gone, QStringList{"/login"});
  }

  void mask_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("drawn");
    QTest::newRow("empty") << ""
                           << "";
    // All but the last two characters become stars and the length is kept: two characters give no
    // stars, three give 1 and eight give 6.
    QTest::newRow("two characters unmasked") << "21"
                                             << "21";
    QTest::newRow("three") << "21C"
                           << "*1C";
    QTest::newRow("eight") << "21CS0042"
                           << "******42";
  }
  void mask() {
    QFETCH(QString, typed);
    QFETCH(QString, drawn);
    QCOMPARE(MaskedTextController::masked(typed), drawn);
  }
};

QTEST_GUILESS_MAIN(TestSignUpPage)
#include "tst_signup_page.moc"
