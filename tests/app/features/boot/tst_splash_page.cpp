// The splash page: where each start decision leads, the unreachable screen's retry, and the update
// gate's three looks (idle, running, fallen back to the download page).
#include "app/core/update/mac_updater.h"
#include "app/features/boot/presentation/boot_cubit.h"
#include "app/features/boot/presentation/splash_page.h"
#include "platform/method_channel.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_page_context.h"

#include <QtTest>

using namespace velmora;
using namespace std::chrono_literals;

namespace tst_splash_page {

namespace {
// Answers each decision with the next queued result at once.
class QueuedDecision : public ResolveStartDestination {
 public:
  // The base class gets no repository because call is overridden here and does not need one.
  QueuedDecision() : ResolveStartDestination(nullptr) {}
  QList<Result<BootDestination>> answers;
  int calls = 0;
  QCoro::Task<Result<BootDestination>> call(NoParams) override {
    ++calls;
    // The list must hold an answer for each decision a test triggers, since takeFirst requires a
    // non-empty list.
    co_return answers.takeFirst();
  }
};
}  // namespace

class TestSplashPage : public QObject {
  Q_OBJECT

  std::shared_ptr<QueuedDecision> decision_;
  std::shared_ptr<test::FakeClock> clock_;
  // The channel and updater are rebuilt by init and deleted by cleanup, so no handler or state
  // report carries over between tests.
  platform::MethodChannel* channel_ = nullptr;
  MacUpdater* updater_ = nullptr;
  test::FakePageContext pages_;
  int installs_ = 0;

  // The answers are queued before the page is built, because the page starts deciding without a
  // call from the test. The page is a child of the test object, so a test need not delete it.
  SplashPage* makePage(QList<Result<BootDestination>> answers) {
    decision_->answers = std::move(answers);
    auto cubit = std::make_shared<BootCubit>(decision_, clock_);
    auto* page = new SplashPage(
        pages_, cubit, [this] { return updater_->install(); },
        [] { return QUrl(QStringLiteral("https://downloads.example.test/velmora")); }, this);
    // The decision waits out the splash's minimum.
    clock_->advance(BootCubit::minimumSplash);
    return page;
  }
  // Plays the host side of the updater channel: it reports a state to the app end and drains
  // events so that the gate has reacted before the test goes on.
  void send(const QVariantMap& state) {
    channel_->hostEnd()->invokeMethod(QStringLiteral("state"), state);
    test::drainEvents();
  }

 private slots:
  void init() {
    decision_ = std::make_shared<QueuedDecision>();
    clock_ = std::make_shared<test::FakeClock>();
    channel_ = new platform::MethodChannel(QStringLiteral("velmora/updater"), this);
    // The handler accepts any call with success and counts it. Success here means just that the
    // call was taken; how the install goes is reported separately through send.
    channel_->hostEnd()->setMethodCallHandler([this](const platform::MethodCall&, platform::MethodReply reply) {
      ++installs_;
      reply(platform::MethodResponse::success());
    });
    updater_ = new MacUpdater(channel_->appEnd(), this);
    // QtTest runs all test functions on one object, so the recorded routes and links and the
    // install count are cleared by hand.
    pages_ = {};
    installs_ = 0;
  }
  // The updater is deleted before the channel because it was built on that channel's app end.
  void cleanup() {
    delete updater_;
    delete channel_;
  }

  // The enums are passed as int, which needs no metatype declaration. An empty route means the
  // page must stay where it is.
  void destinations_data() {
    QTest::addColumn<int>("destination");
    QTest::addColumn<QString>("went");
    QTest::addColumn<int>("look");
    QTest::newRow("login") << int(BootDestination::login) << "/login" << int(SplashPage::Splash);
    QTest::newRow("home") << int(BootDestination::home) << "/home" << int(SplashPage::Splash);
    QTest::newRow("onboarding") << int(BootDestination::onboarding) << "/onboarding" << int(SplashPage::Splash);
    QTest::newRow("update required stays") << int(BootDestination::updateRequired) << "" << int(SplashPage::Update);
    QTest::newRow("unreachable stays") << int(BootDestination::unreachable) << "" << int(SplashPage::Unreachable);
  }
  void destinations() {
    QFETCH(int, destination);
    QFETCH(QString, went);
    QFETCH(int, look);
    SplashPage* page = makePage({Ok{static_cast<BootDestination>(destination)}});
    QCOMPARE(pages_.gone, went.isEmpty() ? QStringList() : QStringList{went});
    QCOMPARE(int(page->look()), look);
    // The gate must be visible for the required update and hidden for the other looks.
    QCOMPARE(page->gate()->isShown(), look == SplashPage::Update);
  }

