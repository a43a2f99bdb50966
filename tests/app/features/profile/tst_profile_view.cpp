// The profile's screens in QML over their real pages with fake repositories: the profile page in
// three languages, narrow and wide (the side-by-side layout from 840 on), keyboard reach, the
// language and notification pages and the receipt. Any QML warning fails.
#include "app/core/router/screen_url.h"
#include "app/core/strings/app_strings.h"
#include "app/core/theme/app_colors.h"
#include "app/features/profile/presentation/payment_details_page.h"
#include "app/features/profile/presentation/profile_page.h"
#include "app/features/profile/presentation/settings_pages.h"
#include "platform/services/preferences.h"
#include "tests/fakes/fake_cart_repository.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/fake_profile_repository.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;
using test::findItem;

namespace tst_profile_view {

namespace {

PaymentRecord paid() {
  PaymentRecord r;
  r.id = "#PAY-12";
  r.date = QDateTime(QDate(2024, 10, 5), QTime(9, 0));
  r.status = PaymentStatus::successful;
  r.method = "UPI";
  r.vpa = QString("asha@okbank");
  r.subtotal = 999;
  r.tax = 180;
  return r;
}

}  // namespace

class TestProfileView : public QObject {
  Q_OBJECT

  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QQuickWindow> window_;
  std::unique_ptr<QObject> page_;
  QQuickItem* root_ = nullptr;
  test::FakePageContext pages_;
  std::shared_ptr<test::FakeProfileRepository> repo_;
  std::shared_ptr<test::FakeCartRepository> cart_;

  bool shown(const char* name) {
    QQuickItem* item = findItem(root_, name);
    return item && test::isShown(item);
  }
  QString textOf(const char* name) { return findItem(root_, name)->property("text").toString(); }
  void click(const char* name) {
    QQuickItem* item = findItem(root_, name);
    QVERIFY2(item, name);
    QTest::mouseClick(window_.get(), Qt::LeftButton, {},
                      item->mapToScene({item->width() / 2, item->height() / 2}).toPoint());
  }
  void show(const char* screen, QSize size) {
    window_ = std::make_unique<QQuickWindow>();
    window_->resize(size);
    QQmlComponent component(engine_.get(), qmlScreen("Velmora.Profile", screen));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    root_ =
        qobject_cast<QQuickItem*>(component.createWithInitialProperties({{"page", QVariant::fromValue(page_.get())}}));
    QVERIFY(root_);
    root_->setParentItem(window_->contentItem());
    root_->setSize(window_->size());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QVERIFY(test::waitForFrame(window_.get()));
  }
  void showProfile(QSize size, const QString& username = "asha") {
    ProfilePage::Deps deps;
    deps.cubit = std::make_shared<ProfileCubit>(std::make_shared<GetProfile>(repo_), std::make_shared<SignOut>(repo_),
                                                std::function<void()>());
    deps.paymentHistory = std::make_shared<GetPaymentHistory>(cart_);
    deps.uploader = nullptr;
    deps.versionInfo = [] { return std::pair<QString, QString>{"1.4.0", "42"}; };
    deps.websiteOrigin = "https://velmora.test";
    repo_->profileAnswer = Ok{
        StudentProfile{"Asha Rao", "Joined in August 2025", "Semester 5", "asha@velmora.test", username, "", 240, 5}};
    page_ = std::make_unique<ProfilePage>(pages_, std::move(deps));
    show("ProfileScreen", size);
    QTRY_VERIFY(shown("profileList"));
    QVERIFY(test::waitForFrame(window_.get()));
  }

 private slots:
  void initTestCase() {
    test::prepareViewTest();
    engine_ = std::make_unique<QQmlEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
  }
  void init() {
    AppStrings::use("en");
    repo_ = std::make_shared<test::FakeProfileRepository>();
    cart_ = std::make_shared<test::FakeCartRepository>();
    pages_ = {};
  }
  void cleanup() {
    delete root_;
    root_ = nullptr;
    window_.reset();
    page_.reset();
    AppStrings::use("en");
  }

