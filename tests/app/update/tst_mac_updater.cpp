// The in-app update exchange over the updater channel, and the labels of its states.
#include "app/core/update/mac_updater.h"
#include "platform/method_channel.h"

#include <QSignalSpy>
#include "tests/fakes/fake_clock.h"

#include <QtTest>

using namespace velmora;
using platform::MethodResponse;

namespace {
// Plays the host side of an update over a method channel and checks what the app side makes of it.
// An install call goes to the host, whose reports come back as "state" calls, and a stream turns
// the well-formed ones into states until a failure state ends it. The stream occupies the app
// end's handler while it is active, so the tests also check when that handler is set and removed.
// The channel is made afresh for each test.
QVariantMap report(const QString& state, QVariant progress = {}, QVariant message = {}) {
  QVariantMap m{{"state", state}};
  if (progress.isValid()) m.insert("progress", progress);
  if (message.isValid()) m.insert("message", message);
  return m;
}

// Collects what a stream delivers.
struct Listener {
  // The connections name no receiver object, so they last as long as the stream and not the
  // Listener. The stream must emit nothing once the Listener is gone.
  explicit Listener(MacUpdateStream* s) : stream(s) {
    QObject::connect(s, &MacUpdateStream::stateAdded, [this](const MacUpdateState& st) { states.append(st); });
    QObject::connect(s, &MacUpdateStream::finished, [this] { ++finished; });
  }
  MacUpdateStream* stream;
  QList<MacUpdateState> states;
  int finished = 0;
};
}  // namespace

class TestMacUpdater : public QObject {
  Q_OBJECT

  platform::MethodChannel* channel_ = nullptr;
  int installs_ = 0;

  // The program's end as it behaves when it can run an update: "install" is answered at once.
  void answerInstall() {
    channel_->hostEnd()->setMethodCallHandler([this](const platform::MethodCall& call, platform::MethodReply reply) {
      if (call.method == "install") {
        ++installs_;
        reply(MethodResponse::success());
      } else {
        reply(MethodResponse::notImplemented());
      }
    });
  }
  // Calls made on the host end arrive at the handler of the app end, the reverse of the install
  // call.
  void send(const QVariant& args, const QString& method = "state") { channel_->hostEnd()->invokeMethod(method, args); }

 private slots:
  void init() {
    channel_ = new platform::MethodChannel("velmora/updater", this);
    installs_ = 0;
  }
  // Locals of a test, the updater and its streams among them, are destroyed before this runs, so
  // they can still take their handler off a live channel.
  void cleanup() { delete channel_; }

