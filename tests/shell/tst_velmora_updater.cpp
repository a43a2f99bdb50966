// The updater bridge: how the driver answers an update engine and what it reports, and how the
// updater starts its engine.
#include "platform/method_channel.h"
#include "shell/velmora_update_driver.h"
#include "shell/velmora_updater.h"
#include "tests/fakes/test_support.h"

#include "tests/fakes/fake_clock.h"

#include <QtTest>

using namespace velmora;
using shell::UpdateChoice;
using shell::VelmoraUpdateDriver;

namespace tst_velmora_updater {

namespace {

// An engine that does nothing but count; its start can be made to fail.
struct FakeEngine : shell::UpdateEngine {
  bool startSucceeds = true;
  // The counters belong to the test, since the updater owns the engine and drops one that fails to
  // start. Both pointers must be set before the engine is used, because start and checkForUpdates
  // dereference them unchecked.
  int* starts = nullptr;
  int* checks = nullptr;
  bool start(QString* error) override {
    ++*starts;
    // The error text is written only on failure; the channel test expects this same string back as
    // the report's "message".
    if (!startSucceeds) *error = QStringLiteral("the engine is broken");
    return startSucceeds;
  }
  void checkForUpdates() override { ++*checks; }
};

QString show(const QString& state, std::optional<double> progress, std::optional<QString> message) {
  QString s = state;
  if (progress) s += QStringLiteral(" %1").arg(*progress);
  if (message) s += QStringLiteral(" \"%1\"").arg(*message);
  return s;
}

}  // namespace

class TestVelmoraUpdater : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { test::isolateUserFolders(); }

  // A whole run as an engine drives it: each report goes out before the reply or the
  // acknowledgement that follows it, and the driver's answers are the fixed ones.
  void aRunReportsEachStageInOrder() {
    VelmoraUpdateDriver driver;
    QStringList events;
    driver.report = [&](const QString& s, std::optional<double> p, std::optional<QString> m) {
      events << show(s, p, std::move(m));
    };
    // The fixed answer is false for both flags, and arg prints a bool as a number, hence
    // "permission 0 0".
    driver.showUpdatePermissionRequest([&](bool automatic, bool profile) {
      events << QStringLiteral("permission %1 %2").arg(automatic).arg(profile);
    });
    // The cancel callback would add "cancelled". The expected list has no such entry, which proves
    // the driver does not call it during the run.
    driver.showUserInitiatedUpdateCheck([&] { events << "cancelled"; });
    driver.showUpdateFound(
        {}, [&](UpdateChoice c) { events << (c == UpdateChoice::Install ? "found: install" : "found: other"); });
    driver.showUpdateReleaseNotes();
    driver.showUpdateReleaseNotesFailedToDownload();
    driver.showDownloadInitiated([&] { events << "cancelled"; });
    // Announcing the length sends no report by itself. The next two chunks are increments: 50 of
    // 200 gives 0.25, then 50 + 150 of 200 gives 1.
    driver.showDownloadDidReceiveExpectedContentLength(200);
    driver.showDownloadDidReceiveData(50);
    driver.showDownloadDidReceiveData(150);
    driver.showDownloadDidStartExtractingUpdate();
    driver.showExtractionReceivedProgress(0.3);
    driver.showExtractionReceivedProgress(1.5);  // passed on as it comes, not capped
    // Here "installing" is reported before the Install reply, so showInstallingUpdate below
    // produces that state a second time.
    driver.showReadyToInstallAndRelaunch(
        [&](UpdateChoice c) { events << (c == UpdateChoice::Install ? "ready: install" : "ready: other"); });
    driver.showInstallingUpdate(false, [&] { events << "retried"; });
    driver.showUpdateInstalledAndRelaunched(true, [&] { events << "ack"; });
    driver.showUpdateInFocus();
    driver.dismissUpdateInstallation();
    // The text "nothing new" is not passed on: the expected entry is a bare "none", unlike the
    // error below, which carries its message.
    driver.showUpdateNotFound({"nothing new"}, [&] { events << "ack"; });
    driver.showUpdaterError({"disk full"}, [&] { events << "ack"; });

    const QStringList expected = {
        "permission 0 0",
        "checking",
        "found: install",
        "downloading",
        "downloading 0.25",
        "downloading 1",
        "extracting",
        "extracting 0.3",
        "extracting 1.5",
        "installing",
        "ready: install",
        "installing",
        "ack",
        "none",
        "ack",
        "error \"disk full\"",
        "ack",
    };
    // Comparing the whole list checks the order and also that the calls with no entry, such as the
    // release notes and the focus request, report nothing.
    QCOMPARE(events, expected);
  }

  void downloadProgress_data() {
    QTest::addColumn<QList<qint64>>("script");  // -1 starts a download, -2 X announces X bytes, else data
    QTest::addColumn<QStringList>("reports");
    QTest::newRow("no length announced") << QList<qint64>{-1, 10, 20}
                                         << QStringList{"downloading", "downloading", "downloading"};
    // A length of 0 counts as unknown: the data report carries no fraction, so nothing is divided
    // by zero.
    QTest::newRow("announced as 0") << QList<qint64>{-1, -2, 0, 10} << QStringList{"downloading", "downloading"};
    // Chunks add up: 25, then 75, then 100 of 100.
    QTest::newRow("rising") << QList<qint64>{-1, -2, 100, 25, 50, 25}
                            << QStringList{"downloading", "downloading 0.25", "downloading 0.75", "downloading 1"};
    // Here 80 + 80 makes 160 of 100, which is reported as 1, and the last chunk keeps it there.
    // Extraction progress, by contrast, is not capped.
    QTest::newRow("more than announced") << QList<qint64>{-1, -2, 100, 80, 80, 5}
                                         << QStringList{"downloading", "downloading 0.8", "downloading 1",
                                                        "downloading 1"};
    // The second start forgets both the announced length and the 90 bytes received, so the 10 that
    // follows is reported without a fraction.
    QTest::newRow("a new start resets") << QList<qint64>{-1, -2, 100, 90, -1, 10}
                                        << QStringList{"downloading", "downloading 0.9", "downloading", "downloading"};
  }

