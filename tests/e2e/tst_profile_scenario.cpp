// A student opens their profile from home, reads a receipt, switches the language to Telugu and
// back and the theme to dark and back, changes the username (first to a taken one, then to a free
// one) and signs out. The real app against the identity emulator and the devserver, driven with
// real mouse and keyboard events. Any QML warning fails.
#include "app/core/di/app_context.h"
#include "app/core/router/app_router.h"
#include "app/core/strings/app_strings.h"
#include "app/core/theme/theme_controller.h"
#include "tests/fakes/app_driver.h"
#include "tests/fakes/e2e_backend.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QtTest>

#include <cstdio>

using namespace velmora::test;

// Drives one signed-in student through the profile pages and checks both what the screen shows and
// what the devserver has stored. Qt Test runs the private slots in the order they are declared,
// and they share one running app, one account and one backend, so each slot starts from the page
// the one before it left open. The slots between the first and the last therefore end on the
// profile page, and the sign-out has to stay last. The helpers look items up by name on each call,
// and their results can be polled until the app catches up.
class TestProfileScenario : public QObject {
  Q_OBJECT

  E2eBackend backend_;
  std::unique_ptr<WarningGuard> warnings_;
  // Declared after the backend and the warning guard, so it is destroyed before them.
  AppDriver app_;
  QString email_;

  QString api() { return backend_.devserver().apiOrigin(); }
  // A missing item reads as an empty string, so a polled comparison keeps waiting while a page is
  // still loading.
  QString textOf(const QString& name) {
    QQuickItem* item = app_.find(name);
    return item ? item->property("text").toString() : QString();
  }
  // Asks the devserver for its state on each call, so a polled comparison sees a save that lands
  // late. No match gives an empty object, whose values read as empty strings.
  QJsonObject record() {
    for (const auto& s : httpCall("GET", api() + "/_dev/state").json().object().value("students").toArray())
      if (s.toObject().value("email").toString() == email_) return s.toObject();
    return {};
  }
  // Activates a control from the keyboard: rows below the fold are not on screen, so this looks for
  // the item, not for it on screen.
  void press(const char* name) {
    QTRY_VERIFY(app_.find(name) && app_.find(name)->isVisible());
    // The key press names no target, so the control must hold the focus first.
    app_.find(name)->forceActiveFocus();
    app_.pressKey(Qt::Key_Return);
  }
  // Clears the field and types `text` into it.
  void retype(const QString& field, const QString& text) {
    QQuickItem* input = app_.find(field);
    QVERIFY(input);
    QVERIFY(app_.click(field));
    // Read once before deleting, since the text shrinks with each Backspace: a field holding
    // "asha_rao" gets 8 of them. End comes first because the click may leave the cursor mid-text,
    // and Backspace removes only what is to its left.
    const int length = input->property("text").toString().size();
    app_.pressKey(Qt::Key_End);
    for (int i = 0; i < length; ++i) app_.pressKey(Qt::Key_Backspace);
    QVERIFY(app_.type(field, text));
  }

 private slots:
  void initTestCase() {
    if (!backend_.start()) QFAIL(qPrintable(backend_.error()));
    backend_.applyToThisProcess();
    // The time in milliseconds gives each run an address of its own, which record() then searches
    // by.
    email_ = QStringLiteral("asha.%1@velmora.test").arg(QDateTime::currentMSecsSinceEpoch());
    QVERIFY(!backend_.createAccount(email_, "asha-secret-1").isEmpty());
    QFile documents(sourceDir() + "/devserver/data/demo_student.json");
    QVERIFY(documents.open(QIODevice::ReadOnly));
    // The payments are borrowed from the demo student; aReceipt() expects the first one listed to
    // be pay_demo_1.
    const QJsonObject demo = QJsonDocument::fromJson(documents.readAll()).object();
    QJsonObject student{
        {"email", email_},
        {"name", "Asha"},
        {"roll_no", "21CS1099"},
        {"username", "asha_e2e"},
        {"profile", QJsonObject{{"semester", 5}, {"joined_at", "2025-08-04T09:30:00Z"}, {"mudras", 240}}},
        {"documents", QJsonObject{{"payments", demo.value("payments")},
                                  {"notification_settings", demo.value("notification_settings")}}}};
    // The record must exist before the sign-in: for an account without one the devserver answers
    // that a sign-up is needed.
    QVERIFY(backend_.addStudent(student));

    // Made before the app starts, so that warnings during start-up count too.
    warnings_ = std::make_unique<WarningGuard>();
    QVERIFY(app_.start());
    app_.resize(QSize(1280, 800));
    QVERIFY(app_.signInToHome(email_, "asha-secret-1"));
    QVERIFY(app_.dismissSheet("gotIt"));
  }

