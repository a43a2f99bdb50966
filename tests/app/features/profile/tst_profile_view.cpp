// The profile's screens in QML over their real pages with fake repositories: the profile page in
// three languages, narrow and wide (the side-by-side layout from 840 on), keyboard reach, the
// language and notification pages and the receipt. Any QML warning fails.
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

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;
using test::findItem;

namespace tst_profile_view {

namespace {

// The amount shown for this record is subtotal plus tax, 999 + 180 = 1179. The id keeps its
// leading # all the way to the receipt's barcode.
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

  test::ScreenHost host_;
  // Owns whichever page the current test shows, hence the plain QObject type. The host gets only a
  // raw pointer, so the page has to live until the host is closed.
  std::unique_ptr<QObject> page_;
  // One context serves each page of a test, and the routes pushed by taps and keys are read from
  // it.
  test::FakePageContext pages_;
  std::shared_ptr<test::FakeProfileRepository> repo_;
  std::shared_ptr<test::FakeCartRepository> cart_;

  // Builds the page over the current fakes and returns when the screen has been drawn. A test sets
  // cart_'s answer before calling this; the profile answer is overwritten here, so only the
  // username can be varied, through the argument.
  void showProfile(QSize size, const QString& username = "asha") {
    ProfilePage::Deps deps;
    deps.cubit = std::make_shared<ProfileCubit>(std::make_shared<GetProfile>(repo_), std::make_shared<SignOut>(repo_),
                                                std::function<void()>());
    deps.paymentHistory = std::make_shared<GetPaymentHistory>(cart_);
    // No test in this class changes the avatar, so the page can do without an uploader.
    deps.uploader = nullptr;
    deps.versionInfo = [] { return std::pair<QString, QString>{"1.4.0", "42"}; };
    deps.websiteOrigin = "https://velmora.test";
    // Set before the page is constructed, so that the first load already finds this student.
    repo_->profileAnswer = Ok{StudentProfile{"Asha Rao", QDateTime(QDate(2025, 8, 4), QTime(9, 30)), "Semester 5",
                                             "asha@velmora.test", username, "", 240, 5}};
    page_ = std::make_unique<ProfilePage>(pages_, std::move(deps));
    host_.show("Velmora.Profile", "ProfileScreen", size, page_.get());
    // The list appears only once the load has gone through the event loop, so this waits for it
    // instead of checking once.
    QTRY_VERIFY(host_.shown("profileList"));
    // A frame must have been drawn before sizes, visibility and click positions can be relied on.
    QVERIFY(test::waitForFrame(host_.window()));
  }

 private slots:
  void initTestCase() { test::prepareViewTest(); }
  // New repositories and an emptied context for each test, and for each data row, so that saved
  // settings and pushed routes start from nothing.
  void init() {
    AppStrings::use("en");
    repo_ = std::make_shared<test::FakeProfileRepository>();
    cart_ = std::make_shared<test::FakeCartRepository>();
    pages_ = {};
  }
  // The host is closed first because its screen still refers to the page; resetting the page
  // earlier would leave live bindings without their object. Qt Test runs this after a failed test
  // too, so the language is restored even when a test stops halfway.
  void cleanup() {
    host_.close();
    page_.reset();
    AppStrings::use("en");
  }