  // Two answers are queued: building the page uses up the failure and the retry takes the login.
  void retryShowsTheSplashAtOnceAndDecidesAgain() {
    SplashPage* page = makePage({Err{ServerFailure("down")}, Ok{BootDestination::login}});
    QCOMPARE(page->look(), SplashPage::Unreachable);
    page->onRetry();
    test::drainEvents();
    // A retry has no minimum: the decision is already made by now.
    QCOMPARE(decision_->calls, 2);
    QCOMPARE(pages_.gone, QStringList{"/login"});
  }

  // The final look equals the starting one, so the spy is what proves the way there: Unreachable
  // to Splash, then Splash to Unreachable, makes two changes.
  void retryLookIsTheSplashWhileDeciding() {
    SplashPage* page = makePage({Err{ServerFailure("down")}});
    QSignalSpy looks(page, &SplashPage::lookChanged);
    decision_->answers = {Err{ServerFailure("still down")}};
    page->onRetry();
    test::drainEvents();
    QCOMPARE(page->look(), SplashPage::Unreachable);
    // It passed through the splash art on the way.
    QCOMPARE(looks.count(), 2);
  }

  void updateFallsBackWhenNothingCanBeInstalled() {
    SplashPage* page = makePage({Ok{BootDestination::updateRequired}});
    UpdateGate* gate = page->gate();
    gate->update();
    // Read before events are drained, so the label must appear as soon as update is called, not
    // when the host replies.
    QCOMPARE(gate->progressLabel(), QStringLiteral("Checking…"));
    test::drainEvents();
    QCOMPARE(installs_, 1);
    // The state "none" means no install will follow: the busy label is cleared, a message appears
    // and the download link is opened.
    send({{"state", "none"}});
    QCOMPARE(gate->progressLabel(), QString());
    QCOMPARE(gate->message(), QStringLiteral("We couldn't update here. Opening the download page instead."));
    QCOMPARE(pages_.links, QList<QUrl>{QUrl("https://downloads.example.test/velmora")});

    // "Update app" works again and clears the message.
    gate->update();
    QCOMPARE(gate->message(), QString());
    QCOMPARE(gate->progressLabel(), QStringLiteral("Checking…"));
    test::drainEvents();
    // The count of 2 shows that the fallback released the gate; had it stayed busy, this second
    // update would have been ignored as in the next test.
    QCOMPARE(installs_, 2);
  }

  void progressShowsOnTheBusyButtonAndBlocksASecondInstall() {
    SplashPage* page = makePage({Ok{BootDestination::updateRequired}});
    UpdateGate* gate = page->gate();
    gate->update();
    test::drainEvents();
    send({{"state", "downloading"}, {"progress", 0.426}});
    // A progress of 0.426 is 42.6 percent and shows as 43, so the value is rounded, not cut off.
    QCOMPARE(gate->progressLabel(), QStringLiteral("Downloading 43%"));
    // Pressed again during the download, the gate must not call the host a second time, so the
    // count stays at 1.
    gate->update();
    test::drainEvents();
    QCOMPARE(installs_, 1);
    send({{"state", "installing"}});
    QCOMPARE(gate->progressLabel(), QStringLiteral("Installing…"));
    QCOMPARE(pages_.links.size(), 0);
  }

  // The gate is hidden while an install is running. The error that follows would normally bring
  // the message and the download page, so an unchanged label, an empty message and no link show
  // that it was not applied.
  void statesAfterTheGateWentAreNotApplied() {
    SplashPage* page = makePage({Ok{BootDestination::updateRequired}});
    UpdateGate* gate = page->gate();
    gate->update();
    test::drainEvents();
    gate->setShown(false);
    send({{"state", "error"}, {"message", "boom"}});
    QCOMPARE(gate->progressLabel(), QStringLiteral("Checking…"));
    QCOMPARE(gate->message(), QString());
    QCOMPARE(pages_.links.size(), 0);
    // The subscription ended: later reports reach nobody.
    send({{"state", "downloading"}, {"progress", 0.5}});
    QCOMPARE(gate->progressLabel(), QStringLiteral("Checking…"));

    // The page going mid-update is harmless too.
    gate->setShown(true);
    // The page is deleted with its gate shown again. The "none" report sent next opens the
    // download page when a gate is listening, so the empty link list shows that nothing reacted.
    delete page;
    send({{"state", "none"}});
    QCOMPARE(pages_.links.size(), 0);
  }
};

QTEST_GUILESS_MAIN(TestSplashPage)

}  // namespace tst_splash_page

#include "tst_splash_page.moc"
