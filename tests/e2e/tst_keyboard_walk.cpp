// A student goes through the main flows with the keyboard alone: signs in, opens a course and a
// unit, reads its notes, leaves the celebration, watches a lesson to its end under the celebration,
// pans and zooms the mind map, opens the flash cards, takes the quiz, bookmarks a question and opens
// it from the favourites, searches the catalogue and closes the course sheets, applies a coupon and
// pays in the checkout page, switches the language, writes three good things, deletes personal data,
// writes to support, goes over the profile in the dark palette, signs out and in again. Only key
// events reach the window; each step checks where the focus is, that the focused control is shown,
// inside the overlay on top and ringed, and that what the keys asked for happened. The real app
// against the identity emulator and the devserver. Any QML warning fails the run.
#include "app/core/di/app_context.h"
#include "app/core/router/app_router.h"
#include "app/core/theme/theme_controller.h"
#include "app/core/widgets/modal_sheet_host.h"
#include "app/core/widgets/overlay_scope.h"
#include "app/features/mindmap/presentation/mindmap_page.h"
#include "app/features/video/presentation/video_player_page.h"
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
// The named item has (or gets, as a page settles) the focus.
#define EXPECT_FOCUS_ON(name) QTRY_VERIFY2(app_.hasFocus(name), qPrintable(app_.focusChain(3)))
// Whatever has the focus is a control that is shown, inside the overlay on top, and ringed.
#define EXPECT_FOCUS_SHOWN() QTRY_VERIFY2(focusFault().isEmpty(), qPrintable(focusFault()))
// The named control has the focus, and shows it.
#define EXPECT_FOCUS(name) \
  do {                     \
    EXPECT_FOCUS_ON(name); \
    EXPECT_FOCUS_SHOWN();  \
  } while (false)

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

  // The overlay on top, if one is up: the open modal sheet, else the last open overlay in the
  // window's tree (the celebration above the pages, a popup above both).
  QQuickItem* topOverlay() {
    if (app_.app()->sheets().isOpen()) return app_.find("modalSheet");
    QQuickItem* top = nullptr;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
      if (!item->isVisible()) return;
      if (auto* scope = qobject_cast<velmora::OverlayScope*>(item); scope && scope->isOpen() && scope->isEnabled())
        top = scope;
      for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(app_.window()->contentItem());
    return top;
  }
  // What is wrong with the focus: nothing has it, or the control that has it is not shown, lies
  // outside the overlay on top, or shows no ring (a field shows its caret instead); empty when
  // nothing is.
  QString focusFault() {
    QQuickItem* focused = app_.window()->activeFocusItem();
    if (!focused || focused == app_.window()->contentItem()) return QStringLiteral("nothing has the focus");
    const QString name = focused->objectName().isEmpty() ? QString::fromLatin1(focused->metaObject()->className())
                                                         : focused->objectName();
    if (!isShown(focused)) {
      const QPointF centre = focused->mapToScene(QPointF(focused->width() / 2, focused->height() / 2));
      return name + QStringLiteral(" has the focus but is not shown (centre at %1,%2)").arg(centre.x()).arg(centre.y());
    }
    QQuickItem* top = topOverlay();
    if (top && top != focused && !top->isAncestorOf(focused))
      return name + QStringLiteral(" has the focus outside the overlay on top, ") + top->objectName();
    const QString ring = ringFault(focused);
    if (!ring.isEmpty() && !(ring == QStringLiteral("no ring shown") && showsFocus(focused)))
      return name + QStringLiteral(": ") + ring;
    return {};
  }

  // The celebration that follows a study action takes the keyboard: Tab stays on "Continue" with
  // its ring, and Enter (or Escape) leaves it once "Continue" takes taps. The page beneath then has
  // the focus on a control.
  void leaveCelebration(int key = Qt::Key_Return) {
    QVERIFY(app_.waitFor("celebration", 15000));
    EXPECT_FOCUS_ON("continueBand");
    QTRY_VERIFY_WITH_TIMEOUT(app_.find("continueBand")->opacity() >= 1, 15000);
    for (int i = 0; i < 3; ++i) {
      app_.press(i == 1 ? Qt::Key_Backtab : Qt::Key_Tab, i == 1 ? Qt::ShiftModifier : Qt::NoModifier);
      EXPECT_FOCUS_ON("continueBand");
    }
    EXPECT_FOCUS_SHOWN();
    app_.press(key);
    QVERIFY(app_.waitUntilGone("celebration"));
    EXPECT_FOCUS_SHOWN();
  }
  void leaveCelebrationByEnter() { leaveCelebration(Qt::Key_Return); }
  // A celebration that may come (the server grants mudras once per resource): left as above when
  // it comes within `appearMs`.
  void leaveCelebrationIfAny(int appearMs) {
    if (QTest::qWaitFor([&] { return app_.find("celebration") != nullptr; }, appearMs)) leaveCelebration();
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
    // Signed in, home starts on its first control: the side navigation comes first, then the page.
    EXPECT_FOCUS("sideTab0");
    EXPECT_FOCUS_SHOWN();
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
    EXPECT_FOCUS_ON("pdfPages");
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

  void aLessonPlaysToItsEndUnderTheCelebration() {
    BACKTAB_TO("tabNotes");
    app_.press(Qt::Key_Left);
    EXPECT_FOCUS("tabVideos");
    QVERIFY(app_.waitFor("videoCard1"));
    // The unit's last lesson: the player closes at its end.
    TAB_TO("videoCard1");
    EXPECT_FOCUS_SHOWN();
    app_.press(Qt::Key_Return);
    QTRY_COMPARE(app_.location(), QString("/video-player"));
    QVERIFY(app_.waitFor("videoPlayerScreen"));
    auto* player = qobject_cast<velmora::VideoPlayerPage*>(app_.router().pageAt(app_.router().depth() - 1));
    QVERIFY(player);
    QTRY_VERIFY_WITH_TIMEOUT(player->status() != velmora::VideoPlayerPage::Loading, 15000);
    if (player->status() == velmora::VideoPlayerPage::Failed) {
      std::fprintf(stderr, "the media backend cannot play the clip here: the lesson's end is not walked\n");
      app_.press(Qt::Key_Escape);
      QTRY_VERIFY(app_.location().startsWith("/subject/resources/ds-101/u1"));
      return;
    }
    // Near its end the lesson earns mudras: the celebration comes over the playing lesson and
    // keeps the keyboard while the lesson ends and the player closes beneath it.
    QVERIFY(app_.waitFor("celebration", 30000));
    EXPECT_FOCUS_ON("continueBand");
    QTRY_VERIFY_WITH_TIMEOUT(app_.location().startsWith("/subject/resources/ds-101/u1"), 30000);
    for (int i = 0; i < 4; ++i) {
      app_.press(Qt::Key_Tab);
      EXPECT_FOCUS_ON("continueBand");
    }
    // Escape is "Continue": it closes the celebration, not the page beneath.
    leaveCelebration(Qt::Key_Escape);
    QVERIFY(app_.location().startsWith("/subject/resources/ds-101/u1"));
    EXPECT_FOCUS("videoCard1");
  }

  void theMindMapPansAndZoomsAndTheFlashCardsOpen() {
    BACKTAB_TO("tabVideos");
    for (int i = 0; i < 4; ++i) app_.press(Qt::Key_Right);
    EXPECT_FOCUS("tabCheatsheet");
    QVERIFY(app_.waitFor("mindmapsRow"));
    TAB_TO("mindmapsRow");
    app_.press(Qt::Key_Return);
    QVERIFY(app_.waitForSettled("mindmapCanvas", 15000));
    leaveCelebrationIfAny(4000);
    auto* map = qobject_cast<velmora::MindmapPage*>(app_.router().pageAt(app_.router().depth() - 1));
    QVERIFY(map && map->screenState());
    TAB_TO("mindmapCanvas");
    EXPECT_FOCUS_SHOWN();
    const auto* view = map->screenState();
    const double zoom = view->transform().scale;
    app_.press(Qt::Key_Plus);
    QCOMPARE(view->transform().scale, zoom * 1.25);
    const QPointF at = view->transform().translation;
    app_.press(Qt::Key_Right, Qt::ControlModifier);
    QVERIFY(view->transform().translation.x() < at.x());
    app_.press(Qt::Key_Down, Qt::ShiftModifier);
    QVERIFY(view->transform().translation.y() < at.y());
    app_.press(Qt::Key_Minus);
    QCOMPARE(view->transform().scale, zoom);
    app_.press(Qt::Key_Escape);
    QTRY_VERIFY(app_.location().startsWith("/subject/resources/ds-101/u1"));
    leaveCelebrationIfAny(4000);
    EXPECT_FOCUS("mindmapsRow");

    // The flash cards: a celebration over the screen as it opens leaves the focus on it.
    BACKTAB_TO("flashcardsRow");
    app_.press(Qt::Key_Return);
    QVERIFY(app_.waitForSettled("flashcardsScreen", 15000));
    leaveCelebrationIfAny(4000);
    TAB_TO("flipButton");
    EXPECT_FOCUS_SHOWN();
    app_.press(Qt::Key_Space);
    QVERIFY(app_.waitForSettled("revisitButton"));
    app_.press(Qt::Key_Escape);
    QTRY_VERIFY(app_.location().startsWith("/subject/resources/ds-101/u1"));
    leaveCelebrationIfAny(4000);
    EXPECT_FOCUS("flashcardsRow");
  }

  void theQuizAnsweredAndSubmitted() {
    BACKTAB_TO("tabCheatsheet");
    app_.press(Qt::Key_Left);
    app_.press(Qt::Key_Left);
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
    // The celebration's opener went with the quiz's rebuild: the focus is on the page's first
    // control, or still in the quiz.
    if (app_.hasFocus("backButton") || app_.hasFocus("centeredProfileButton"))
      TAB_TO("tabQuiz");
    else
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

  void theCatalogueSearchedAndTheCourseSheetsClosed() {
    TAB_TO("sideSearch");
    app_.press(Qt::Key_Return);
    QTRY_COMPARE(app_.location(), QString("/search"));
    QVERIFY(app_.waitForSettled("exploreSearchField", 15000));
    TAB_TO("exploreSearchField");
    EXPECT_FOCUS_SHOWN();
    app_.press(Qt::Key_Return);
    QTRY_COMPARE(app_.location(), QString("/search/find"));
    QVERIFY(app_.waitForSettled("searchInput"));
    EXPECT_FOCUS("searchInput");
    app_.typeText("data");
    QVERIFY(app_.waitForSettled("resultRow_dbms-202"));
    TAB_TO("resultRow_dbms-202");
    EXPECT_FOCUS_SHOWN();
    app_.press(Qt::Key_Return);
    QTRY_COMPARE(app_.location(), QString("/subject/dbms-202"));
    QVERIFY(app_.waitForSettled("enrollButton", 15000));

    // The review sheet: Escape closes it, and the focus is back on the button that opened it.
    TAB_TO("writeReviewButton");
    EXPECT_FOCUS_SHOWN();
    app_.press(Qt::Key_Return);
    QVERIFY(app_.waitForSettled("postReviewButton"));
    EXPECT_FOCUS_SHOWN();
    app_.press(Qt::Key_Escape);
    QVERIFY(app_.waitUntilGone("postReviewButton"));
    EXPECT_FOCUS("writeReviewButton");
    EXPECT_FOCUS_SHOWN();

    // The packages sheet of a course not bought, likewise.
    BACKTAB_TO("enrollButton");
    app_.press(Qt::Key_Return);
    QVERIFY(app_.waitForSettled("packagesSheet"));
    EXPECT_FOCUS_SHOWN();
    app_.press(Qt::Key_Escape);
    QVERIFY(app_.waitUntilGone("packagesSheet"));
    EXPECT_FOCUS("enrollButton");
    EXPECT_FOCUS_SHOWN();

    // "Get Topper" goes to the checkout, whose opener goes with the sheet: Escape there gives the
    // payment up, and the course page has the focus on a control again.
    app_.press(Qt::Key_Return);
    QVERIFY(app_.waitForSettled("packagesSheet"));
    QVERIFY(app_.waitFor("plan_topper"));
    QTRY_VERIFY(app_.find("packagesBuy")->isEnabled());
    TAB_TO("packagesBuy");
    app_.press(Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(app_.location(), QString("/cart/payment"), 10000);
    QVERIFY(openedCheckout());
    app_.press(Qt::Key_Escape);
    QVERIFY(app_.waitUntilGone("checkoutWeb", 15000));
    QTRY_COMPARE_WITH_TIMEOUT(app_.location(), QString("/subject/dbms-202"), 10000);
    EXPECT_FOCUS_SHOWN();

    app_.press(Qt::Key_Escape);
    QTRY_COMPARE(app_.location(), QString("/search/find"));
    EXPECT_FOCUS_SHOWN();
    app_.press(Qt::Key_Escape);
    QTRY_COMPARE(app_.location(), QString("/search"));
    EXPECT_FOCUS_SHOWN();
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

  void threeGoodThingsWrittenAndDone() {
    BACKTAB_TO("sideTab1");
    app_.press(Qt::Key_Return);
    QTRY_COMPARE(app_.location(), QString("/for-you"));
    // What the exercise's card on For you opens.
    app_.router().pushLocation("/relax/three_good_things");
    QVERIFY(app_.waitForSettled("goodThing0"));
    for (int i = 0; i < 3; ++i) {
      TAB_TO(QStringLiteral("goodThing%1/input").arg(i));
      EXPECT_FOCUS_SHOWN();
      app_.typeText(QStringLiteral("A good thing, number %1").arg(i + 1));
    }
    TAB_TO("threeGoodDone");
    EXPECT_FOCUS_SHOWN();
    app_.press(Qt::Key_Return);
    // "Done" went with the entries: the end view starts on its button.
    QVERIFY(app_.waitForSettled("backToVelmora"));
    EXPECT_FOCUS("backToVelmora");
    EXPECT_FOCUS_SHOWN();
    app_.press(Qt::Key_Return);
    QTRY_COMPARE(app_.location(), QString("/for-you"));
    EXPECT_FOCUS_SHOWN();
    TAB_TO("sideProfile");
    app_.press(Qt::Key_Return);
    QTRY_COMPARE(app_.location(), QString("/profile"));
    QVERIFY(app_.waitForSettled("profileAvatar"));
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

  // The profile in the dark palette: every control Tab reaches on the way is ringed.
  void theProfileInTheDarkPalette() {
    BACKTAB_TO("sideProfile");
    app_.press(Qt::Key_Return);
    QTRY_COMPARE(app_.location(), QString("/profile"));
    QVERIFY(app_.waitForSettled("profileAvatar"));
    TAB_TO("themeChip_dark");
    app_.press(Qt::Key_Space);
    QTRY_COMPARE(velmora::ThemeController::mode(), QString("dark"));
    EXPECT_FOCUS("themeChip_dark");
    for (const char* control : {"languageRow", "notificationsRow", "passwordRow", "myDataRow", "logOutButton"}) {
      TAB_TO(control);
      EXPECT_FOCUS_SHOWN();
    }
  }

  // Signed out, the sign-in page starts on its first control; signed in again, so does home.
  void signedOutAndInAgain() {
    EXPECT_FOCUS("logOutButton");
    app_.press(Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(app_.location(), QString("/login"), 15000);
    QVERIFY(app_.waitForSettled("googleButton", 15000));
    EXPECT_FOCUS("googleButton");
    EXPECT_FOCUS_SHOWN();
    TAB_TO("toEmail");
    app_.press(Qt::Key_Return);
    EXPECT_FOCUS("emailField");
    app_.typeText(email_);
    app_.press(Qt::Key_Tab);
    EXPECT_FOCUS("passwordField");
    app_.typeText("walk-secret-1");
    app_.press(Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(app_.location(), QString("/home"), 15000);
    EXPECT_FOCUS("sideTab0");
    EXPECT_FOCUS_SHOWN();
  }
};

VELMORA_E2E_MAIN(TestKeyboardWalk)

}  // namespace tst_keyboard_walk

#undef TAB_TO
#undef BACKTAB_TO
#undef EXPECT_FOCUS
#undef EXPECT_FOCUS_ON
#undef EXPECT_FOCUS_SHOWN

#include "tst_keyboard_walk.moc"
