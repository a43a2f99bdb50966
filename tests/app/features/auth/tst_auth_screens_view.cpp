// The login and sign-up screens in QML over their real pages and a fake repository: the two
// layouts, the keyboard path of the e-mail sign-in, the error band, the sheets' dark layer and
// the masked roll number. Any QML warning fails the test.
#include "app/core/strings/app_strings.h"
#include "app/core/theme/app_fonts.h"
#include "app/core/theme/theme_controller.h"
#include "app/features/auth/presentation/login_page.h"
#include "app/features/auth/presentation/signup_page.h"
#include "tests/fakes/fake_auth_repository.h"
#include "tests/fakes/test_support.h"

#include <QCoro/QCoroTask>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace velmora;

namespace {

QQuickItem* item(QQuickItem* from, const char* name) {
  if (!from) return nullptr;
  if (from->objectName() == QLatin1String(name)) return from;
  for (QQuickItem* child : from->childItems())
    if (QQuickItem* found = item(child, name)) return found;
  return nullptr;
}

}  // namespace

class TestAuthScreensView : public QObject {
  Q_OBJECT

  std::shared_ptr<test::FakeAuthRepository> repo_;
  std::unique_ptr<QQuickWindow> window_;
  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QObject> page_;
  QQuickItem* root_ = nullptr;
  QStringList went_;

  QQuickItem* find(const char* name) {
    QQuickItem* found = item(root_, name);
    if (!found) qWarning("no item %s", name);
    return found;
  }
  void click(QQuickItem* at) {
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, at->mapToScene({at->width() / 2, at->height() / 2}).toPoint());
  }
  void type(const char* text) {
    for (const char* c = text; *c; ++c) QTest::keyClick(window_.get(), *c);
  }
  LoginPage* login() { return static_cast<LoginPage*>(page_.get()); }
  SignUpPage* signUp() { return static_cast<SignUpPage*>(page_.get()); }

  void show(const char* screen, QObject* page, int width) {
    page_.reset(page);
    window_ = std::make_unique<QQuickWindow>();
    window_->resize(width, 860);
    QQmlComponent component(engine_.get(), QUrl(QString("qrc:/qt/qml/Velmora/features/auth/presentation/") + screen));
    root_ = qobject_cast<QQuickItem*>(component.createWithInitialProperties({{"page", QVariant::fromValue(page)}}));
    QVERIFY2(root_, qPrintable(component.errorString()));
    root_->setParentItem(window_->contentItem());
    root_->setSize(window_->size());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void showLogin(int width) {
    auto cubit = std::make_shared<LoginCubit>(LoginCubit::UseCases{
        std::make_shared<SignInWithGoogle>(repo_), std::make_shared<SignInWithApple>(repo_),
        std::make_shared<SignInWithEmail>(repo_), std::make_shared<RevokeDevice>(repo_),
        std::make_shared<GetRevokeStatus>(repo_), std::make_shared<SubmitRevokeRequest>(repo_)});
    cubit->dismiss();
    show("LoginScreen.qml", new LoginPage(cubit, [this](const QString& to) { went_ << to; }), width);
  }

 private slots:
  void initTestCase() {
    test::isolateUserFolders();
    AppFonts::registerAll();
    QCoro::waitFor(ThemeController::load(nullptr, nullptr));
    AppStrings::use(QStringLiteral("en"));
    engine_ = std::make_unique<QQmlEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
  }
  void init() {
    repo_ = std::make_shared<test::FakeAuthRepository>();
    went_.clear();
  }
  void cleanup() {
    repo_->release();
    delete root_;
    root_ = nullptr;
    window_.reset();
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
    QQuickItem* hero = find("heroPlace");
    QQuickItem* panel = find("panelArea");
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
    QVERIFY(!find("emailField")->isVisible());
    click(find("toEmail"));
    QVERIFY(login()->emailMode());
    QQuickItem* email = item(find("emailField"), "input");
    QQuickItem* password = item(find("passwordField"), "input");
    email->forceActiveFocus();
    type("a@b.c");
    QTest::keyClick(window_.get(), Qt::Key_Tab);
    QVERIFY(password->hasActiveFocus());
    type("pw");
    repo_->signInAnswer = Err{ServerFailure("Wrong password.")};
    QTest::keyClick(window_.get(), Qt::Key_Return);
    QTRY_COMPARE(repo_->calls, QStringList{"email:[a@b.c]:[pw]"});
    QTRY_VERIFY(find("errorBand")->isVisible());
    QCOMPARE(find("errorText")->property("text").toString(), "Wrong password.");
    // The typed text and the mode survive the failure.
    QCOMPARE(email->property("text").toString(), "a@b.c");
    QVERIFY(find("emailField")->isVisible());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void busyGoogleButtonAndInertRegisterRow() {
    test::WarningGuard guard;
    showLogin(1000);
    repo_->held = true;
    click(find("googleButton"));
    QQuickItem* google = find("googleButton");
    QCOMPARE(google->property("label").toString(), "Signing in with Google");
    QVERIFY(item(google, "spinner")->isVisible());
    QCOMPARE(find("registerRow")->opacity(), 0.5);
    click(find("registerRow"));
    click(find("toEmail"));
    QVERIFY(!login()->emailMode());
    QCOMPARE(repo_->calls, QStringList{"google"});
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void sheetLayerTakesEveryTap() {
    test::WarningGuard guard;
    showLogin(1000);
    repo_->signInAnswer = Ok{SignInOutcome::deviceExists};
    login()->onGoogle();
    QTRY_COMPARE(login()->sheet(), "revoke");
    QVERIFY(find("scrim")->isVisible());
    QCOMPARE(item(find("revokeButton"), "caption")->property("text").toString(), "Revoke device (2/2)");
    // A tap on the layer where the Google button lies changes nothing.
    click(find("googleButton"));
    QCOMPARE(repo_->calls.count("google"), 1);
    QCOMPARE(login()->sheet(), "revoke");
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void rollNumberIsDrawnMaskedAndKeptRaw() {
    test::WarningGuard guard;
    auto cubit = std::make_shared<SignUpCubit>(std::make_shared<RegisterStudent>(repo_),
                                               std::make_shared<GetSignedInIdentity>(repo_));
    show("SignUpScreen.qml",
         new SignUpPage(cubit, SignUpPage::Hooks{[this](const QString& to) { went_ << to; }, [](const QString&) {},
                                                 [] { return std::optional<QString>(); }}),
         700);
    QQuickItem* roll = find("rollField");
    item(roll, "input")->forceActiveFocus();
    type("21CS0042");
    QCOMPARE(item(roll, "shown")->property("text").toString(), "******42");
    QCOMPARE(signUp()->cubit()->state().rollNo, "21CS0042");
    QVERIFY(!find("startButton")->property("active").toBool());  // no name yet
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

QTEST_MAIN(TestAuthScreensView)
#include "tst_auth_screens_view.moc"
