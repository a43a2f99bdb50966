// The login and sign-up screens in QML over their real pages and a fake repository: the two
// layouts of each, the keyboard path of the e-mail sign-in, the error band, the device sheets
// (dark layer, heights, the form rising with an on-screen keyboard) and the masked roll number.
// Any QML warning fails the test.
#include "app/core/layout/scale.h"
#include "app/core/strings/app_strings.h"
#include "app/core/theme/app_fonts.h"
#include "app/core/theme/theme_controller.h"
#include "app/features/auth/presentation/login_page.h"
#include "app/features/auth/presentation/signup_page.h"
#include "tests/fakes/fake_auth_repository.h"
#include "tests/fakes/fake_input_panel.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QCoro/QCoroTask>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickWindow>
#include "tests/fakes/fake_page_context.h"

#include <QtTest>

#include <cmath>

using namespace velmora;
using velmora::test::findItem;

namespace tst_auth_screens_view {

namespace {

// The texts of the visible text items under `from`, as set (styled texts keep their markup).
QStringList shownTexts(QQuickItem* from) {
  QStringList out;
  if (!from || !from->isVisible()) return out;
  if (from->inherits("QQuickText")) out << from->property("text").toString();
  for (QQuickItem* child : from->childItems()) out << shownTexts(child);
  return out;
}

}  // namespace

class TestAuthScreensView : public QObject {
  Q_OBJECT

  std::shared_ptr<test::FakeAuthRepository> repo_;
  test::ScreenHost host_;
  std::unique_ptr<QObject> page_;
  test::FakePageContext pages_;

  LoginPage* login() { return static_cast<LoginPage*>(page_.get()); }

  // The control that has the keyboard focus, by name: the focused item or its nearest named
  // ancestor (a field's "input" counts as its field).
  QString focused() const {
    for (QQuickItem* item = host_.window()->activeFocusItem(); item; item = item->parentItem())
      if (!item->objectName().isEmpty() && item->objectName() != "input") return item->objectName();
    return {};
  }
  // Presses Tab `count` times; the controls reached, in order. Each must be shown, show its focus
  // indicator and have an accessible name.
  QStringList tabThrough(int count, Qt::KeyboardModifiers modifiers = {}) {
    QStringList reached;
    for (int i = 0; i < count; ++i) {
      QTest::keyClick(host_.window(), Qt::Key_Tab, modifiers);
      QQuickItem* item = host_.window()->activeFocusItem();
      if (!item) return reached << "(none)";
      reached << focused();
      if (!test::isShown(item)) reached.last() += " (not shown)";
      if (!test::showsFocus(item)) reached.last() += " (no focus indicator)";
      if (test::accessibleName(item).isEmpty()) reached.last() += " (no accessible name)";
    }
    return reached;
  }
  SignUpPage* signUp() { return static_cast<SignUpPage*>(page_.get()); }

  void show(const char* screen, QObject* page, int width, int height = 860) {
    page_.reset(page);
    host_.show("Velmora.Auth", screen, QSize(width, height), page, {.waitForFirstFrame = false});
  }
  void showSignUp(QSize size) {
    auto cubit = std::make_shared<SignUpCubit>(std::make_shared<RegisterStudent>(repo_),
                                               std::make_shared<GetSignedInIdentity>(repo_));
    show("SignUpScreen", new SignUpPage(pages_, cubit, [] { return std::optional<QString>(); }), size.width(),
         size.height());
  }
  void showLogin(int width) {
    auto cubit = std::make_shared<LoginCubit>(
        LoginCubit::UseCases{std::make_shared<SignInWithGoogle>(repo_), std::make_shared<SignInWithApple>(repo_),
                             std::make_shared<SignInWithEmail>(repo_), std::make_shared<RevokeDevice>(repo_),
                             std::make_shared<GetRevokeStatus>(repo_), std::make_shared<SubmitRevokeRequest>(repo_)});
    show("LoginScreen", new LoginPage(pages_, cubit), width);
  }