  void theProfileInEachLanguage_data() { test::addLanguageRows(); }
  void theProfileInEachLanguage() {
    QFETCH(QString, language);
    // Made before the screen, so that warnings from loading it are caught as well; the check at
    // the end of the test then covers the whole run.
    test::WarningGuard guard;
    AppStrings::use(language);
    // The empty username is deliberate: the row for it must disappear, not stand there blank.
    showProfile(QSize(480, 900), "");
    QCOMPARE(host_.textOf("profileName"), QString("Asha Rao"));
    QCOMPARE(host_.textOf("versionText"), QString("1.4.0 (42)"));
    QVERIFY(!host_.shown("usernameRow"));
    // The cart fake is left at its initial answer, so the payment section has nothing to list and
    // must say so in the current language.
    QCOMPARE(host_.textOf("noPaymentsText"), AppStrings::thereSNothingHereJustYet2());
    // The same height is expected in each language, so a longer translation must not stretch the
    // card.
    QCOMPARE(host_.find("narrowProgressCard")->height(), 327.0);
    QVERIFY(!host_.shown("wideProgressCard"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // The two sides of the limit: 840 already belongs to the wide layout, 839 still to the narrow
  // one.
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
    // Set before showProfile(), which creates the page and with it the first request for the
    // history.
    cart_->historyAnswer = Ok{QList<PaymentRecord>{paid(), paid()}};
    showProfile(QSize(width, 900));
    // Exactly one of the two cards may be visible, so both are checked against the same flag, one
    // of them negated.
    QCOMPARE(host_.find("wideProgressCard")->isVisible(), wide);
    QCOMPARE(host_.find("narrowProgressCard")->isVisible(), !wide);
    QVERIFY(host_.find("usernameRow")->isVisible());
    // The tile adds the tax to the subtotal, 999 + 180, and writes the sum with two decimals,
    // followed by the status.
    QCOMPARE(findItem(host_.find("profilePaymentTile"), "paymentAmount")->property("text").toString(),
             QString("₹1179.00 • Successful"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void rowsAnswerTapsAndKeys() {
    test::WarningGuard guard;
    showProfile(QSize(480, 900));
    host_.click("mudrasRow");
    QCOMPARE(pages_.pushed, QStringList{"/profile/mudras"});
    QQuickItem* language = host_.find("languageRow");
    QVERIFY(language->activeFocusOnTab());
    QCOMPARE(test::accessibleName(language), AppStrings::language());
    // The focus is given with the Tab reason, as when a keyboard user arrives, because the visible
    // focus mark is what the next line checks.
    language->forceActiveFocus(Qt::TabFocusReason);
    QVERIFY(test::showsFocus(language));
    QTest::keyClick(host_.window(), Qt::Key_Return);
    // Only the last route is compared, since the tap on mudrasRow has already left one in the
    // list.
    QCOMPARE(pages_.pushed.last(), QString("/profile/language"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // Tab reads the page as it is laid out, from the back button on; a screen reader hears the name
  // and the section headings as headings, the texts as texts, and every button by its name.
  void theProfileReadsInOrder() {
    test::WarningGuard guard;
    showProfile(QSize(480, 900));
    QStringList stops;
    // An empty string means that no fault was found; on a fault the comparison prints its
    // description. The visited stops are collected on the way for the two checks below.
    QCOMPARE(test::readingOrderFault(host_.window(), &stops), QString());
    // value(0) gives an empty string when there are no stops, so that case fails the comparison
    // instead of reading past the end of the list.
    QCOMPARE(stops.value(0), QString("profileBack"));
    QVERIFY2(stops.contains("logOutButton"), qPrintable(stops.join(" ")));

    QStringList headings;
    QStringList texts;
    // Headings and texts are gathered first and searched later, while a button without a name
    // fails at once and reports its path in the tree, the only way left to identify it.
    for (const test::AccessibleNode& n : test::accessibleTree(host_.window())) {
      if (n.role == QAccessible::Heading) headings << n.name;
      if (n.role == QAccessible::StaticText) texts << n.name;
      if (n.role == QAccessible::Button) QVERIFY2(!n.name.isEmpty(), qPrintable(n.path.join(" / ")));
    }
    // Looked up one by one instead of comparing whole lists, so the page may gain further headings
    // without breaking this test.
    for (const QString& heading :
         {QString("Asha Rao"), AppStrings::yourDetails2(), AppStrings::myProgress2(), AppStrings::paymentHistory()})
      QVERIFY2(headings.contains(heading), qPrintable(heading + " not in " + headings.join(" | ")));
    for (const QString& text : {AppStrings::appearance(), AppStrings::trackHowThingsAreGoing()})
      QVERIFY2(texts.contains(text), qPrintable(text + " not in " + texts.join(" | ")));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void theLanguagePage() {
    test::WarningGuard guard;
    // The language store works on a preferences file of its own in a temporary folder, apart from
    // the settings of the user who runs the tests.
    QTemporaryDir dir;
    platform::Preferences prefs(dir.filePath("p.ini"));
    page_ = std::make_unique<LanguagePage>(pages_, std::make_shared<LanguageCubit>(LanguageStore(&prefs), nullptr));
    host_.show("Velmora.Profile", "LanguageScreen", QSize(480, 700), page_.get());
    QTRY_VERIFY(host_.shown("language_te"));
    // A radio list: Up and Down move the focus along it (stopping at the ends) and choose nothing.
    const QString before = AppStrings::code();
    const QList<QQuickItem*> rows = test::visibleItems(host_.root(), "language_*");
    QVERIFY(rows.size() >= 2);
    rows.first()->forceActiveFocus(Qt::TabFocusReason);
    // The focus is already on the first row, so Up has nowhere to go and must neither wrap round
    // to the last row nor leave the list.
    QTest::keyClick(host_.window(), Qt::Key_Up);
    QCOMPARE(host_.window()->activeFocusItem(), rows.first());
    QTest::keyClick(host_.window(), Qt::Key_Down);
    QCOMPARE(host_.window()->activeFocusItem(), rows[1]);
    QVERIFY(test::showsFocus(rows[1]));
    // Compared with the code read before the keys were pressed: moving the focus alone must not
    // switch the language.
    QCOMPARE(AppStrings::code(), before);
    host_.click("language_te");
    QTRY_COMPARE(AppStrings::code(), QString("te"));
    // The row is looked up again on each attempt, so the check also holds if the switch of
    // language has replaced the row's items.
    QTRY_VERIFY(findItem(host_.find("language_te"), "radio")->property("color").value<QColor>() ==
                AppColors::blackPearl());
    // AppStrings already answers in Telugu here, so the title matches only if the open screen was
    // redrawn in the new language.
    QCOMPARE(host_.textOf("settingsTitle"), AppStrings::language());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void aLockedSwitchDoesNotMove() {
    test::WarningGuard guard;
    // The last two values are on and locked: "offers" starts off and free, "account" starts on and
    // locked.
    repo_->settingsAnswer = Ok{QList<NotificationSetting>{{"offers", "Offers", "Deals.", false, false},
                                                          {"account", "Account", "On.", true, true}}};
    page_ = std::make_unique<NotificationSettingsPage>(
        pages_, std::make_shared<NotificationSettingsCubit>(std::make_shared<GetNotificationSettings>(repo_),
                                                            std::make_shared<SaveNotificationSettings>(repo_)));
    host_.show("Velmora.Profile", "NotificationSettingsScreen", QSize(480, 700), page_.get());
    QTRY_VERIFY(host_.shown("switch_account"));
    host_.click("switch_account");
    QVERIFY(repo_->saved.isEmpty());
    host_.click("switch_offers");
    // The whole list is compared, so this also proves that the tap on the locked switch saved
    // nothing late. The change holds only the switch that moved, from off to its new value on, not
    // the full set of settings.
    QTRY_COMPARE(repo_->saved, (QList<SettingChanges>{{{"offers", true}}}));
    // By the keyboard: the rows are made again, and the focus stays on the switch.
    host_.find("switch_offers")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(host_.window(), Qt::Key_Space);
    QTRY_COMPARE(repo_->saved.size(), 2);
    // The switch is fetched by name again after the save, because a pointer taken before it could
    // belong to a row that has since been replaced.
    QTRY_VERIFY(host_.find("switch_offers")->hasActiveFocus());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // An on switch's knob stands out from its track in both palettes (the dark palette's track is
  // its light ink).
  void anOnSwitchsKnobReadsInBothPalettes() {
    for (const AppPalette* palette : {&AppPalette::velmora(), &AppPalette::dark()}) {
      test::WarningGuard guard;
      // The palette is in place before the screen is built, so the knob and its track take their
      // colours from it.
      AppColors::setPalette(*palette);
      repo_->settingsAnswer = Ok{QList<NotificationSetting>{{"offers", "Offers", "Deals.", true, false}}};
      page_ = std::make_unique<NotificationSettingsPage>(
          pages_, std::make_shared<NotificationSettingsCubit>(std::make_shared<GetNotificationSettings>(repo_),
                                                              std::make_shared<SaveNotificationSettings>(repo_)));
      host_.show("Velmora.Profile", "NotificationSettingsScreen", QSize(480, 700), page_.get());
      QTRY_VERIFY(host_.shown("switch_offers"));
      QQuickItem* knob = findItem(host_.find("switch_offers"), "switchKnob");
      // The knob's parent item is the track, so the ratio is taken between the two colours that
      // really touch; it must be at least 3 in each palette.
      const double contrast = AppColors::contrastRatio(knob->property("color").value<QColor>(),
                                                       knob->parentItem()->property("color").value<QColor>());
      QVERIFY2(contrast >= 3, qPrintable(QString::number(contrast)));
      VELMORA_VERIFY_NO_QML_WARNINGS(guard);
      // Closed inside the loop because the next turn assigns a new page to page_, which destroys
      // the one this screen still shows.
      host_.close();
    }
    // The palette is global and cleanup() does not reset it, so the tests that follow would
    // otherwise run in the dark one.
    AppColors::setPalette(AppPalette::velmora());
  }

  // The receipt gets its record directly and loads nothing, so its items can be checked at once
  // without waiting.
  void theReceipt() {
    test::WarningGuard guard;
    page_ = std::make_unique<PaymentDetailsPage>(pages_, paid());
    host_.show("Velmora.Profile", "PaymentDetailsScreen", QSize(480, 900), page_.get());
    QVERIFY(host_.shown("receiptBarcode"));
    QCOMPARE(host_.find("receiptBarcode")->property("value").toString(), QString("#PAY-12"));
    host_.click("receiptSupport");
    QCOMPARE(pages_.pushed, QStringList{"/support/payment-chat"});
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

QTEST_MAIN(TestProfileView)

}  // namespace tst_profile_view

#include "tst_profile_view.moc"