  void cleanup() {
    if (QTest::currentTestFailed()) std::fprintf(stderr, "%s", qPrintable(backend_.diagnostics()));
    VELMORA_VERIFY_NO_QML_WARNINGS(*warnings_);
  }

  void theProfileFromHome() {
    QVERIFY(app_.waitForSettled("sideProfile"));
    QVERIFY(app_.click("sideProfile"));
    QTRY_COMPARE(app_.location(), QString("/profile"));
    QVERIFY(app_.waitFor("profileName"));
    QCOMPARE(textOf("profileName"), QString("Asha"));
    QVERIFY(app_.waitFor("usernameRow"));
  }

  void aReceipt() {
    QVERIFY(app_.waitFor("viewAllPayments"));
    QVERIFY(app_.click("viewAllPayments"));
    QTRY_COMPARE(app_.location(), QString("/profile/payment-history"));
    QVERIFY(app_.waitForSettled("paymentTile0"));
    QVERIFY(app_.click("paymentTile0"));
    QTRY_COMPARE(app_.location(), QString("/profile/payment-history/details"));
    QQuickItem* barcode = app_.waitFor("receiptBarcode");
    QVERIFY(barcode);
    QCOMPARE(barcode->property("value").toString(), QString("pay_demo_1"));
    // Two pages were opened on top of the profile, the history and then the details, so two pops
    // lead back.
    app_.router().pop();
    app_.router().pop();
    QTRY_COMPARE(app_.location(), QString("/profile"));
  }

  void teluguAndBack() {
    press("languageRow");
    QVERIFY(app_.waitForSettled("language_te"));
    QVERIFY(app_.click("language_te"));
    QTRY_COMPARE(velmora::AppStrings::code(), QString("te"));
    // The open page changes its own title, without being opened again.
    QTRY_COMPARE(textOf("settingsTitle"), QString("భాష"));
    // English has to be back before this slot ends, as aNewUsername() compares English texts.
    QVERIFY(app_.click("language_en"));
    QTRY_COMPARE(textOf("settingsTitle"), QString("Language"));
    QVERIFY(app_.click("settingsBack"));
    QTRY_COMPARE(app_.location(), QString("/profile"));
  }

  void darkAndBack() {
    press("themeChip_dark");
    QTRY_COMPARE(velmora::ThemeController::mode(), QString("dark"));
    press("themeChip_light");
    QTRY_COMPARE(velmora::ThemeController::mode(), QString("light"));
  }

  void aNewUsername() {
    QVERIFY(app_.waitForSettled("editDetailsButtonWide"));
    QVERIFY(app_.click("editDetailsButtonWide"));
    QTRY_COMPARE(app_.location(), QString("/profile/edit"));
    QVERIFY(app_.waitForSettled("usernameInput"));
    retype("usernameInput", "asha_rao");  // the demo student's
    QTRY_COMPARE_WITH_TIMEOUT(textOf("usernameLine"), QString("That username is taken."), 5000);
    retype("usernameInput", "asha_new");
    QTRY_COMPARE_WITH_TIMEOUT(textOf("usernameLine"), QString("Available"), 5000);
    QVERIFY(app_.click("saveButton"));
    QTRY_COMPARE(app_.location(), QString("/profile"));
    // Leaving the edit page alone does not prove the save; the devserver's own record does.
    QTRY_COMPARE(record().value("username").toString(), QString("asha_new"));
    QTRY_VERIFY(app_.waitFor("usernameRow"));
  }

  void signOut() {
    press("logOutButton");
    QTRY_COMPARE_WITH_TIMEOUT(app_.location(), QString("/login"), 10000);
  }
};

VELMORA_E2E_MAIN(TestProfileScenario)
#include "tst_profile_scenario.moc"
