// Whether a web view can start here: as root the web engine refuses its sandbox and ends the
// process, so web views are unavailable unless whoever runs the program turned the sandbox off.
#include "platform/services/webview.h"

#include <QtTest>

using velmora::platform::WebViewService;

namespace tst_web_views {

class TestWebViews : public QObject {
  Q_OBJECT

 private slots:
  void canStart_data() {
    QTest::addColumn<bool>("root");
    QTest::addColumn<bool>("sandboxOffByEnv");
    QTest::addColumn<QByteArray>("chromiumFlags");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("canStart");
    const QStringList plain{"velmora"};
    QTest::newRow("a user") << false << false << QByteArray() << plain << true;
    QTest::newRow("root") << true << false << QByteArray() << plain << false;
    QTest::newRow("root, sandbox off in the environment") << true << true << QByteArray() << plain << true;
    QTest::newRow("root, the engine's own switch")
        << true << false << QByteArray("--disable-gpu --no-sandbox") << plain << true;
    QTest::newRow("root, a switch that only looks like it")
        << true << false << QByteArray("--no-sandboxing") << plain << false;
    QTest::newRow("root, the switch for the engine on the command line")
        << true << false << QByteArray() << QStringList{"velmora", "--webEngineArgs", "--no-sandbox"} << true;
    QTest::newRow("root, the switch for the program, not the engine")
        << true << false << QByteArray() << QStringList{"velmora", "--no-sandbox"} << false;
  }
  void canStart() {
    QFETCH(bool, root);
    QFETCH(bool, sandboxOffByEnv);
    QFETCH(QByteArray, chromiumFlags);
    QFETCH(QStringList, arguments);
    QFETCH(bool, canStart);
    QCOMPARE(WebViewService::canStart({root, sandboxOffByEnv, chromiumFlags, arguments}), canStart);
  }
};

QTEST_GUILESS_MAIN(TestWebViews)

}  // namespace tst_web_views

#include "tst_web_views.moc"
