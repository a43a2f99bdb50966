// The login state holder over a fake repository: every sign-in outcome, the device rule, the
// revoke and the revoke request, and the app's sign-in flag.
#include "app/features/auth/presentation/cubit/login_cubit.h"
#include "tests/fakes/fake_auth_repository.h"

#include <QtTest>

using namespace velmora;

// Runs a LoginCubit on real use cases over a scripted fake repository and compares the state it
// rests in after each step. A test sets the fake's answers, sets held when it wants to look
// between a call and its reply, and calls release() to let the reply through. init() builds
// repository, cubit and flag anew before each test. The declaration here lets LoginState serve as
// a column type in the data tables.
Q_DECLARE_METATYPE(velmora::LoginState)

namespace {
const QString kCancelled = "Sign-in was cancelled.";
const QString kNetwork =
    QString::fromUtf16(u"Can\u2019t reach Velmora right now. Check your connection and try again.");

// Rows must be streamed in exactly the column's type, so the bare outcome is wrapped in a Result;
// the LoginState(...) and Result<...>(...) wrappers in the tables serve the same purpose.
Result<SignInOutcome> outcome(SignInOutcome o) { return Ok{o}; }
Result<SignInOutcome> failure(const QString& m, FailureKind kind = FailureKind::other) {
  return Err{ServerFailure(m, kind)};
}
}  // namespace

class TestLoginCubit : public QObject {
  Q_OBJECT

  std::shared_ptr<test::FakeAuthRepository> repo_;
  std::shared_ptr<SignInFlag> flag_;
  std::unique_ptr<LoginCubit> cubit_;

  // Compares at once and waits for nothing, so the step before it must already have finished. A
  // failed QCOMPARE returns from this helper only; the calling test runs on, though it is recorded
  // as failed.
  void reach(const LoginState& want) { QCOMPARE(cubit_->state(), want); }

 private slots:
  void init() {
    repo_ = std::make_shared<test::FakeAuthRepository>();
    cubit_ = std::make_unique<LoginCubit>(
        LoginCubit::UseCases{std::make_shared<SignInWithGoogle>(repo_), std::make_shared<SignInWithApple>(repo_),
                             std::make_shared<SignInWithEmail>(repo_), std::make_shared<RevokeDevice>(repo_),
                             std::make_shared<GetRevokeStatus>(repo_), std::make_shared<SubmitRevokeRequest>(repo_)},
        flag_ = std::make_shared<SignInFlag>());
  }

  void googleOutcomes_data() {
    QTest::addColumn<Result<SignInOutcome>>("answer");
    QTest::addColumn<Result<DeviceRevokeStatus>>("status");
    QTest::addColumn<LoginState>("state");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("statusRead");
    const Result<DeviceRevokeStatus> oneOfTwo = Ok{DeviceRevokeStatus{1, 2}};
    QTest::newRow("signed in") << outcome(SignInOutcome::signedIn) << oneOfTwo << LoginState(LoginSucceeded{false})
                               << false << false;
    QTest::newRow("needs sign-up") << outcome(SignInOutcome::needsSignUp) << oneOfTwo
                                   << LoginState(LoginSucceeded{true}) << false << false;
    QTest::newRow("device exists, 1 of 2 used")
        << outcome(SignInOutcome::deviceExists) << oneOfTwo << LoginState(LoginDeviceExists{{1, 2}}) << true << true;
    // A revoke is offered only while used is below max. 1 of 2 above passes; 2 of 2, 3 of 2 and 0
    // of 0 count as exhausted, the last because 0 is not below 0.
    for (auto [used, max] : {std::pair{2, 2}, {3, 2}, {0, 0}})
      QTest::addRow("device exists, %d of %d used", used, max)
          << outcome(SignInOutcome::deviceExists) << Result<DeviceRevokeStatus>(Ok{DeviceRevokeStatus{used, max}})
          << LoginState(LoginDeviceExhausted{}) << false << true;
    // Without a readable count the cubit cannot tell whether a revoke is left, so it ends as
    // exhausted and not as a failure.
    QTest::newRow("device exists, status unreadable")
        << outcome(SignInOutcome::deviceExists) << Result<DeviceRevokeStatus>(Err{ServerFailure("down")})
        << LoginState(LoginDeviceExhausted{}) << false << true;
    // The repository's own verdict is final: the status would say 1 of 2, but it is not asked for.
    QTest::newRow("device exhausted") << outcome(SignInOutcome::deviceExhausted) << oneOfTwo
                                      << LoginState(LoginDeviceExhausted{}) << false << false;
    // The failure kind decides here, not the text: a cancelled sign-in returns quietly to idle,
    // while the next row's default kind carries its message into LoginFailed.
    QTest::newRow("cancelled") << failure(kCancelled, FailureKind::cancelled) << oneOfTwo << LoginState(LoginIdle{})
                               << false << false;
    QTest::newRow("other failure") << failure("Google sign-in failed (interrupted). Try again.") << oneOfTwo
                                   << LoginState(LoginFailed{"Google sign-in failed (interrupted). Try again."})
                                   << false << false;
  }
  void googleOutcomes() {
    QFETCH(Result<SignInOutcome>, answer);
    QFETCH(Result<DeviceRevokeStatus>, status);
    QFETCH(LoginState, state);
    QFETCH(bool, flag);
    QFETCH(bool, statusRead);
    repo_->signInAnswer = answer;
    repo_->statusAnswer = status;
    // Holding the reply keeps the cubit in its loading state; otherwise the fake answers within
    // signIn() and that state is gone before it can be checked.
    repo_->held = true;
    auto run = cubit_->signIn();
    reach(LoginLoading{SignInMethod::google});
    QVERIFY(flag_->raised());
    repo_->release();
    QVERIFY(run.isReady());
    reach(state);
    // The flag stays raised only in the row that offers a revoke, where the sign-in still has a
    // step to come.
    QCOMPARE(flag_->raised(), flag);
    QCOMPARE(repo_->calls.contains("status"), statusRead);
  }

