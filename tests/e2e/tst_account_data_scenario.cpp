// A student who signed up with Google alone reads their mudra history and filters it, deletes one
// category of their personal data, sets a password (then also signs in with it at the identity
// service), and finally deletes the account. The real app against the identity emulator and the
// devserver, driven with real mouse and keyboard events; the account is made for this run only.
// Any QML warning fails.
#include "app/core/router/app_router.h"
#include "platform/platform_services.h"
#include "platform/services/google_sign_in.h"
#include "shell/main_window.h"
#include "tests/fakes/app_driver.h"
#include "tests/fakes/e2e_backend.h"
#include "tests/fakes/test_support.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickItem>
#include <QRandomGenerator>
#include <QUrlQuery>
#include <QtTest>

#include <cstdio>

using namespace velmora::test;

namespace tst_account_data_scenario {

// Qt Test runs the slots in the order they are declared, and these build on each other: one app
// and one account are shared, the password set in the third test is used in the last, and the
// deletion has to come last. Each test before it ends on the profile page, where the next one
// starts.
class TestAccountDataScenario : public QObject {
  Q_OBJECT

  E2eBackend backend_;
  // A pointer, because the guard is made only once the backend is up, just before the app starts.
  std::unique_ptr<WarningGuard> warnings_;
  AppDriver app_;
  QNetworkAccessManager browser_;
  QString email_;

  QString api() { return backend_.devserver().apiOrigin(); }
  // A missing item and an empty text both give an empty string, so a caller that must tell them
  // apart has to look for the item itself.
  QString textOf(const QString& name) {
    QQuickItem* item = app_.find(name);
    return item ? item->property("text").toString() : QString();
  }
  // Asks the devserver directly rather than the app, so a deletion is confirmed on the server
  // side.
  bool hasStudent() {
    for (const auto& s : httpCall("GET", api() + "/_dev/state").json().object().value("students").toArray())
      if (s.toObject().value("email").toString() == email_) return true;
    return false;
  }
  // The identity service's answer to a password sign-in with this student's e-mail.
  int passwordSignIn(const QString& password) {
    // Goes straight to the emulator, past the app. Only the status is returned: 200 when the
    // password is accepted, 400 when the sign-in is refused.
    const QString url =
        QStringLiteral("http://%1/identitytoolkit.googleapis.com/v1/accounts:signInWithPassword?key=demo-api-key")
            .arg(backend_.emulatorHost());
    const QJsonObject body{{"email", email_}, {"password", password}, {"returnSecureToken", true}};
    return httpCall("POST", url, QJsonDocument(body).toJson(QJsonDocument::Compact)).status;
  }
  // The stand-in browser picks the student's account at the Google stand-in and follows the
  // redirect back to the app.
  void browse(const QUrl& authorize) {
    QUrl consent = authorize;
    consent.setPath(QStringLiteral("/dev/google/consent"));
    // The query of the app's own authorize URL is kept and the chosen account added to it, so the
    // consent step receives every parameter the app sent.
    QUrlQuery query(authorize);
    query.addQueryItem(QStringLiteral("email"), email_);
    query.addQueryItem(QStringLiteral("name"), QStringLiteral("Meera"));
    consent.setQuery(query);
    QNetworkRequest request(consent);
    // Qt would otherwise follow the redirect by itself; here its target is read from the answer
    // and requested as a second step.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* chosen = browser_.get(request);
    connect(chosen, &QNetworkReply::finished, this, [this, chosen] {
      // deleteLater() acts only once control is back in the event loop, so the header can still be
      // read on the next line.
      chosen->deleteLater();
      QNetworkReply* app = browser_.get(QNetworkRequest(chosen->header(QNetworkRequest::LocationHeader).toUrl()));
      connect(app, &QNetworkReply::finished, app, &QObject::deleteLater);
    });
  }
  // Expects the profile page to be showing. The row is opened by keyboard focus and Return, and
  // the location check makes sure the page has changed before the test goes on.
  void openFromProfile(const char* row, const QString& location) {
    QTRY_VERIFY(app_.find(row) && app_.find(row)->isVisible());
    app_.find(row)->forceActiveFocus();
    app_.pressKey(Qt::Key_Return);
    QTRY_COMPARE(app_.location(), location);
  }
  // Pops a single page, so it fits only a page opened directly from the profile.
  void backToProfile() {
    app_.router().pop();
    QTRY_COMPARE(app_.location(), QString("/profile"));
  }