  void theProfileInEachLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("Hindi") << "hi";
    QTest::newRow("Telugu") << "te";
  }
  void theProfileInEachLanguage() {
    QFETCH(QString, language);
    test::WarningGuard guard;
    AppStrings::use(language);
    showProfile(QSize(480, 900), "");
    QCOMPARE(textOf("profileName"), QString("Asha Rao"));
    QCOMPARE(textOf("versionText"), QString("1.4.0 (42)"));
    QVERIFY(!shown("usernameRow"));
    QCOMPARE(textOf("noPaymentsText"), AppStrings::thereSNothingHereJustYet2());
    QCOMPARE(findItem(root_, "narrowProgressCard")->height(), 327.0);
    QVERIFY(!shown("wideProgressCard"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void sideBySideFrom840_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("wide");
    QTest::newRow("840") << 840 << true;
    QTest::newRow("839") << 839 << false;
  }
  void sideBySideFrom840() {
    QFETCH(int, width);
    QFETCH(bool, wide);
    test::WarningGuard guard;
    cart_->historyAnswer = Ok{QList<PaymentRecord>{paid(), paid()}};
    showProfile(QSize(width, 900));
    QCOMPARE(findItem(root_, "wideProgressCard")->isVisible(), wide);
    QCOMPARE(findItem(root_, "narrowProgressCard")->isVisible(), !wide);
    QVERIFY(findItem(root_, "usernameRow")->isVisible());
    QCOMPARE(findItem(findItem(root_, "profilePaymentTile"), "paymentAmount")->property("text").toString(),
             QString("₹1179.00 • Successful"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void rowsAnswerTapsAndKeys() {
    test::WarningGuard guard;
    showProfile(QSize(480, 900));
    click("mudrasRow");
    QCOMPARE(pages_.pushed, QStringList{"/profile/mudras"});
    QQuickItem* language = findItem(root_, "languageRow");
    QVERIFY(language->activeFocusOnTab());
    QCOMPARE(test::accessibleName(language), AppStrings::language());
    language->forceActiveFocus(Qt::TabFocusReason);
    QVERIFY(test::showsFocus(language));
    QTest::keyClick(window_.get(), Qt::Key_Return);
    QCOMPARE(pages_.pushed.last(), QString("/profile/language"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void theLanguagePage() {
    test::WarningGuard guard;
    QTemporaryDir dir;
    platform::Preferences prefs(dir.filePath("p.ini"));
    page_ = std::make_unique<LanguagePage>(pages_, std::make_shared<LanguageCubit>(LanguageStore(&prefs), nullptr));
    show("LanguageScreen", QSize(480, 700));
    QTRY_VERIFY(shown("language_te"));
    click("language_te");
    QTRY_COMPARE(AppStrings::code(), QString("te"));
    QTRY_VERIFY(findItem(findItem(root_, "language_te"), "radio")->property("color").value<QColor>() ==
                AppColors::blackPearl());
    QCOMPARE(textOf("settingsTitle"), AppStrings::language());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void aLockedSwitchDoesNotMove() {
    test::WarningGuard guard;
    repo_->settingsAnswer = Ok{QList<NotificationSetting>{{"offers", "Offers", "Deals.", false, false},
                                                          {"account", "Account", "On.", true, true}}};
    page_ = std::make_unique<NotificationSettingsPage>(
        pages_, std::make_shared<NotificationSettingsCubit>(std::make_shared<GetNotificationSettings>(repo_),
                                                            std::make_shared<SaveNotificationSettings>(repo_)));
    show("NotificationSettingsScreen", QSize(480, 700));
    QTRY_VERIFY(shown("switch_account"));
    click("switch_account");
    QVERIFY(repo_->saved.isEmpty());
    click("switch_offers");
    QTRY_COMPARE(repo_->saved, (QList<SettingChanges>{{{"offers", true}}}));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void theReceipt() {
    test::WarningGuard guard;
    page_ = std::make_unique<PaymentDetailsPage>(pages_, paid());
    show("PaymentDetailsScreen", QSize(480, 900));
    QVERIFY(shown("receiptBarcode"));
    QCOMPARE(findItem(root_, "receiptBarcode")->property("value").toString(), QString("#PAY-12"));
    click("receiptSupport");
    QCOMPARE(pages_.pushed, QStringList{"/support/payment-chat"});
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

QTEST_MAIN(TestProfileView)

}  // namespace tst_profile_view

#include "tst_profile_view.moc"
