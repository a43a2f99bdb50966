// The real program, started as a newcomer would, against the identity emulator and the devserver.
#include "tests/fakes/e2e_backend.h"
#include "tests/fakes/test_support.h"

#include <QCryptographicHash>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

using namespace velmora::test;

namespace tst_program_runs {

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

  // The Google stand-in's ID token is one the emulator takes for a Google sign-in.
  void theGoogleStandInSignsInToTheEmulator() {
    const QString api = backend_.devserver().apiOrigin();
    const QByteArray verifier = "e2e-verifier-0123456789-0123456789-0123456789";
    const QString challenge =
        QString::fromLatin1(QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                                .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    const QString redirect = "http://127.0.0.1:5678/";
    const QUrlQuery consent{{"client_id", "e2e"},
                            {"redirect_uri", redirect},
                            {"state", "s"},
                            {"code_challenge", challenge},
                            {"code_challenge_method", "S256"},
                            {"email", "g-e2e@velmora.test"},
                            {"name", "G E2E"}};
    auto a = httpCall("GET", api + "/dev/google/consent?" + consent.toString(QUrl::FullyEncoded));
    QCOMPARE(a.status, 302);
    const QString code = QUrlQuery(QUrl(QString::fromUtf8(a.headers.value("location")))).queryItemValue("code");
    const QUrlQuery form{{"grant_type", "authorization_code"},
                         {"code", code},
                         {"client_id", "e2e"},
                         {"redirect_uri", redirect},
                         {"code_verifier", verifier}};
    a = httpCall("POST", api + "/dev/google/token", form.toString(QUrl::FullyEncoded).toUtf8(),
                 {{"Content-Type", "application/x-www-form-urlencoded"}});
    QCOMPARE(a.status, 200);
    const QString idToken = a.json().object().value("id_token").toString();

    const QJsonObject idp{{"postBody", "id_token=" + idToken + "&providerId=google.com"},
                          {"requestUri", "http://localhost"},
                          {"returnSecureToken", true}};
    a = httpCall("POST",
                 "http://" + backend_.emulatorHost() +
                     "/identitytoolkit.googleapis.com/v1/accounts:signInWithIdp?key=demo-api-key",
                 QJsonDocument(idp).toJson(QJsonDocument::Compact));
    QCOMPARE(a.status, 200);
    QCOMPARE(a.json().object().value("email").toString(), QString("g-e2e@velmora.test"));
    QCOMPARE(a.json().object().value("providerId").toString(), QString("google.com"));
  }

  // A normal run prints nothing on the terminal, in any of the three languages: the splash, then
  // the login screen with its hero and texts. The router's own lines (asked for here, off in a
  // normal run) say when the login page is there; nothing else may be printed by then. (A desktop
  // session has a runtime folder of its own; scripts/run makes one where the session has none.)
  void aNormalRunPrintsNothing_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "hi", "te"}) QTest::newRow(language) << language;
  }
  void aNormalRunPrintsNothing() {
    QFETCH(QString, language);
    {
      QSettings preferences(backend_.homePath() + "/config/velmora/preferences.ini", QSettings::IniFormat);
      preferences.setValue("language", language);
    }
    QTemporaryDir runtime;
    QVERIFY(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcess app;
    QStringList env = QProcess::systemEnvironment();
    env << backend_.environment() << QStringLiteral("QT_QPA_PLATFORM=xcb")
        << QStringLiteral("QT_LOGGING_RULES=velmora.router.debug=true")
        << QStringLiteral("XDG_RUNTIME_DIR=") + runtime.path();
    app.setEnvironment(env);
    app.setProcessChannelMode(QProcess::MergedChannels);
    endWithThisProgram(app);
    app.start(qEnvironmentVariable("VELMORA_BINARY_DIR") + "/bin/velmora");
    QVERIFY2(app.waitForStarted(5000), qPrintable(app.errorString()));

    QByteArray seen;
    const bool atLogin = QTest::qWaitFor(
        [&] {
          seen += app.readAll();
          return seen.contains("location \"/login\"") || app.state() != QProcess::Running;
        },
        60000);
    const bool running = app.state() == QProcess::Running;
    app.terminate();
    QVERIFY(app.waitForFinished(10000));
    seen += app.readAll();
    const QString output = QString::fromLocal8Bit(seen);
    QVERIFY2(atLogin && running, qPrintable(output));

    static const QRegularExpression routerLine(QStringLiteral("^(velmora\\.router: )?location \"[^\"]*\"$"));
    QStringList rest;
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
      if (!routerLine.match(line).hasMatch()) rest << line;
    QVERIFY2(rest.isEmpty(), qPrintable(rest.join(QLatin1Char('\n'))));
  }

  void theProgramStartsAndStaysUpWithoutQmlWarnings() {
    QProcess app;
    QStringList env = QProcess::systemEnvironment();
    // The router names each location it reaches: the login page comes after the splash.
    env << backend_.environment() << QStringLiteral("QT_QPA_PLATFORM=xcb")
        << QStringLiteral("QT_LOGGING_RULES=velmora.router.debug=true");
    app.setEnvironment(env);
    app.setProcessChannelMode(QProcess::MergedChannels);
    endWithThisProgram(app);
    app.start(qEnvironmentVariable("VELMORA_BINARY_DIR") + "/bin/velmora");
    QVERIFY2(app.waitForStarted(5000), qPrintable(app.errorString()));

    // It must still run once start-up has loaded the splash and the login page (the router names a
    // location once its page's screen has loaded).
    QByteArray seen;
    const bool atLogin = QTest::qWaitFor(
        [&] {
          seen += app.readAll();
          return seen.contains("location \"/login\"") || app.state() != QProcess::Running;
        },
        60000);
    const QString output = QString::fromLocal8Bit(seen);
    QVERIFY2(atLogin, qPrintable(output));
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

}  // namespace tst_program_runs

#include "tst_program_runs.moc"
