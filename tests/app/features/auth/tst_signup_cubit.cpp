// The sign-up state holder over a fake repository: when the form may be sent, what is sent, and
// how a registration ends.
#include "app/features/auth/presentation/cubit/signup_cubit.h"
#include "tests/fakes/fake_auth_repository.h"

#include <QtTest>

using namespace velmora;

// Types into a SignUpCubit through its change methods, submits, and checks both the state and the
// exact call the fake repository recorded. A registration passes through submitting and ends
// either as done or with an error. load() adds the signed-in identity, which decides whether the
// typed name counts. The fake answers at once unless held is set, so a step can be checked on the
// very next line.
class TestSignUpCubit : public QObject {
  Q_OBJECT

  std::shared_ptr<test::FakeAuthRepository> repo_;
  std::unique_ptr<SignUpCubit> cubit_;

  // Expects held to be off, so that the identity is already in the state on return.
  void withIdentity(bool viaApple, const QString& name) {
    repo_->identityAnswer = Ok{SignedInIdentity{viaApple, name}};
    auto load = cubit_->load();
  }

 private slots:
  void init() {
    repo_ = std::make_shared<test::FakeAuthRepository>();
    cubit_ = std::make_unique<SignUpCubit>(std::make_shared<RegisterStudent>(repo_),
                                           std::make_shared<GetSignedInIdentity>(repo_));
  }

  void canSubmit_data() {
    QTest::addColumn<bool>("viaApple");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("rollNo");
    QTest::addColumn<bool>("can");
    QTest::newRow("name and roll") << false << "Asha"
                                   << "21CS042" << true;
    QTest::newRow("blank name") << false << "   "
                                << "21CS042" << false;
    // Apple passes with no name from either side: nothing is typed, and the test loads the
    // identity with an empty name.
    QTest::newRow("apple needs no name") << true << ""
                                         << "21CS042" << true;
    QTest::newRow("blank roll") << false << "Asha"
                                << "  " << false;
  }
  void canSubmit() {
    QFETCH(bool, viaApple);
    QFETCH(QString, name);
    QFETCH(QString, rollNo);
    QFETCH(bool, can);
    withIdentity(viaApple, "");
    cubit_->nameChanged(name);
    cubit_->rollChanged(rollNo);
    QCOMPARE(cubit_->state().canSubmit(), can);
    // Submitted even when canSubmit() is false, to show that submit() applies the rule itself.
    auto submit = cubit_->submit();
    QCOMPARE(repo_->calls.filter("register").size(), can ? 1 : 0);  // nothing sent when it cannot
  }

  void whatIsSent_data() {
    QTest::addColumn<bool>("viaApple");
    QTest::addColumn<QString>("appleName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("invitedBy");
    QTest::addColumn<QString>("call");
    // The recorded call lists friend, name and roll number in that order, each without its outer
    // spaces.
    QTest::newRow("trimmed fields") << false << ""
                                    << " Asha R "
                                    << " ravi_k "
                                    << "register:[ravi_k]:[Asha R]:[21CS042]";
    QTest::newRow("blank friend sends none") << false << ""
                                             << "Asha"
                                             << "   "
                                             << "register:[]:[Asha]:[21CS042]";
    // With Apple the identity's name is sent, trimmed, and the typed one is ignored; the next row
    // falls back to a fixed name when the identity has none.
    QTest::newRow("apple with a name") << true << " Ann Lee "
                                       << "typed"
                                       << ""
                                       << "register:[]:[Ann Lee]:[21CS042]";
    QTest::newRow("apple without a name") << true << ""
                                          << "typed"
                                          << ""
                                          << "register:[]:[Velmora Student]:[21CS042]";
  }
  void whatIsSent() {
    QFETCH(bool, viaApple);
    QFETCH(QString, appleName);
    QFETCH(QString, name);
    QFETCH(QString, invitedBy);
    QFETCH(QString, call);
    withIdentity(viaApple, appleName);
    cubit_->nameChanged(name);
    // The spaces here make every row check the roll number's trimming too.
    cubit_->rollChanged("  21CS042 ");
    cubit_->invitedByChanged(invitedBy);
    auto submit = cubit_->submit();
    QCOMPARE(repo_->calls.last(), call);
    QVERIFY(cubit_->state().done);
  }

  void aRegistrationRunsThenEndsDoneOrWithItsError() {
    cubit_->nameChanged("Asha");
    cubit_->rollChanged("21CS042");
    repo_->held = true;
    repo_->registerAnswer = Result<AuthUser>(Err{ServerFailure("That roll number is taken.")});
    auto submit = cubit_->submit();
    QVERIFY(cubit_->state().submitting);
    QVERIFY(!cubit_->state().canSubmit());
    auto twice = cubit_->submit();  // ignored while one runs
    repo_->release();
    // One call for two submits: the second was dropped, not queued until the first ended.
    QCOMPARE(repo_->calls.count("register:[]:[Asha]:[21CS042]"), 1);
    QVERIFY(!cubit_->state().submitting);
    QVERIFY(!cubit_->state().done);
    QCOMPARE(cubit_->state().error, std::optional<QString>("That roll number is taken."));

    cubit_->rollChanged("21CS043");  // typing clears the error
    QCOMPARE(cubit_->state().error, std::nullopt);
    repo_->registerAnswer = Ok{AuthUser{"Asha", "21CS043", "a@b.c"}};
    auto again = cubit_->submit();
    QVERIFY(cubit_->state().done);
  }

  void loadKeepsWhatWasTypedMeanwhile() {
    repo_->held = true;
    repo_->identityAnswer = Ok{SignedInIdentity{true, "Ann"}};
    auto load = cubit_->load();
    cubit_->rollChanged("21");
    repo_->release();
    // The whole state is compared: load() added the Apple fields and left the typed roll number
    // alone. The extra parentheses keep the macro from splitting the initialiser at its commas.
    QCOMPARE(cubit_->state(), (SignUpState{.rollNo = "21", .viaApple = true, .appleName = "Ann"}));

    // Starts again with a fresh repository and cubit, since the cubit above still has the typed
    // roll number and the Apple identity.
    init();
    repo_->identityAnswer = Result<SignedInIdentity>(Err{ServerFailure("down")});
    auto failed = cubit_->load();
    // A failed load leaves the state just as it began.
    QCOMPARE(cubit_->state(), SignUpState{});
  }
};

QTEST_GUILESS_MAIN(TestSignUpCubit)
#include "tst_signup_cubit.moc"
