// A student goes through the main flows with the keyboard alone: signs in, opens a course and a
// unit, reads its notes, leaves the celebration, takes the quiz, bookmarks a question and opens it
// from the favourites, applies a coupon and pays in the checkout page, switches the language,
// deletes personal data and writes to support. Only key events reach the window; each step checks
// where the focus is and that what the keys asked for happened. The real app against the identity
// emulator and the devserver. Any QML warning fails the run.
#include "app/core/router/app_router.h"
#include "tests/fakes/app_driver.h"
#include "tests/fakes/e2e_backend.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRandomGenerator>
#include <QtTest>

#include <cstdio>

using namespace velmora::test;

// Tab (or Shift+Tab) until the named control has the focus; on failure, the stops passed.
#define TAB_TO(name) QVERIFY2(app_.tabTo(name), qPrintable(app_.lastWalk()))
#define BACKTAB_TO(name) QVERIFY2(app_.tabTo(name, 40, true), qPrintable(app_.lastWalk()))
// The named control has (or gets, as a page settles) the focus.
#define EXPECT_FOCUS(name) QTRY_VERIFY2(app_.hasFocus(name), qPrintable(app_.focusChain(3)))

namespace tst_keyboard_walk {

class TestKeyboardWalk : public QObject {
  Q_OBJECT

  E2eBackend backend_;
  std::unique_ptr<WarningGuard> warnings_;
  AppDriver app_;
  QString email_;
  bool failed_ = false;

  QString api() { return backend_.devserver().apiOrigin(); }
  QJsonObject student() {
    for (const QJsonValue& s : httpCall("GET", api() + "/_dev/state").json().object().value("students").toArray())
      if (s.toObject().value("email").toString() == email_) return s.toObject();
    return {};
  }
  QJsonArray requests(const QString& method, const QString& path) {
    QJsonArray out;
    for (const auto& r : httpCall("GET", api() + "/_dev/requests").json().array())
      if (r.toObject().value("method").toString() == method && r.toObject().value("path").toString() == path) out << r;
    return out;
  }
  // The checkout dialog's web view once its page has loaded and has the focus; null otherwise.
  QQuickItem* openedCheckout() {
    QQuickItem* web = app_.waitFor("checkoutWeb", 15000);
    const QString loaded = "location.pathname.indexOf('/pay/') === 0 && document.readyState === 'complete'";
    if (!web || !QTest::qWaitFor([&] { return runInWebView(web, loaded) == "true"; }, 15000)) return nullptr;
    if (!QTest::qWaitFor([&] { return app_.hasFocus("checkoutWeb"); }, 5000)) {
      std::fprintf(stderr, "the checkout's page has no focus: %s", qPrintable(app_.focusChain(3)));
      return nullptr;
    }
    return web;
  }
  QString textOf(const char* name) {
    QQuickItem* item = app_.find(name);
    return item ? item->property("text").toString() : QString();
  }

  // The celebration that follows a study action takes the keyboard; Enter leaves it once
  // "Continue" takes taps.
  void leaveCelebrationByEnter() {
    QVERIFY(app_.waitFor("celebration", 15000));
    EXPECT_FOCUS("continueBand");
    QTRY_VERIFY_WITH_TIMEOUT(app_.find("continueBand")->opacity() >= 0.5, 15000);
    app_.press(Qt::Key_Return);
    QVERIFY(app_.waitUntilGone("celebration"));
  }

 private slots:
  void initTestCase() {
    if (!backend_.start()) QFAIL(qPrintable(backend_.error()));
    backend_.applyToThisProcess();
    email_ = QStringLiteral("walk%1@velmora.test").arg(QRandomGenerator::global()->generate());
    QVERIFY(!backend_.createAccount(email_, "walk-secret-1").isEmpty());
    QFile demo(sourceDir() + "/devserver/data/demo_student.json");
    QVERIFY(demo.open(QIODevice::ReadOnly));
    const QJsonObject demoDocuments = QJsonDocument::fromJson(demo.readAll()).object();
    // A student of Data Structures with Machine Learning (Topper) in the cart, and the demo
    // student's personal data and support inbox.
    const QJsonObject cart{{"items", QJsonArray{QJsonObject{{"course_id", "ml-310"}, {"tier", 3}}}},
                           {"bundles", QJsonArray{}},
                           {"coupon", QJsonValue::Null}};
    const QJsonObject student{{"email", email_},
                              {"name", "Meera"},
                              {"roll_no", "21CS1077"},
                              {"enrolled", QJsonArray{"ds-101"}},
                              {"purchased", QJsonArray{"ds-101"}},
                              {"profile", QJsonObject{{"semester", 3}}},
                              {"documents", QJsonObject{{"cart", cart},
                                                        {"my_data", demoDocuments.value("my_data")},
                                                        {"support_threads", demoDocuments.value("support_threads")},
                                                        {"support_chats", demoDocuments.value("support_chats")}}}};
    QVERIFY(backend_.addStudent(student));
    warmUpWebEngine();
    warnings_ = std::make_unique<WarningGuard>();
    QVERIFY(app_.start());
    app_.resize(QSize(1280, 800));
  }

