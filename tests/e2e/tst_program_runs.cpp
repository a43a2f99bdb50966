// The real program, started as a newcomer would, against the identity emulator and the devserver.
#include "tests/fakes/e2e_backend.h"
#include "tests/fakes/test_support.h"

#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace velmora::test;

class TestProgramRuns : public QObject {
  Q_OBJECT

  E2eBackend backend_;

 private slots:
  void initTestCase() {
    if (!backend_.start()) QFAIL(qPrintable(backend_.error()));
  }

  void theEmulatorsTokensAreAcceptedByTheDevserver() {
    const QString email = QStringLiteral("e2e-%1@velmora.test").arg(QDateTime::currentMSecsSinceEpoch());
    QByteArray token;
    QVERIFY2(!backend_.createAccount(email, "correct horse 1", &token).isEmpty(), qPrintable(backend_.error()));
    const QString session = backend_.devserver().apiOrigin() + "/auth/session";
    const QList<QPair<QByteArray, QByteArray>> auth{{"Authorization", "Bearer " + token}};

    auto a = httpCall("POST", session, R"({"device_id":"e2e-device"})", auth);
    QCOMPARE(a.status, 200);
    QCOMPARE(a.json().object().value("outcome").toString(), QString("needs_sign_up"));

    QVERIFY(backend_.seedStudent(email, "E2E Student", "E2E001"));
    a = httpCall("POST", session, R"({"device_id":"e2e-device"})", auth);
    QCOMPARE(a.json().object().value("outcome").toString(), QString("signed_in"));
  }

  void theProgramStartsAndStaysUpWithoutQmlWarnings() {
    QProcess app;
    QStringList env = QProcess::systemEnvironment();
    env << backend_.environment() << QStringLiteral("QT_QPA_PLATFORM=xcb");
    app.setEnvironment(env);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(qEnvironmentVariable("VELMORA_BINARY_DIR") + "/bin/velmora");
    QVERIFY2(app.waitForStarted(5000), qPrintable(app.errorString()));

    // It must still run after start-up has had time to load every view.
    QTest::qWait(4000);
    const QString output = QString::fromLocal8Bit(app.readAll());
    QCOMPARE(app.state(), QProcess::Running);
    app.terminate();
    QVERIFY(app.waitForFinished(10000));

    static const QRegularExpression qmlWarning(QStringLiteral("(\\.qml:\\d+|qrc:/|QML )"));
    QVERIFY2(!qmlWarning.match(output).hasMatch(), qPrintable(output));

    // The devserver is still there for the app.
    QCOMPARE(httpCall("GET", backend_.devserver().apiOrigin() + "/version?platform=linux&version=0.1.0&build=1").status,
             200);
  }
};

QTEST_GUILESS_MAIN(TestProgramRuns)
#include "tst_program_runs.moc"