  void labels_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QVariant>("progress");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("failure");
    QTest::newRow("download 0.456") << "downloading" << QVariant(0.456) << "Downloading 46%" << false;
    // 42.5 goes up to 43; rounding halves to the even number would give 42.
    QTest::newRow("download 0.425 rounds up") << "downloading" << QVariant(0.425) << "Downloading 43%" << false;
    QTest::newRow("download done") << "downloading" << QVariant(1.0) << "Downloading 100%" << false;
    QTest::newRow("download unknown") << "downloading" << QVariant() << "Downloading\u2026" << false;
    // Progress shows only while downloading, so the 0.3 given here leaves no trace in the label.
    QTest::newRow("extracting") << "extracting" << QVariant(0.3) << "Preparing\u2026" << false;
    QTest::newRow("installing") << "installing" << QVariant() << "Installing\u2026" << false;
    QTest::newRow("checking") << "checking" << QVariant() << "Checking\u2026" << false;
    // An unknown state borrows the checking label but is no failure, so a new state name from the
    // host does not end the exchange.
    QTest::newRow("unknown") << "weird" << QVariant() << "Checking\u2026" << false;
    // "error" and "none" share that fallback label too; only isFailure tells them apart from a
    // check in progress.
    QTest::newRow("error") << "error" << QVariant() << "Checking\u2026" << true;
    QTest::newRow("none") << "none" << QVariant() << "Checking\u2026" << true;
  }
  void labels() {
    QFETCH(QString, state);
    QFETCH(QVariant, progress);
    QFETCH(QString, label);
    QFETCH(bool, failure);
    // An invalid variant has to become "no value" and not 0.0, or an unknown progress would read
    // as "Downloading 0%".
    MacUpdateState s{state, progress.isValid() ? std::optional<double>(progress.toDouble()) : std::nullopt};
    QCOMPARE(s.label(), label);
    QCOMPARE(s.isFailure(), failure);
  }

  void deliversStatesUntilAFailureEndsTheExchange() {
    answerInstall();
    MacUpdater updater(channel_->appEnd());
    auto stream = updater.install();
    Listener l(stream.get());
    // Waiting for the count makes sure the install call has reached the host before the first
    // report is sent.
    QTRY_COMPARE(installs_, 1);
    send(report("checking"));
    send(report("downloading", 1));                   // an integer progress is a number too
    send(report("downloading", "half"));              // malformed: adds nothing
    send(report("extracting", {}, 5));                // a message that is not a text: adds nothing
    send(QVariantList{"downloading"});                // not a map: adds nothing
    send(report("downloading", {}, {}), "progress");  // another method: ignored
    send(report("none"));
    QTRY_COMPARE(l.finished, 1);
    // Of the seven calls sent, three become states: the integer 1 arrives as 1.0, and the
    // malformed ones neither add a state nor end the exchange.
    const QList<MacUpdateState> want{{"checking", std::nullopt}, {"downloading", 1.0}, {"none", std::nullopt}};
    QCOMPARE(l.states, want);
    // The exchange is over: its handler has left the channel and later reports reach nobody.
    QVERIFY(!channel_->appEnd()->hasHandler());
  }

  void noneAsTheFirstStateEndsAfterOneValue() {
    answerInstall();
    MacUpdater updater(channel_->appEnd());
    auto stream = updater.install();
    Listener l(stream.get());
    // No wait is needed before reporting, since install() sets the handler before it returns.
    send(report("none"));
    send(report("checking"));
    QTRY_COMPARE(l.finished, 1);
    // Draining gives the second report its chance to arrive; without it the count of one could
    // pass merely because the report was still under way.
    test::drainEvents();
    QCOMPARE(l.states.size(), 1);
    QVERIFY(stream->isFinished());
  }

  void aFailedInstallCallYieldsOneError_data() {
    QTest::addColumn<int>("answer");  // 0 no handler, 1 not implemented, 2 error
    QTest::newRow("no handler") << 0;
    QTest::newRow("not implemented") << 1;
    QTest::newRow("error answer") << 2;
  }
  void aFailedInstallCallYieldsOneError() {
    QFETCH(int, answer);
    // For 0 the host end keeps no handler at all, so the call itself goes unanswered by anyone.
    // All three cases must look the same to a listener: one "error" state, then the end.
    if (answer > 0) {
      channel_->hostEnd()->setMethodCallHandler([answer](const platform::MethodCall&, platform::MethodReply reply) {
        reply(answer == 1 ? MethodResponse::notImplemented() : MethodResponse::error("x", "broken"));
      });
    }
    MacUpdater updater(channel_->appEnd());
    auto stream = updater.install();
    Listener l(stream.get());
    QTRY_COMPARE(l.finished, 1);
    QCOMPARE(l.states, (QList<MacUpdateState>{{"error", std::nullopt}}));
    QVERIFY(!channel_->appEnd()->hasHandler());
  }

  void cancellingOrDroppingTheStreamTakesItsHandlerOff() {
    answerInstall();
    MacUpdater updater(channel_->appEnd());
    auto stream = updater.install();
    QVERIFY(channel_->appEnd()->hasHandler());
    Listener l(stream.get());
    stream->cancel();
    QVERIFY(!channel_->appEnd()->hasHandler());
    send(report("checking"));
    test::drainEvents();
    QVERIFY(l.states.isEmpty());

    auto again = updater.install();
    QVERIFY(channel_->appEnd()->hasHandler());
    // Destroying the stream must release the handler just as cancel() does, or the channel would
    // call into a deleted object.
    again.reset();
    QVERIFY(!channel_->appEnd()->hasHandler());
  }

  void onlyTheLatestExchangeHearsStates() {
    answerInstall();
    MacUpdater updater(channel_->appEnd());
    auto first = updater.install();
    Listener l1(first.get());
    // The channel end holds one handler, so the second install takes it over and the first stream
    // falls silent without being cancelled.
    auto second = updater.install();
    Listener l2(second.get());
    // Ending the older exchange leaves the newer one's handler in place.
    first.reset();
    QVERIFY(channel_->appEnd()->hasHandler());
    send(report("installing"));
    QTRY_COMPARE(l2.states.size(), 1);
    QVERIFY(l1.states.isEmpty());
  }
};

QTEST_GUILESS_MAIN(TestMacUpdater)
#include "tst_mac_updater.moc"
