// A student signs in with Google, with the keyboard alone, as in a local run: the configuration
// carries the local run's client id (devserver/local.conf), the sign-in goes to the devserver's
// Google stand-in, and the browser is a stand-in too that picks the student's account in the
// chooser and follows the redirect back to the app. The real app against the identity emulator
// and the devserver; any QML warning fails the run.
#include "app/core/router/app_router.h"
#include "platform/platform_services.h"
#include "platform/services/google_sign_in.h"
#include "shell/main_window.h"
#include "tests/fakes/app_driver.h"
#include "tests/fakes/e2e_backend.h"
#include "tests/fakes/test_support.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QUrlQuery>
#include <QtTest>

#include <cstdio>

using namespace velmora::test;

namespace tst_google_sign_in_scenario {

class TestGoogleSignInScenario : public QObject {
  Q_OBJECT

  E2eBackend backend_;
  std::unique_ptr<WarningGuard> warnings_;
  AppDriver app_;
  QNetworkAccessManager browser_;
  QString email_;
  QStringList visited_;  // what the stand-in browser saw: the chooser's status, the redirect's

  // The stand-in browser: shows the account chooser, chooses the student's account there (the
  // chooser's own form leads to the consent address) and follows the redirect to the app.
  void browse(const QUrl& authorize) {
    QNetworkReply* chooser = browser_.get(QNetworkRequest(authorize));
    connect(chooser, &QNetworkReply::finished, this, [this, chooser, authorize] {
      chooser->deleteLater();
      const QString page = QString::fromUtf8(chooser->readAll());
      visited_ << QStringLiteral("chooser %1%2")
                      .arg(chooser->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt())
                      .arg(page.contains(email_) ? " with the account" : "");
      QUrl consent = authorize;
      consent.setPath(QStringLiteral("/dev/google/consent"));
      QUrlQuery query(authorize);
      query.addQueryItem(QStringLiteral("email"), email_);
      query.addQueryItem(QStringLiteral("name"), QStringLiteral("Divya"));
      consent.setQuery(query);
      QNetworkRequest request(consent);
      request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
      QNetworkReply* chosen = browser_.get(request);
      connect(chosen, &QNetworkReply::finished, this, [this, chosen] {
        chosen->deleteLater();
        const QUrl back = chosen->header(QNetworkRequest::LocationHeader).toUrl();
        visited_ << QStringLiteral("redirect to %1").arg(back.host());
        QNetworkReply* app = browser_.get(QNetworkRequest(back));
        connect(app, &QNetworkReply::finished, app, &QObject::deleteLater);
      });
    });
  }

 private slots:
  void initTestCase() {
    if (!backend_.start()) QFAIL(qPrintable(backend_.error()));
    backend_.applyToThisProcess();
    email_ = QStringLiteral("divya.%1@velmora.test").arg(QRandomGenerator::global()->generate());
    QVERIFY(backend_.seedStudent(email_, "Divya", "21CS1004"));
    warnings_ = std::make_unique<WarningGuard>();
    QVERIFY(app_.start());
    auto* google = app_.window()->services()->get<velmora::platform::GoogleSignIn>();
    QVERIFY(google);
    google->setBrowserOpener([this](const QUrl& url) {
      QMetaObject::invokeMethod(
          this, [this, url] { browse(url); }, Qt::QueuedConnection);
      return true;
    });
    app_.resize(QSize(1280, 800));
  }

  void cleanup() {
    if (QTest::currentTestFailed()) std::fprintf(stderr, "%s", qPrintable(backend_.diagnostics()));
    VELMORA_VERIFY_NO_QML_WARNINGS(*warnings_);
  }

  void signInWithGoogleWithTheKeyboard() {
    QVERIFY(app_.waitFor("googleButton", 15000));
    // The login page starts on its first control.
    QTRY_COMPARE(app_.window()->activeFocusItem(), app_.find("googleButton"));
    app_.pressKey(Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(app_.location(), QString("/home"), 15000);
    QCOMPARE(visited_, (QStringList{"chooser 200 with the account", "redirect to 127.0.0.1"}));
    QVERIFY(!app_.find("errorBand") || !app_.find("errorBand")->isVisible());
  }
};

VELMORA_E2E_MAIN(TestGoogleSignInScenario)

}  // namespace tst_google_sign_in_scenario

#include "tst_google_sign_in_scenario.moc"
