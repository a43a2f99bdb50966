// The program's window, its platform services and the updater channel.
#include "platform/config/app_config.h"
#include "platform/method_channel.h"
#include "platform/platform_services.h"
#include "shell/main_window.h"
#include "shell/service_registration.h"
#include "shell/updater_channel.h"
#include "shell/velmora_updater.h"
#include "tests/fakes/test_support.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include "tests/fakes/fake_clock.h"

#include <QtTest>

using namespace velmora;
using platform::MethodResponse;

// These tests drive the shell's window, service registry and updater channel through their public
// calls and look at what comes back. In the channel tests one end invokes a method, and the QTRY_
// macros keep the event loop turning until replies or reports arrive. The updater from
// VelmoraUpdater::shared() is one object used by several tests, so each test sets its channel
// before relying on it. Qt Test runs the private slots in the order they are written, and the last
// one enters the application's own event loop.
class TestMainWindow : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this once before the other slots, so the folders are already redirected when the
  // first window or service is created.
  void initTestCase() { test::isolateUserFolders(); }

  void windowOpensCentredAtItsSizes() {
    shell::MainWindow window;
    window.setUp(platform::AppConfig::defaults());
    QCOMPARE(window.size(), QSize(1280, 800));
    QCOMPARE(window.minimumSize(), QSize(480, 600));
    const QRect area = window.screen()->availableGeometry();
    // The distance is |dx| + |dy|, so 2 allows a pixel on each axis: centres are whole numbers,
    // and halving an odd leftover has to round.
    QVERIFY((window.geometry().center() - area.center()).manhattanLength() <= 2);
  }

  void servicesAreRegisteredInTheirOrder() {
    platform::PlatformServices registry;
    shell::registerPlatformServices(registry, platform::AppConfig::defaults());
    const QStringList expected = {
        "audio_player",       "device_info",         "file_selector",  "firebase_auth", "firebase_core",
        "firebase_messaging", "local_notifications", "google_sign_in", "package_info",  "share",
        "preferences",        "url_launcher",        "video_player",   "webview",
    };
    // The comparison covers order as well as content, so a new service needs its key at the
    // matching place in the list above. The order is not alphabetical: "share" comes before
    // "preferences".
    QCOMPARE(registry.keys(), expected);
    for (const QString& key : expected) QVERIFY2(registry.find(key), qPrintable(key));
  }

  void aKeyRegisteredTwiceKeepsTheFirstService() {
    platform::PlatformServices registry;
    auto* first = new QObject;
    QVERIFY(registry.add("x", first));
    // The second add reports false and changes neither the stored object nor the key list, so
    // whoever registers first wins.
    QVERIFY(!registry.add("x", new QObject));
    QCOMPARE(registry.find("x"), first);
    QCOMPARE(registry.keys(), QStringList{"x"});
  }

  void installIsAnsweredAtOnceThenRuns() {
    platform::MethodChannel channel("velmora/updater");
    QStringList events;
    shell::installUpdaterHandler(channel.hostEnd(), [&] { events << "install"; });
    std::vector<MethodResponse> replies;
    auto onReply = [&](const MethodResponse& r) {
      replies.push_back(r);
      events << "reply";
    };
    // The arguments are there to show that the handler takes "install" with or without them.
    channel.appEnd()->invokeMethod("install", QVariantMap{{"ignored", 1}}, onReply);
    channel.appEnd()->invokeMethod("install", {}, onReply);
    // Two calls give two replies and two installs, four events in all.
    QTRY_COMPARE(events.size(), 4);
    // Only the first position is fixed. Reply, install, reply, install and reply, reply, install,
    // install both pass; an install before any reply does not.
    QCOMPARE(events.first(), QString("reply"));
    QCOMPARE(events.count("install"), 2);
    QCOMPARE(replies.size(), size_t(2));
    for (const auto& r : replies) {
      QCOMPARE(r.kind, MethodResponse::Kind::Success);
      QVERIFY(!r.value.isValid());
    }
  }

  // Each row becomes one run of the test below. The names are near misses of "install" in case or
  // spacing, plus "state", which belongs to the calls going the other way, from host to app.
  void otherMethodsAreNotImplemented_data() {
    QTest::addColumn<QString>("method");
    QTest::newRow("upper case") << "Install";
    QTest::newRow("trailing space") << "install ";
    QTest::newRow("leading space") << " install";
    QTest::newRow("empty") << "";
    QTest::newRow("state") << "state";
  }

  void otherMethodsAreNotImplemented() {
    QFETCH(QString, method);
    platform::MethodChannel channel("velmora/updater");
    int installs = 0;
    shell::installUpdaterHandler(channel.hostEnd(), [&] { ++installs; });
    std::optional<MethodResponse> reply;
    channel.appEnd()->invokeMethod(method, {}, [&](const MethodResponse& r) { reply = r; });
    QTRY_VERIFY(reply.has_value());
    QCOMPARE(reply->kind, MethodResponse::Kind::NotImplemented);
    // An accepted install runs after its reply, so the reply alone proves nothing about the
    // callback. Draining the queue gives a late install the chance to run before the count is
    // checked.
    test::drainEvents();
    QCOMPARE(installs, 0);
  }

  void reportsLeaveOutAbsentValues() {
    platform::MethodChannel channel("velmora/updater");
    QList<QVariantMap> states;
    // The test plays the app here: it answers each call with success but records only those named
    // "state".
    channel.appEnd()->setMethodCallHandler([&](const platform::MethodCall& call, const platform::MethodReply& reply) {
      if (call.method == "state") states << call.arguments.toMap();
      reply(MethodResponse::success());
    });
    auto& updater = shell::VelmoraUpdater::shared();
    updater.channel = channel.hostEnd();
    updater.report("checking");
    updater.report("downloading", 0.5);
    // Progress comes before the message in the parameter list, so nullopt fills its place.
    updater.report("error", std::nullopt, QString("boom"));
    QTRY_COMPARE(states.size(), 3);
    // Whole maps are compared, so a "progress" or "message" key holding an empty value would fail
    // just as a wrong value would.
    QCOMPARE(states[0], (QVariantMap{{"state", "checking"}}));
    QCOMPARE(states[1], (QVariantMap{{"state", "downloading"}, {"progress", 0.5}}));
    QCOMPARE(states[2], (QVariantMap{{"state", "error"}, {"message", "boom"}}));
    // The channel is local to this test while the updater outlives it, so the pointer is cleared
    // before the channel is destroyed.
    updater.channel = nullptr;
  }

  void installWithoutEngineReportsAnError() {
    shell::MainWindow window;
    window.setUp(platform::AppConfig::defaults());
    QList<QVariantMap> states;
    auto* appEnd = window.updaterChannel()->appEnd();
    // The handler goes in before "install" is invoked, so the resulting report has somewhere to
    // arrive.
    appEnd->setMethodCallHandler([&](const platform::MethodCall& call, const platform::MethodReply& reply) {
      states << call.arguments.toMap();
      reply(MethodResponse::success());
    });
    appEnd->invokeMethod("install");
    QTRY_COMPARE(states.size(), 1);
    QCOMPARE(states[0].value("state").toString(), QString("error"));
    QVERIFY(!states[0].value("message").toString().isEmpty());
    QVERIFY(!states[0].contains("progress"));
  }

  void reportsWithoutChannelAreDropped() {
    auto& updater = shell::VelmoraUpdater::shared();
    // Set explicitly, because earlier tests also assign the shared updater's channel.
    updater.channel = nullptr;
    updater.report("checking");  // must not crash or queue anything
    QVERIFY(true);
  }

  void closingTheLastWindowEndsTheProgram() {
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    shell::MainWindow window;
    window.setUp(platform::AppConfig::defaults());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool timedOut = false;
    // A zero timer fires only once events are processed, so the close happens inside exec() and
    // its quit has a running loop to end.
    QTimer::singleShot(0, &window, [&] { window.close(); });
    // If closing does not end the loop, this stops the wait after five seconds, and the flag tells
    // that case apart from another non-zero exit.
    QTimer::singleShot(5000, [&] {
      timedOut = true;
      QCoreApplication::exit(1);
    });
    const int code = QCoreApplication::exec();
    QVERIFY(!timedOut);
    QCOMPARE(code, 0);
  }
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