  void emailSignInHandsTheFieldsOnAsTyped() {
    repo_->held = true;
    auto run = cubit_->signInWithEmail(" asha@example.com ", " pw ");
    reach(LoginLoading{SignInMethod::email});
    repo_->release();
    reach(LoginSucceeded{false});
    QCOMPARE(repo_->calls, QStringList{"email:[ asha@example.com ]:[ pw ]"});
  }

  void revokeFromTheRevokeSheet_data() {
    QTest::addColumn<Result<DeviceRevokeStatus>>("answer");
    QTest::addColumn<LoginState>("state");
    // 2 of 2 is a success here. The same figures after a sign-in mean exhausted, but that rule is
    // not applied to the count a revoke returns.
    QTest::newRow("revoked") << Result<DeviceRevokeStatus>(Ok{DeviceRevokeStatus{2, 2}})
                             << LoginState(LoginSucceeded{false});
    QTest::newRow("no connection") << Result<DeviceRevokeStatus>(Err{ServerFailure(kNetwork)})
                                   << LoginState(LoginFailed{kNetwork});
  }
  void revokeFromTheRevokeSheet() {
    QFETCH(Result<DeviceRevokeStatus>, answer);
    QFETCH(LoginState, state);
    repo_->signInAnswer = outcome(SignInOutcome::deviceExists);
    auto signIn = cubit_->signIn();
    reach(LoginDeviceExists{{1, 2}});

    repo_->revokeAnswer = answer;
    repo_->held = true;
    auto revoke = cubit_->revokeDevice();
    reach(LoginLoading{std::nullopt});  // no sign-in control shows as busy
    QVERIFY(flag_->raised());
    repo_->release();
    reach(state);
    QVERIFY(!flag_->raised());
  }

  void revokeRequest() {
    repo_->signInAnswer = outcome(SignInOutcome::deviceExhausted);
    auto signIn = cubit_->signIn();
    cubit_->openRevokeForm();
    reach(LoginRevokeForm{});
    QVERIFY(!flag_->raised());

    repo_->held = true;
    auto sent = cubit_->submitRevokeRequest("  lost it ");
    reach(LoginRevokeProcessing{});  // before the request completes
    repo_->release();
    reach(LoginRevokeProcessing{});
    QCOMPARE(repo_->calls.last(), QString("request:[  lost it ]"));

    cubit_->dismiss();
    reach(LoginIdle{});
    QVERIFY(!flag_->raised());
  }

  void aFailedRevokeRequestGoesBackToTheFormWithItsMessage() {
    repo_->requestAnswer = Result<bool>(Err{ServerFailure("Try later.")});
    cubit_->openRevokeForm();
    auto sent = cubit_->submitRevokeRequest("lost it");
    reach(LoginRevokeForm{"Try later."});
    repo_->requestAnswer = Result<bool>(Ok{true});
    auto again = cubit_->submitRevokeRequest("lost it");
    reach(LoginRevokeProcessing{});
  }

  void aPageClosedMidSignInEmitsNothingAndLowersTheFlag() {
    repo_->held = true;
    auto run = cubit_->signIn();
    // Closing before the release means the reply meets a closed cubit, so the state stays at the
    // last one emitted, loading.
    cubit_->close();
    repo_->release();
    reach(LoginLoading{SignInMethod::google});
    QVERIFY(!flag_->raised());

    // Also when the page dropped the state holder altogether.
    init();
    repo_->held = true;
    auto dropped = cubit_->signIn();
    // The reply is still held when the cubit goes, so the release must finish the pending call
    // without the destroyed object. The test's own share of the flag keeps it readable afterwards.
    cubit_.reset();
    repo_->release();
    QVERIFY(dropped.isReady());
    QVERIFY(!flag_->raised());
  }
};

QTEST_GUILESS_MAIN(TestLoginCubit)
#include "tst_login_cubit.moc"