 private slots:
  void initTestCase() { test::prepareViewTest(); }
  void init() {
    repo_ = std::make_shared<test::FakeAuthRepository>();
    pages_ = {};
  }
  void cleanup() {
    repo_->release();
    host_.close();
    page_.reset();
  }

  void layoutFollowsTheWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("sideBySide");
    QTest::newRow("839") << 839 << false;
    QTest::newRow("840") << 840 << true;
  }
  void layoutFollowsTheWidth() {
    QFETCH(int, width);
    QFETCH(bool, sideBySide);
    test::WarningGuard guard;
    showLogin(width);
    QQuickItem* hero = host_.item("heroPlace");
    QQuickItem* panel = host_.item("panelArea");
    if (sideBySide) {
      QCOMPARE(hero->width(), width / 2.0);
      QCOMPARE(hero->height(), 860.0);
      QCOMPARE(panel->x(), width / 2.0);
    } else {
      QCOMPARE(hero->width(), double(width));
      QVERIFY(hero->height() > 0);
      QCOMPARE(hero->height(), panel->y());
      QCOMPARE(panel->y() + panel->height(), 860.0);
    }
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void enterSubmitsTheEmailSignIn() {
    test::WarningGuard guard;
    showLogin(1000);
    QVERIFY(!host_.item("emailField")->isVisible());
    host_.click(host_.item("toEmail"));
    QVERIFY(login()->emailMode());
    QQuickItem* email = findItem(host_.item("emailField"), "input");
    QQuickItem* password = findItem(host_.item("passwordField"), "input");
    email->forceActiveFocus();
    host_.type("a@b.c");
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QVERIFY(password->hasActiveFocus());
    host_.type("pw");
    repo_->signInAnswer = Err{ServerFailure("Wrong password.")};
    QTest::keyClick(host_.window(), Qt::Key_Return);
    QTRY_COMPARE(repo_->calls, QStringList{"email:[a@b.c]:[pw]"});
    QTRY_VERIFY(host_.item("errorBand")->isVisible());
    QCOMPARE(host_.item("errorText")->property("text").toString(), "Wrong password.");
    // The typed text and the mode survive the failure.
    QCOMPARE(email->property("text").toString(), "a@b.c");
    QVERIFY(host_.item("emailField")->isVisible());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // Everything the panel offers, with the keyboard alone: Tab goes round the shown controls in
  // reading order, Enter or Space acts, and opening the e-mail mode puts the caret in its first
  // field.
  void theSignInPanelWithTheKeyboard() {
    test::WarningGuard guard;
    showLogin(1000);
    const QStringList google{"googleButton", "registerRow", "toEmail"};
    QCOMPARE(tabThrough(6), google + google);
    QCOMPARE(tabThrough(2, Qt::ShiftModifier), (QStringList{"registerRow", "googleButton"}));

    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QCOMPARE(focused(), "toEmail");
    QTest::keyClick(host_.window(), Qt::Key_Return);
    QVERIFY(login()->emailMode());
    QTRY_COMPARE(focused(), "emailField");
    host_.type("a@b.c");
    QCOMPARE(tabThrough(3), (QStringList{"passwordField", "emailButton", "toGoogle"}));
    QCOMPARE(tabThrough(1), QStringList{"emailField"});
    QCOMPARE(findItem(host_.item("emailField"), "input")->property("text").toString(), "a@b.c");

    // Back to Google: the focus goes to the Google button, and Space signs in with it.
    QTest::keyClick(host_.window(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), "toGoogle");
    QTest::keyClick(host_.window(), Qt::Key_Space);
    QVERIFY(!login()->emailMode());
    QTRY_COMPARE(focused(), "googleButton");
    repo_->held = true;
    QTest::keyClick(host_.window(), Qt::Key_Space);
    QCOMPARE(repo_->calls, QStringList{"google"});
    // While it runs the focus stays put and nothing else starts.
    QCOMPARE(focused(), "googleButton");
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QTest::keyClick(host_.window(), Qt::Key_Return);
    QCOMPARE(repo_->calls, QStringList{"google"});
    repo_->release();

    // "register" with the keyboard, where the focus was left.
    QTRY_VERIFY(!login()->busy());
    QCOMPARE(focused(), "registerRow");
    QTest::keyClick(host_.window(), Qt::Key_Enter);
    QTRY_COMPARE(repo_->calls, (QStringList{"google", "google"}));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // While a device sheet is up the keys stay in it: what is typed, Enter and Tab reach nothing of
  // the login screen below. Tab reaches the sheet's button and Enter presses it.
  void typingUnderADeviceSheetChangesNothingBelow() {
    test::WarningGuard guard;
    showLogin(1000);
    host_.click(host_.item("toEmail"));
    QTRY_COMPARE(focused(), "emailField");
    host_.type("a@b.c");
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    host_.type("pw");
    repo_->signInAnswer = Ok{SignInOutcome::deviceExists};
    QTest::keyClick(host_.window(), Qt::Key_Return);
    QTRY_COMPARE(login()->sheet(), LoginPage::RevokeSheet);
    auto signIns = [this] { return repo_->calls.filter("email:").size(); };
    QCOMPARE(signIns(), 1);

    QQuickItem* password = findItem(host_.item("passwordField"), "input");
    host_.type("zz");
    QTest::keyClick(host_.window(), Qt::Key_Backspace);
    QTest::keyClick(host_.window(), Qt::Key_Return);
    QCOMPARE(password->property("text").toString(), "pw");
    QCOMPARE(signIns(), 1);
    QVERIFY(!repo_->calls.contains("revoke"));
    // Tab goes round the sheet's one button.
    QCOMPARE(tabThrough(3), (QStringList{"revokeButton", "revokeButton", "revokeButton"}));
    QTest::keyClick(host_.window(), Qt::Key_Return);
    QTRY_VERIFY(repo_->calls.contains("revoke"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void theRevokeFormTakesWhatIsTypedAndTheWholeBoxTakesTheClick() {
    test::WarningGuard guard;
    showLogin(1000);
    host_.click(host_.item("toEmail"));
    QTRY_COMPARE(focused(), "emailField");
    host_.type("a@b.c");
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    host_.type("pw");
    repo_->signInAnswer = Ok{SignInOutcome::deviceExhausted};
    QTest::keyClick(host_.window(), Qt::Key_Return);
    QTRY_COMPARE(login()->sheet(), LoginPage::RequestRevokeSheet);
    QCOMPARE(tabThrough(1), QStringList{"requestRevokeButton"});
    QTest::keyClick(host_.window(), Qt::Key_Space);
    QTRY_COMPARE(login()->sheet(), LoginPage::RevokeFormSheet);
    // The form's field has the keys at once.
    QCOMPARE(focused(), "reasonField");
    host_.type("lost it");
    QCOMPARE(login()->reason(), "lost it");
    QCOMPARE(findItem(host_.item("passwordField"), "input")->property("text").toString(), "pw");

    // Away to the button, then a click low in the box, far below the one line of text.
    QCOMPARE(tabThrough(1), QStringList{"submitReasonButton"});
    QQuickItem* box = host_.item("reasonBox");
    QTest::mouseClick(host_.window(), Qt::LeftButton, {},
                      box->mapToScene({box->width() / 2, box->height() - 6}).toPoint());
    QCOMPARE(focused(), "reasonField");
    host_.type(" now");
    QCOMPARE(login()->reason(), "lost it now");
    QCOMPARE(tabThrough(2), (QStringList{"submitReasonButton", "reasonField"}));
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QTest::keyClick(host_.window(), Qt::Key_Return);
    QTRY_COMPARE(login()->sheet(), LoginPage::InReviewSheet);
    QCOMPARE(repo_->calls.last(), "request:[lost it now]");
    QCOMPARE(tabThrough(1), QStringList{"ayeCaptainButton"});
    QTest::keyClick(host_.window(), Qt::Key_Return);
    QTRY_COMPARE(login()->sheet(), LoginPage::NoSheet);
    // The login screen takes the keys again, where they were.
    QTRY_COMPARE(focused(), "passwordField");
    host_.type("2");
    QCOMPARE(findItem(host_.item("passwordField"), "input")->property("text").toString(), "pw2");
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // Tab goes through the sign-up form in reading order and never to a control that is not shown;
  // Enter and Space follow the links.
  void theSignUpFormWithTheKeyboard_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("wide") << QSize(1280, 800);
    QTest::newRow("narrow") << QSize(700, 860);
  }
  void theSignUpFormWithTheKeyboard() {
    QFETCH(QSize, size);
    test::WarningGuard guard;
    showSignUp(size);
    const QStringList form{"nameField",      "rollField", "friendField", "startButton",
                           "haveAccountRow", "termsLink", "privacyLink"};
    QCOMPARE(tabThrough(int(form.size()) + 1), form + QStringList{"nameField"});
    QCOMPARE(tabThrough(2, Qt::ShiftModifier), (QStringList{"privacyLink", "termsLink"}));
    QTest::keyClick(host_.window(), Qt::Key_Return);
    QCOMPARE(pages_.pushed, QStringList{"/profile/terms"});
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QTest::keyClick(host_.window(), Qt::Key_Space);
    QCOMPARE(pages_.pushed, (QStringList{"/profile/terms", "/profile/privacy"}));
    QCOMPARE(tabThrough(3, Qt::ShiftModifier), (QStringList{"termsLink", "haveAccountRow", "startButton"}));
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QCOMPARE(focused(), "haveAccountRow");
    QTest::keyClick(host_.window(), Qt::Key_Return);
    QCOMPARE(pages_.gone, QStringList{"/login"});
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void busyGoogleButtonAndInertRegisterRow() {
    test::WarningGuard guard;
    showLogin(1000);
    repo_->held = true;
    host_.click(host_.item("googleButton"));
    QQuickItem* google = host_.item("googleButton");
    QCOMPARE(google->property("label").toString(), "Signing in with Google");
    QVERIFY(findItem(google, "spinner")->isVisible());
    QCOMPARE(host_.item("registerRow")->opacity(), 0.5);
    host_.click(host_.item("registerRow"));
    host_.click(host_.item("toEmail"));
    QVERIFY(!login()->emailMode());
    QCOMPARE(repo_->calls, QStringList{"google"});
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void sheetLayerTakesEveryTap() {
    test::WarningGuard guard;
    showLogin(1000);
    repo_->signInAnswer = Ok{SignInOutcome::deviceExists};
    login()->onGoogle();
    QTRY_COMPARE(login()->sheet(), LoginPage::RevokeSheet);
    QVERIFY(host_.item("scrim")->isVisible());
    QCOMPARE(findItem(host_.item("revokeButton"), "caption")->property("text").toString(), "Revoke device (2/2)");
    // A tap on the layer where the Google button lies changes nothing.
    host_.click(host_.item("googleButton"));
    QCOMPARE(repo_->calls.count("google"), 1);
    QCOMPARE(login()->sheet(), LoginPage::RevokeSheet);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void deviceSheetsSitAtTheBottomAndOnlyTheFormRisesWithTheKeyboard_data() {
    QTest::addColumn<int>("sheet");
    QTest::addColumn<double>("designHeight");
    QTest::addColumn<bool>("rises");
    QTest::newRow("revoke") << int(LoginPage::RevokeSheet) << 366.0 << false;
    QTest::newRow("request for revoke") << int(LoginPage::RequestRevokeSheet) << 400.0 << false;
    QTest::newRow("revoke-request form") << int(LoginPage::RevokeFormSheet) << 441.0 << true;
    QTest::newRow("request under review") << int(LoginPage::InReviewSheet) << 441.0 << false;
  }
  void deviceSheetsSitAtTheBottomAndOnlyTheFormRisesWithTheKeyboard() {
    QFETCH(int, sheet);
    QFETCH(double, designHeight);
    QFETCH(bool, rises);
    test::WarningGuard guard;
    test::FakeInputPanel keyboard;
    showLogin(1000);
    repo_->signInAnswer =
        Ok{sheet == LoginPage::RevokeSheet ? SignInOutcome::deviceExists : SignInOutcome::deviceExhausted};
    login()->onGoogle();
    QTRY_VERIFY(login()->sheet() != LoginPage::NoSheet);
    if (sheet == LoginPage::RevokeFormSheet || sheet == LoginPage::InReviewSheet) login()->onOpenRevokeForm();
    if (sheet == LoginPage::InReviewSheet) {
      login()->setReason("Lost my laptop");
      login()->onSubmitReason();
    }
    QTRY_COMPARE(int(login()->sheet()), sheet);

    QQuickItem* body = host_.item("sheet");
    const double s = Scale::factor();
    auto bottom = [&] { return body->mapToScene({0, body->height()}).y(); };
    QCOMPARE(body->height(), (designHeight - 24) * s);
    QCOMPARE(body->width(), 1000.0);
    QCOMPARE(bottom(), 860.0);

    keyboard.show(QRectF(0, 860 - 280, 1000, 280));
    QCOMPARE(bottom(), rises ? 860.0 - 280 : 860.0);
    // The dark layer still covers the whole window.
    QCOMPARE(host_.item("scrim")->height(), 860.0);
    keyboard.hide();
    QCOMPARE(bottom(), 860.0);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void revokeFormAsksForNoAiAnswersInMediumWeight() {
    test::WarningGuard guard;
    showLogin(1000);
    repo_->signInAnswer = Ok{SignInOutcome::deviceExhausted};
    login()->onGoogle();
    QTRY_COMPARE(login()->sheet(), LoginPage::RequestRevokeSheet);
    login()->onOpenRevokeForm();
    QTRY_COMPARE(login()->sheet(), LoginPage::RevokeFormSheet);
    QQuickItem* text = host_.item("revokeFormText");
    // On one line, the paragraph is as wide as its first run at the body's weight and the second
    // at medium weight.
    text->setProperty("wrapMode", 0);
    const QFont body = text->property("font").value<QFont>();
    QFont medium = body;
    medium.setWeight(QFont::Medium);
    const QString first = AppStrings::helpUsUnderstandWhyYouReally();
    const QString second = AppStrings::noAiAnswersPlease();
    const double allBody = QFontMetricsF(body).horizontalAdvance(first + second);
    const double withMedium =
        QFontMetricsF(body).horizontalAdvance(first) + QFontMetricsF(medium).horizontalAdvance(second);
    QVERIFY(withMedium - allBody > 1);
    QVERIFY2(std::abs(text->implicitWidth() - withMedium) < 0.5, qPrintable(QString::number(text->implicitWidth())));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void signUpLayoutFollowsTheWindow_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("wide");
    QTest::addColumn<double>("narrowHeroHeight");
    QTest::newRow("wide at the breakpoint") << QSize(840, 860) << true << 0.0;
    QTest::newRow("wide") << QSize(1280, 800) << true << 0.0;
    QTest::newRow("narrow") << QSize(839, 860) << false << 372.0;
    QTest::newRow("narrow, short window: at least 300") << QSize(700, 600) << false << 300.0;
    QTest::newRow("narrow, tall window: at most 404") << QSize(700, 1100) << false << 404.0;
  }
  void signUpLayoutFollowsTheWindow() {
    QFETCH(QSize, size);
    QFETCH(bool, wide);
    QFETCH(double, narrowHeroHeight);
    test::WarningGuard guard;
    showSignUp(size);
    const double s = Scale::factor();
    QQuickItem* wideHero = host_.item("wideHero");
    QQuickItem* narrowHero = host_.item("narrowHero");
    QQuickItem* scroller = host_.item("scroller");
    QQuickItem* form = host_.item("signUpForm");
    QCOMPARE(wideHero->isVisible(), wide);
    QCOMPARE(narrowHero->isVisible(), !wide);
    QQuickItem* hero = wide ? wideHero : narrowHero;
    // The carousel's dots sit 28.8 above the hero's bottom edge.
    QQuickItem* dots = findItem(hero, "heroDots");
    QCOMPARE(hero->mapToScene({0, hero->height()}).y() - dots->mapToScene({0, dots->height()}).y(), 28.8);
    const QRectF formBox(form->mapToScene({0, 0}), QSizeF(form->width(), form->height()));
    if (wide) {
      // The hero fills the left half at full height; the form is centred in the right half.
      QCOMPARE(QRectF(wideHero->mapToScene({0, 0}), QSizeF(wideHero->width(), wideHero->height())),
               QRectF(0, 0, size.width() / 2.0, size.height()));
      QCOMPARE(scroller->x(), size.width() / 2.0);
      QCOMPARE(form->width(), std::min(480 * s, size.width() / 2.0 - 48 * s));
      QVERIFY(std::abs(formBox.center().x() - size.width() * 0.75) <= 0.5);  // anchors keep whole pixels
      QVERIFY(std::abs(formBox.center().y() - size.height() / 2.0) <= 1 || formBox.top() == 32 * s);
    } else {
      // One column: the hero across the width, then the form.
      QCOMPARE(narrowHero->width(), double(size.width()));
      QCOMPARE(narrowHero->height(), narrowHeroHeight);
      QCOMPARE(scroller->width(), double(size.width()));
      QVERIFY(formBox.top() >= narrowHero->height());
      QVERIFY(std::abs(formBox.center().x() - size.width() / 2.0) <= 0.5);
    }
    // Whatever does not fit can be scrolled to.
    QVERIFY(scroller->property("contentHeight").toDouble() >= formBox.bottom() - scroller->mapToScene({0, 0}).y());

    const QStringList texts = shownTexts(host_.root());
    for (const char* text :
         {"Sign up on <b>VELMORA.</b>", "Authorize with your student details.", "Enter your name",
          "Enter your university ID/roll number", "Friend's username (optional)", "Start Learning", "Have an account?"})
      QVERIFY2(texts.contains(text), text);
    QVERIFY(!host_.item("appleNote")->isVisible());
    QQuickItem* legal = host_.item("legal");
    QVERIFY(legal->width() <= 340 * s);
    // The sentence takes two lines at this width and the links the next one: no empty line between.
    QQuickItem* sentence = host_.item("legalSentence");
    QCOMPARE(sentence->property("lineCount").toInt(), 2);
    QCOMPARE(host_.item("legalLinks")->y(), sentence->height());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void rollNumberIsDrawnMaskedAndKeptRaw() {
    test::WarningGuard guard;
    showSignUp({700, 860});
    QQuickItem* roll = host_.item("rollField");
    findItem(roll, "input")->forceActiveFocus();
    host_.type("21CS0042");
    QCOMPARE(findItem(roll, "shown")->property("text").toString(), "******42");
    QCOMPARE(signUp()->cubit()->state().rollNo, "21CS0042");
    QVERIFY(!host_.item("startButton")->property("active").toBool());  // no name yet
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

QTEST_MAIN(TestAuthScreensView)

}  // namespace tst_auth_screens_view

#include "tst_auth_screens_view.moc"