  void downloadProgress() {
    QFETCH(QList<qint64>, script);
    QFETCH(QStringList, reports);
    VelmoraUpdateDriver driver;
    QStringList seen;
    driver.report = [&](const QString& s, std::optional<double> p, std::optional<QString> m) {
      seen << show(s, p, std::move(m));
    };
    // An index loop, because -2 also consumes the entry after it: in {-1, -2, 100, 25} the 100 is
    // the length and never reaches the data branch.
    for (qsizetype i = 0; i < script.size(); ++i) {
      if (script[i] == -1)
        driver.showDownloadInitiated([] {});
      else if (script[i] == -2)
        driver.showDownloadDidReceiveExpectedContentLength(static_cast<quint64>(script[++i]));
      else
        driver.showDownloadDidReceiveData(static_cast<quint64>(script[i]));
    }
    QCOMPARE(seen, reports);
  }

  // Through the channel: a start that fails gives exactly one "error" with a message and no
  // progress; the next install starts a new engine; once one runs, installs only ask it to check.
  void theEngineStartsOnFirstUseAndAFailedStartIsRetried() {
    platform::MethodChannel channel("velmora/updater");
    QList<QVariantMap> states;
    channel.appEnd()->setMethodCallHandler([&](const platform::MethodCall& call, const platform::MethodReply& reply) {
      states << call.arguments.toMap();
      reply(platform::MethodResponse::success());
    });
    shell::VelmoraUpdater updater;
    updater.channel = channel.hostEnd();
    int made = 0, starts = 0, checks = 0;
    bool startSucceeds = false;
    updater.engineFactory = [&](shell::UpdateUserDriver* driver) -> std::unique_ptr<shell::UpdateEngine> {
      // QCOMPARE returns without a value when it fails, which a lambda returning a unique_ptr
      // cannot do, so it sits in a void lambda of its own. A mismatch is recorded while the
      // factory carries on.
      [&] { QCOMPARE(driver, updater.driver.get()); }();
      ++made;
      auto engine = std::make_unique<FakeEngine>();
      engine->startSucceeds = startSucceeds;
      engine->starts = &starts;
      engine->checks = &checks;
      return engine;
    };

    updater.install();
    QTRY_COMPARE(states.size(), 1);
    // Lets a second report arrive if one was queued, so that "exactly one" is really tested.
    test::drainEvents();
    QCOMPARE(states, (QList<QVariantMap>{{{"state", "error"}, {"message", "the engine is broken"}}}));
    // The failed engine is not kept, which is what makes the next install call the factory again.
    QVERIFY(!updater.updater);
    QCOMPARE(checks, 0);

    startSucceeds = true;
    // The first of these installs makes and starts engine number two and asks it to check; the
    // second only asks for a check. With the failed attempt that gives made 2, starts 2 and checks
    // 2.
    updater.install();
    updater.install();
    QCOMPARE(made, 2);
    QCOMPARE(starts, 2);
    QCOMPARE(checks, 2);
    QVERIFY(updater.updater);

    // Reports go through the latest install's binding.
    updater.driver->showUserInitiatedUpdateCheck([] {});
    QTRY_COMPARE(states.size(), 2);
    QCOMPARE(states.last(), (QVariantMap{{"state", "checking"}}));
  }

  void withoutAnEngineInstallReportsAnError() {
    platform::MethodChannel channel("velmora/updater");
    QList<QVariantMap> states;
    channel.appEnd()->setMethodCallHandler([&](const platform::MethodCall& call, const platform::MethodReply& reply) {
      states << call.arguments.toMap();
      reply(platform::MethodResponse::success());
    });
    // The engine factory is left unset here, so install has nothing to start and must say so
    // through the channel.
    shell::VelmoraUpdater updater;
    updater.channel = channel.hostEnd();
    updater.install();
    QTRY_COMPARE(states.size(), 1);
    QCOMPARE(states[0].value("state").toString(), QString("error"));
    QVERIFY(!states[0].value("message").toString().isEmpty());
  }

  void reportsOutliveNeitherTheUpdaterNorItsChannel() {
    // Held by pointer so that the channel can be destroyed while the updater is still alive.
    auto channel = std::make_unique<platform::MethodChannel>("velmora/updater");
    int received = 0;
    channel->appEnd()->setMethodCallHandler([&](const platform::MethodCall&, const platform::MethodReply& reply) {
      ++received;
      reply(platform::MethodResponse::success());
    });
    VelmoraUpdateDriver::Report kept;
    {
      shell::VelmoraUpdater updater;
      updater.channel = channel->hostEnd();
      updater.install();  // binds the report, then fails to start: one report
      // A copy of the callback, so it can be called after the updater that bound it has been
      // destroyed.
      kept = updater.driver->report;
      channel.reset();
      kept("checking", std::nullopt, std::nullopt);  // channel gone: dropped
    }
    kept("checking", std::nullopt, std::nullopt);  // updater gone: dropped
    // Anything still queued gets its chance to run before the count is checked. Zero also covers
    // the failed start's own report, which had not been delivered when the channel was destroyed.
    test::drainEvents();
    QCOMPARE(received, 0);
  }
};

QTEST_MAIN(TestVelmoraUpdater)

}  // namespace tst_velmora_updater

#include "tst_velmora_updater.moc"