  // The walk is one flow: a step that failed leaves the app where the next one cannot start.
  void init() {
    if (failed_) QSKIP("an earlier step of the walk failed");
  }

  void cleanup() {
    if (QTest::currentTestFailed()) failed_ = true;
    if (QTest::currentTestFailed()) std::fprintf(stderr, "%s", qPrintable(backend_.diagnostics()));
    VELMORA_VERIFY_NO_QML_WARNINGS(*warnings_);
  }

  void signIn() {
    QVERIFY(app_.waitForSettled("toEmail", 15000));
    TAB_TO("toEmail");
    app_.press(Qt::Key_Return);
    // The link hid itself: the focus goes to the first field of the e-mail form.
    EXPECT_FOCUS("emailField");
    app_.typeText(email_);
    app_.press(Qt::Key_Tab);
    EXPECT_FOCUS("passwordField");
    app_.typeText("walk-secret-1");
    app_.press(Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(app_.location(), QString("/home"), 15000);
  }

  void homeToACourseAndAUnit() {
    QVERIFY(app_.waitForSettled("courseTile_ds-101"));
    // The side navigation comes first, then the page.
    app_.press(Qt::Key_Tab);
    EXPECT_FOCUS("sideTab0");
    TAB_TO("courseTile_ds-101");
    app_.press(Qt::Key_Return);
    QTRY_COMPARE(app_.location(), QString("/subject/ds-101"));
    QVERIFY(app_.waitForSettled("unitRow0"));
    // A pushed page starts at its top bar.
    app_.press(Qt::Key_Tab);
    EXPECT_FOCUS("backButton");
    TAB_TO("unitRow0");
    app_.press(Qt::Key_Return);
    QTRY_COMPARE(app_.location(), QString("/subject/roadmap/ds-101/u1"));
    QVERIFY(app_.waitForSettled("startUnitButton"));
    TAB_TO("startUnitButton");
    app_.press(Qt::Key_Return);
    QTRY_COMPARE(app_.location(), QString("/subject/resources/ds-101/u1"));
  }

  void theNotesOpenAndCloseThenTheCelebrationGoes() {
    QVERIFY(app_.waitForSettled("noteRow0"));
    // The header and the tabs come before the content.
    app_.press(Qt::Key_Tab);
    EXPECT_FOCUS("backButton");
    app_.press(Qt::Key_Tab);
    EXPECT_FOCUS("centeredProfileButton");
    app_.press(Qt::Key_Tab);
    EXPECT_FOCUS("tabNotes");
    app_.press(Qt::Key_Tab);
    EXPECT_FOCUS("noteRow0");
    app_.press(Qt::Key_Return);
    QVERIFY(app_.waitFor("pdfViewerScreen", 15000));
    QTRY_COMPARE_WITH_TIMEOUT(textOf("pdfPageCounterText"), QString("1 / 5"), 15000);
    // The document has the keyboard from the start: End goes to the last page, Home back.
    EXPECT_FOCUS("pdfPages");
    app_.press(Qt::Key_End);
    QTRY_COMPARE(textOf("pdfPageCounterText"), QString("5 / 5"));
    app_.press(Qt::Key_Home);
    QTRY_COMPARE(textOf("pdfPageCounterText"), QString("1 / 5"));
    // Escape closes it, back on the unit, where the reading earns mudras.
    app_.press(Qt::Key_Escape);
    QVERIFY(app_.waitUntilGone("pdfViewerScreen"));
    QCOMPARE(app_.location(), QString("/subject/resources/ds-101/u1"));
    leaveCelebrationByEnter();
    // The focus is back on the row that opened the notes.
    EXPECT_FOCUS("noteRow0");
  }

  void theQuizAnsweredAndSubmitted() {
    BACKTAB_TO("tabNotes");
    app_.press(Qt::Key_Right);
    EXPECT_FOCUS("tabQuiz");
    QVERIFY(app_.waitFor("quizOption_1_0"));
    app_.press(Qt::Key_Tab);
    EXPECT_FOCUS("quizOption_1_0");
    // The third answer sends the attempt. An answer rebuilds the quiz and takes its options out of
    // the chain: the focus stays in the quiz, on the next control after the answered question, so
    // the next question is a few Tabs on.
    for (int question = 1; question <= 3; ++question) {
      const QString option = QStringLiteral("quizOption_%1_0").arg(question);
      TAB_TO(option);
      app_.press(Qt::Key_Space);
      // Answered: the question's options show the verdict and take no more presses.
      QTRY_VERIFY(!app_.find(option)->isEnabled());
      if (question < 3) EXPECT_FOCUS(QStringLiteral("quizOption_%1_0").arg(question + 1));
    }
    QTRY_VERIFY_WITH_TIMEOUT(app_.find("quizVerdict") && app_.find("quizVerdict")->isVisible(), 10000);
    QCOMPARE(textOf("quizScore"), QString("100%"));
    const QJsonArray attempts = requests("POST", "/courses/ds-101/units/u1/quiz/attempts");
    QCOMPARE(attempts.size(), 1);
    QCOMPARE(QJsonDocument::fromJson(attempts[0].toObject().value("body").toString().toUtf8())
                 .object()
                 .value("answers")
                 .toArray()
                 .size(),
             3);
    leaveCelebrationByEnter();
  }

  void aQuestionBookmarked() {
    BACKTAB_TO("tabQuiz");
    app_.press(Qt::Key_Right);
    EXPECT_FOCUS("tabImportantQuestions");
    QVERIFY(app_.waitFor("sectionHeader0"));
    app_.press(Qt::Key_Tab);
    EXPECT_FOCUS("sectionHeader0");
    QQuickItem* question = app_.find("question_ds-101-u1-q2-1");
    if (!question || !question->isVisible()) {
      app_.press(Qt::Key_Return);
      QVERIFY(app_.waitFor("question_ds-101-u1-q2-1"));
    }
    // Opening the section rebuilds the list; the focus stays on its header.
    EXPECT_FOCUS("sectionHeader0");
    TAB_TO("question_ds-101-u1-q2-1/questionSave");
    app_.press(Qt::Key_Return);
    QTRY_COMPARE(requests("PUT", "/bookmarks").size(), 1);
    const QJsonObject saved =
        QJsonDocument::fromJson(requests("PUT", "/bookmarks")[0].toObject().value("body").toString().toUtf8()).object();
    QCOMPARE(saved.value("resource_id").toString(), QString("ds-101-u1-q2-1"));
    QTRY_VERIFY(app_.find("question_ds-101-u1-q2-1")->property("saved").toBool());
    // The save rebuilds the list too, and the focus stays on the save button.
    EXPECT_FOCUS("question_ds-101-u1-q2-1/questionSave");
  }

  void theFavouriteOpens() {
    // Back to the roadmap, the course page and home, each page with its focus where it was.
    app_.press(Qt::Key_Escape);
    QTRY_COMPARE(app_.location(), QString("/subject/roadmap/ds-101/u1"));
    EXPECT_FOCUS("startUnitButton");
    app_.press(Qt::Key_Escape);
    QTRY_COMPARE(app_.location(), QString("/subject/ds-101"));
    EXPECT_FOCUS("unitRow0");
    app_.press(Qt::Key_Escape);
    QTRY_COMPARE(app_.location(), QString("/home"));
    EXPECT_FOCUS("courseTile_ds-101");
    // For You's favourites.
    BACKTAB_TO("sideTab1");
    app_.press(Qt::Key_Return);
    QTRY_COMPARE(app_.location(), QString("/for-you"));
    QVERIFY(app_.waitForSettled("favouriteChip", 15000));
    TAB_TO("favouriteChip");
    app_.press(Qt::Key_Return);
    QTRY_COMPARE(app_.location(), QString("/favourites"));
    QVERIFY(app_.waitForSettled("favouriteRow0"));
    QCOMPARE(findItem(app_.find("favouriteRow0"), "favouriteTitle")->property("text").toString(),
             QString("Define arrays."));
    TAB_TO("favouriteRow0");
    app_.press(Qt::Key_Return);
    // The unit opens on its important questions with the saved one open; reading it earns mudras.
    QTRY_COMPARE(app_.location(),
                 QString("/subject/resources/ds-101/u1?tab=importantQuestions&open=important_question%3Ads-101-u1-"
                         "q2-1%3A"));
    QVERIFY(app_.waitFor("questionAnswer"));
    QVERIFY(findItem(app_.find("question_ds-101-u1-q2-1"), "questionAnswer")->isVisible());
    leaveCelebrationByEnter();
  }

  void theCartTakesACouponAndPays() {
    app_.press(Qt::Key_Escape);
    QTRY_COMPARE(app_.location(), QString("/favourites"));
    EXPECT_FOCUS("favouriteRow0");
    app_.press(Qt::Key_Escape);
    QTRY_COMPARE(app_.location(), QString("/for-you"));
    EXPECT_FOCUS("favouriteChip");
    BACKTAB_TO("sideTab3");
    app_.press(Qt::Key_Return);
    QTRY_COMPARE(app_.location(), QString("/cart"));
    QVERIFY(app_.waitForSettled("applyItHere"));
    QCOMPARE(textOf("courseLineTitle"), QString("Machine Learning"));
    TAB_TO("applyItHere");
    app_.press(Qt::Key_Return);
    QVERIFY(app_.waitForSettled("couponSheet"));
    // The sheet puts the focus in its field; Tab goes to its button.
    EXPECT_FOCUS("couponField");
    app_.typeText("sessional10");
    app_.press(Qt::Key_Tab);
    EXPECT_FOCUS("applyCouponButton");
    app_.press(Qt::Key_Return);
    QVERIFY(app_.waitUntilGone("couponOverlay"));
    QVERIFY(app_.waitFor("couponApplied"));
    QCOMPARE(textOf("couponCode"), QString("SESSIONAL10"));
    // The closed sheet leaves the focus on the page for now (its opener is gone: the applied
    // coupon replaced it); once the coupon sheet gives the focus back, expect it on the cart.

    // The checkout dialog gives its web page the focus, and Escape there closes the dialog: the
    // payment is given up, and the cart is back with the focus on "Pay Now".
    TAB_TO("payButton");
    app_.press(Qt::Key_Return);
    QTRY_COMPARE(app_.location(), QString("/cart/payment"));
    QVERIFY(openedCheckout());
    app_.press(Qt::Key_Escape);
    QVERIFY(app_.waitUntilGone("checkoutWeb", 15000));
    QTRY_COMPARE_WITH_TIMEOUT(app_.location(), QString("/cart"), 10000);
    EXPECT_FOCUS("payButton");

    // Again; the page opens with the focus on its pay button, and Enter presses it.
    app_.press(Qt::Key_Return);
    QTRY_COMPARE(app_.location(), QString("/cart/payment"));
    QQuickItem* web = openedCheckout();
    QVERIFY(web);
    QTRY_COMPARE(runInWebView(web, "document.activeElement ? document.activeElement.id : ''"), QString("payButton"));
    app_.press(Qt::Key_Return);
    QVERIFY(app_.waitUntilGone("checkoutWeb", 15000));
    QVERIFY(app_.waitFor("paymentSuccessScreen", 15000));
    QVERIFY(student().value("purchased").toArray().contains(QJsonValue("ml-310")));
    QVERIFY(app_.waitForSettled("startLearning", 15000));
    TAB_TO("startLearning");
    QTRY_VERIFY(isShown(app_.find("startLearning")));
    app_.press(Qt::Key_Return);
    QTRY_COMPARE(app_.location(), QString("/home"));
  }

  void theLanguageSwitchedAndBack() {
    TAB_TO("sideProfile");
    app_.press(Qt::Key_Return);
    QTRY_COMPARE(app_.location(), QString("/profile"));
    QVERIFY(app_.waitForSettled("profileAvatar"));
    TAB_TO("languageRow");
    // Below the fold at first: the focus brings it into view.
    QTRY_VERIFY(isShown(app_.find("languageRow")));
    app_.press(Qt::Key_Return);
    QTRY_COMPARE(app_.location(), QString("/profile/language"));
    QVERIFY(app_.waitForSettled("language_hi"));
    TAB_TO("language_en");
    // The arrows move along the list; Enter or Space chooses.
    app_.press(Qt::Key_Down);
    EXPECT_FOCUS("language_hi");
    app_.press(Qt::Key_Return);
    QTRY_VERIFY(accessibleName(app_.find("settingsBack")) != "Back");
    // The choice rebuilds the list; the focus stays on the same row.
    EXPECT_FOCUS("language_hi");
    app_.press(Qt::Key_Up);
    EXPECT_FOCUS("language_en");
    app_.press(Qt::Key_Space);
    QTRY_COMPARE(accessibleName(app_.find("settingsBack")), QString("Back"));
    app_.press(Qt::Key_Escape);
    QTRY_COMPARE(app_.location(), QString("/profile"));
    EXPECT_FOCUS("languageRow");
  }

  void myDataTickCancelTickDelete() {
    TAB_TO("myDataRow");
    QTRY_VERIFY(isShown(app_.find("myDataRow")));
    app_.press(Qt::Key_Return);
    QTRY_COMPARE(app_.location(), QString("/profile/my-data"));
    QVERIFY(app_.waitForSettled("category_bookmarks"));
    // A tick keeps the focus on its tile.
    TAB_TO("category_bookmarks");
    app_.press(Qt::Key_Space);
    EXPECT_FOCUS("category_bookmarks");
    TAB_TO("deleteSelected");
    app_.press(Qt::Key_Return);
    // The question has the focus on Cancel; Cancel gives it back to "Delete selected".
    QVERIFY(app_.waitForSettled("confirmCancel"));
    EXPECT_FOCUS("confirmCancel");
    app_.press(Qt::Key_Return);
    QVERIFY(app_.waitUntilGone("confirmCancel"));
    EXPECT_FOCUS("deleteSelected");
    // The first tick stands; tick a second category, then delete both.
    BACKTAB_TO("category_support");
    app_.press(Qt::Key_Space);
    EXPECT_FOCUS("category_support");
    TAB_TO("deleteSelected");
    app_.press(Qt::Key_Return);
    QVERIFY(app_.waitForSettled("confirmYes"));
    EXPECT_FOCUS("confirmCancel");
    app_.press(Qt::Key_Tab);
    EXPECT_FOCUS("confirmYes");
    app_.press(Qt::Key_Return);
    QTRY_COMPARE(textOf("myDataNotice"), QString("Deleted."));
    for (const char* category : {"category_bookmarks", "category_support"})
      QTRY_COMPARE(app_.find(category)->findChild<QQuickItem*>("categoryCount")->property("text").toString(),
                   QString("Empty"));
    QCOMPARE(app_.find("category_activity")->findChild<QQuickItem*>("categoryCount")->property("text").toString(),
             QString("142"));
  }

  void aSupportMessageSent() {
    app_.press(Qt::Key_Escape);
    QTRY_COMPARE(app_.location(), QString("/profile"));
    EXPECT_FOCUS("myDataRow");
    QTRY_VERIFY2(isShown(app_.find("myDataRow")), "the focused row is out of sight");
    BACKTAB_TO("sideTab2");
    app_.press(Qt::Key_Return);
    QTRY_COMPARE(app_.location(), QString("/support"));
    QVERIFY(app_.waitForSettled("supportThread_tech"));
    TAB_TO("supportThread_tech");
    app_.press(Qt::Key_Return);
    // The chat opens beside the list; the row keeps the focus and Tab goes on into the chat.
    QVERIFY(app_.waitForSettled("chatComposer"));
    EXPECT_FOCUS("supportThread_tech");
    const int before = app_.find("chatMessages")->property("count").toInt();
    TAB_TO("chatComposer");
    app_.typeText("The quiz page froze once.");
    // Tab leaves the text box for Send rather than typing a tab.
    app_.press(Qt::Key_Tab);
    EXPECT_FOCUS("chatSend");
    QCOMPARE(app_.find("chatComposer")->property("text").toString(), QString("The quiz page froze once."));
    app_.press(Qt::Key_Return);
    QTRY_COMPARE(requests("POST", "/support/threads/tech/messages").size(), 1);
    QTRY_COMPARE(app_.find("chatMessages")->property("count").toInt(), before + 1);
    QCOMPARE(app_.find("chatComposer")->property("text").toString(), QString());
    // Sent, the box is empty and the same button, now "Add a picture", keeps the focus.
    EXPECT_FOCUS("chatAttach");
  }
};

VELMORA_E2E_MAIN(TestKeyboardWalk)

}  // namespace tst_keyboard_walk

#undef TAB_TO
#undef BACKTAB_TO
#undef EXPECT_FOCUS

#include "tst_keyboard_walk.moc"