 private slots:
  void initTestCase() {
    if (!backend_.start()) QFAIL(qPrintable(backend_.error()));
    // Has to come before app_.start(), as the app runs in this same process.
    backend_.applyToThisProcess();
    // The random number keeps the address apart from accounts made by other runs.
    email_ = QStringLiteral("meera.%1@velmora.test").arg(QRandomGenerator::global()->generate());
    QFile documents(sourceDir() + "/devserver/data/demo_student.json");
    QVERIFY(documents.open(QIODevice::ReadOnly));
    const QJsonObject demo = QJsonDocument::fromJson(documents.readAll()).object();
    // The history and data documents are copied from the demo student, so the row counts, the
    // amount and the "142" expected further down change with that file.
    const QJsonObject student{
        {"email", email_},
        {"name", "Meera"},
        {"roll_no", "21CS1077"},
        {"profile", QJsonObject{{"semester", 3}, {"joined_at", "2025-08-04T09:30:00Z"}, {"mudras", 240}}},
        {"documents", QJsonObject{{"mudra_history", demo.value("mudra_history")}, {"my_data", demo.value("my_data")}}}};
    QVERIFY(backend_.addStudent(student));

    // Made before the app starts, so that warnings during loading count as well.
    warnings_ = std::make_unique<WarningGuard>();
    QVERIFY(app_.start());
    auto* google = app_.window()->services()->get<velmora::platform::GoogleSignIn>();
    QVERIFY(google);
    // Set before the button is clicked, so no real browser opens. The queued call lets the opener
    // return true before browse() sends its first request.
    google->setBrowserOpener([this](const QUrl& url) {
      QMetaObject::invokeMethod(
          this, [this, url] { browse(url); }, Qt::QueuedConnection);
      return true;
    });
    app_.resize(QSize(1280, 800));
    QVERIFY(app_.waitForSettled("googleButton", 15000));
    QVERIFY(app_.click("googleButton"));
    // The longer timeout covers the whole round trip: consent, redirect to the app, sign-in and
    // the move to the home page.
    QTRY_COMPARE_WITH_TIMEOUT(app_.location(), QString("/home"), 15000);
    // Signed up with Google alone: no password sign-in yet.
    QCOMPARE(passwordSignIn("meera-secret-1"), 400);
    QVERIFY(app_.dismissSheet("gotIt"));
    app_.router().go("/profile");
    QTRY_COMPARE(app_.location(), QString("/profile"));
  }

  // Runs after each test function but not after initTestCase(), so warnings_ is set by then. The
  // backend's diagnostics are printed only for a test that has already failed.
  void cleanup() {
    if (QTest::currentTestFailed()) std::fprintf(stderr, "%s", qPrintable(backend_.diagnostics()));
    VELMORA_VERIFY_NO_QML_WARNINGS(*warnings_);
  }

  void mudraHistoryFiltered() {
    openFromProfile("mudrasRow", "/profile/mudras");
    // Rows count from 0, so this waits until at least five entries are shown.
    QVERIFY(app_.waitForSettled("mudraRow4"));
    QVERIFY(app_.click("mudraFilterDebits"));
    // mudraRow0 exists with and without the filter, so the test waits for row 1 to vanish before
    // reading row 0. That also shows that a single debit is left.
    QTRY_VERIFY(!app_.find("mudraRow1"));
    QQuickItem* row = app_.waitFor("mudraRow0");
    QVERIFY(row);
    // The sign is U+2212, the true minus, so a plain hyphen would not match.
    QCOMPARE(row->findChild<QQuickItem*>("mudraAmount")->property("text").toString(), QString("\u221250"));
    QVERIFY(app_.click("mudraFilterAll"));
    QTRY_VERIFY(app_.find("mudraRow4"));
    backToProfile();
  }

  void oneDataCategoryDeleted() {
    openFromProfile("myDataRow", "/profile/my-data");
    QVERIFY(app_.waitForSettled("category_bookmarks"));
    QVERIFY(app_.click("category_bookmarks"));
    QVERIFY(app_.click("deleteSelected"));
    // The confirmation has to stop moving before it is clicked, or the click could miss the
    // button.
    QVERIFY(app_.waitForSettled("confirmYes"));
    QVERIFY(app_.click("confirmYes"));
    QTRY_COMPARE(textOf("myDataNotice"), QString("Deleted."));
    QTRY_COMPARE(app_.find("category_bookmarks")->findChild<QQuickItem*>("categoryCount")->property("text").toString(),
                 QString("Empty"));
    // Another category still has its 142 entries, so the deletion touched only the selected one.
    QCOMPARE(app_.find("category_activity")->findChild<QQuickItem*>("categoryCount")->property("text").toString(),
             QString("142"));
    backToProfile();
  }

  void aPasswordForTheGoogleAccount() {
    openFromProfile("passwordRow", "/profile/password");
    QVERIFY(app_.waitForSettled("newPasswordField"));
    QVERIFY(app_.type("newPasswordField", "meera-secret-1"));
    QVERIFY(app_.type("confirmPasswordField", "meera-secret-1"));
    QVERIFY(app_.click("savePassword"));
    // Waits for the page's own sign of success first, so the error text is read after the save has
    // finished.
    QVERIFY(app_.waitFor("setPasswordDone", 10000));
    QCOMPARE(textOf("setPasswordError"), QString());
    // The same password gave 400 in initTestCase(), so the 200 comes from what was saved on this
    // page.
    QCOMPARE(passwordSignIn("meera-secret-1"), 200);
    backToProfile();
  }

  void theAccountDeleted() {
    openFromProfile("myDataRow", "/profile/my-data");
    QVERIFY(app_.waitForSettled("deleteAccount"));
    QVERIFY(app_.click("deleteAccount"));
    QVERIFY(app_.waitForSettled("confirmYes"));
    QVERIFY(app_.click("confirmYes"));
    QTRY_COMPARE_WITH_TIMEOUT(app_.location(), QString("/login"), 10000);
    // Nothing may be left beneath the login page, or going back would lead to the deleted
    // account's pages.
    QCOMPARE(app_.router().canPop(), false);
    QVERIFY(!hasStudent());
    // The identity user went with it.
    QCOMPARE(passwordSignIn("meera-secret-1"), 400);
  }
};

VELMORA_E2E_MAIN(TestAccountDataScenario)

}  // namespace tst_account_data_scenario

#include "tst_account_data_scenario.moc"
