// velmora-screenshots: starts the App in process, as the program does, against the services named
// by its configuration (VELMORA_CONFIG), and writes what each route shows to PNG files, wide and
// narrow. Fails when a QML warning was printed.
#include "app/core/constants/course_categories.h"
#include "app/core/di/app_context.h"
#include "app/core/media/pdf_viewer.h"
#include "app/core/payments/bundle_remover.h"
#include "app/core/router/app_router.h"
#include "app/core/router/page_context.h"
#include "app/core/router/screen_url.h"
#include "app/core/strings/app_strings.h"
#include "app/core/theme/theme_controller.h"
#include "app/core/utils/detached.h"
#include "app/core/utils/json_parse.h"
#include "app/core/view_state/view_cache.h"
#include "app/core/widgets/modal_sheet_host.h"
#include "app/features/auth/presentation/login_page.h"
#include "app/features/bookmarks/presentation/bookmarks_cubit.h"
#include "app/features/cart/presentation/cubit/cart_cubit.h"
#include "app/features/flashcards/presentation/flashcards_page.h"
#include "app/features/flashcards/presentation/open_flashcards.h"
#include "app/features/for_you/presentation/plan_page.h"
#include "app/features/home/presentation/home_page.h"
#include "app/features/mindmap/presentation/mindmap_page.h"
#include "app/features/mindmap/presentation/mindmap_picker_sheet.h"
#include "app/features/mindmap/presentation/open_mindmap.h"
#include "app/features/notes/presentation/pdf_viewer_page.h"
#include "app/features/payment/presentation/payment_flow_page.h"
#include "app/features/relax/presentation/relax_page.h"
#include "app/features/resources/presentation/resources_page.h"
#include "app/features/search/presentation/category_page.h"
#include "app/features/search/presentation/cubit/search_cubit.h"
#include "app/features/search/presentation/explore_page.h"
#include "app/features/search/presentation/search_find_page.h"
#include "app/features/subject/data/models/subject_detail_json.h"
#include "app/features/subject/data/models/unit_resources_json.h"
#include "app/features/subject/presentation/subject_page.h"
#include "app/features/support/presentation/chat_page.h"
#include "app/features/video/domain/video_player_opener.h"
#include "app/features/video/presentation/video_player_page.h"
#include "platform/config/app_config.h"
#include "shell/font_notes.h"
#include "shell/main_window.h"
#include "tests/fakes/app_driver.h"
#include "tests/fakes/devserver_process.h"
#include "tests/fakes/fake_auth_repository.h"
#include "tests/fakes/fake_catalogue.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/fake_payment.h"
#include "tests/fakes/test_support.h"
#include "tests/tools/focus_shots.h"
#include "tests/tools/shot_file.h"

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>
#include <functional>

namespace {

using velmora::screenshots::saveShot;

struct Shot {
  QString name;
  QSize size;
};

const Shot kSizes[] = {{QStringLiteral("wide"), QSize(1280, 800)}, {QStringLiteral("narrow"), QSize(480, 800)}};

// The four one-device sheets over the login screen. No account reaches them on its own here, so
// a login page over a stand-in repository is driven into each, in a window of its own (the app's
// window, at the same size, keeps the UI scale).
int shootDeviceSheets(velmora::test::AppDriver& driver, const QString& dir, int settleMs) {
  using namespace velmora;
  QQmlEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  int failures = 0;
  for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
    QCoro::waitFor(ThemeController::setMode(theme));
    const QList<std::pair<QString, LoginPage::Sheet>> sheets{
        {QStringLiteral("revoke"), LoginPage::RevokeSheet},
        {QStringLiteral("requestRevoke"), LoginPage::RequestRevokeSheet},
        {QStringLiteral("revokeForm"), LoginPage::RevokeFormSheet},
        {QStringLiteral("inReview"), LoginPage::InReviewSheet}};
    for (const auto& [sheet, kind] : sheets)
      for (const Shot& shot : kSizes) {
        auto repo = std::make_shared<test::FakeAuthRepository>();
        repo->signInAnswer =
            Ok{sheet == QLatin1String("revoke") ? SignInOutcome::deviceExists : SignInOutcome::deviceExhausted};
        auto cubit = std::make_shared<LoginCubit>(
            LoginCubit::UseCases{std::make_shared<SignInWithGoogle>(repo), std::make_shared<SignInWithApple>(repo),
                                 std::make_shared<SignInWithEmail>(repo), std::make_shared<RevokeDevice>(repo),
                                 std::make_shared<GetRevokeStatus>(repo), std::make_shared<SubmitRevokeRequest>(repo)});
        velmora::test::FakePageContext pages;
        LoginPage page(pages, cubit);
        driver.resize(shot.size);  // the app's window sets the UI scale
        QQuickWindow window;
        window.resize(shot.size);
        QQmlComponent component(&engine, velmora::qmlScreen("Velmora.Auth", "LoginScreen"));
        std::unique_ptr<QQuickItem> root(
            qobject_cast<QQuickItem*>(component.createWithInitialProperties({{"page", QVariant::fromValue(&page)}})));
        if (!root) {
          std::fprintf(stderr, "velmora-screenshots: %s\n", qPrintable(component.errorString()));
          return failures + 1;
        }
        root->setParentItem(window.contentItem());
        root->setSize(window.size());
        window.show();
        page.onGoogle();
        (void)QTest::qWaitFor([&] { return page.sheet() != LoginPage::NoSheet; });
        if (sheet == QLatin1String("revokeForm") || sheet == QLatin1String("inReview")) page.onOpenRevokeForm();
        if (sheet == QLatin1String("inReview")) {
          page.setReason(QStringLiteral("I replaced my laptop."));
          page.onSubmitReason();
        }
        (void)QTest::qWaitFor([&, want = kind] { return page.sheet() == want; });
        QTest::qWait(settleMs);
        const QString file = QStringLiteral("%1/login_sheet_%2-%3-%4-en.png").arg(dir, sheet, shot.name, theme);
        if (!saveShot(&window, file)) ++failures;
        root.reset();
        cubit->close();
      }
  }
  return failures;
}

// The "what's new" sheet over home, with sample notes, wide and narrow, light and dark.
int shootWhatsNew(velmora::test::AppDriver& driver, const QString& dir, int settleMs) {
  int failures = 0;
  driver.router().go(QStringLiteral("/home"));
  for (const char* themeName : {"light", "dark"}) {
    const QString theme = QString::fromLatin1(themeName);
    QCoro::waitFor(velmora::ThemeController::setMode(theme));
    auto& sheets = driver.app()->sheets();
    auto shown = sheets.show(
        velmora::qmlScreen("Velmora", "WhatsNewSheet"),
        {{QStringLiteral("version"), QStringLiteral("2.4.0")},
         {QStringLiteral("title"), QString()},
         {QStringLiteral("bullets"), QStringList{QStringLiteral("Quizzes open faster and keep your place."),
                                                 QStringLiteral("Flash cards remember the ones you marked to revisit."),
                                                 QStringLiteral("Dark mode follows your desktop.")}}},
        velmora::ModalSheetHost::Style{560, 28});
    for (const Shot& shot : kSizes) {
      driver.resize(shot.size);
      QTest::qWait(settleMs);
      const QString file = QStringLiteral("%1/home_whats_new-%2-%3-en.png").arg(dir, shot.name, theme);
      if (!saveShot(driver.window(), file)) ++failures;
    }
    sheets.close();
  }
  return failures;
}

// Renders what the window shows now, wide and narrow, as `<name>-<size>-<theme>-<language>.png`.
int shootShown(velmora::test::AppDriver& driver, const QString& dir, const QString& name, const QString& theme,
               const QString& language, int settleMs) {
  int failures = 0;
  for (const Shot& shot : kSizes) {
    driver.resize(shot.size);
    QTest::qWait(settleMs);
    const QString file = QStringLiteral("%1/%2-%3-%4-%5.png").arg(dir, name, shot.name, theme, language);
    if (!saveShot(driver.window(), file)) ++failures;
  }
  return failures;
}

// Signs the demo student in, as scripts/run makes it in the emulator, and lands on home.
bool signInDemo(velmora::test::AppDriver& driver) {
  const QString email = QStringLiteral("demo@velmora.test");
  const QString password = QStringLiteral("velmora-demo");
  const QString emulator = qEnvironmentVariable("FIREBASE_AUTH_EMULATOR_HOST");
  velmora::test::httpCall(
      "POST",
      QStringLiteral("http://%1/identitytoolkit.googleapis.com/v1/accounts:signUp?key=demo-api-key").arg(emulator),
      QStringLiteral(R"({"email":"%1","password":"%2","returnSecureToken":true})").arg(email, password).toUtf8());
  driver.router().go(QStringLiteral("/login"));
  if (!driver.signInWithEmail(email, password) ||
      !QTest::qWaitFor([&] { return driver.location() == QLatin1String("/home"); }, 15000)) {
    std::fprintf(stderr, "velmora-screenshots: the demo student could not sign in\n");
    return false;
  }
  driver.app()->sheets().close();
  return true;
}

// The favourites: signed out (nothing can be loaded), then as the demo student with the demo's
// bookmarks (light and dark, and in Hindi and Telugu), then with every bookmark removed.
int shootFavourites(velmora::test::AppDriver& driver, const QString& dir, int settleMs) {
  int failures = 0;
  const QString light = QStringLiteral("light");
  const QString en = QStringLiteral("en");
  QCoro::waitFor(velmora::ThemeController::setMode(light));
  velmora::AppStrings::use(en);
  driver.router().go(QStringLiteral("/favourites"));
  driver.waitFor(QStringLiteral("favouritesError"));
  failures += shootShown(driver, dir, QStringLiteral("favourites_signed_out"), light, en, settleMs);

  if (!signInDemo(driver)) return failures + 1;

  for (const char* theme : {"light", "dark"}) {
    QCoro::waitFor(velmora::ThemeController::setMode(QString::fromLatin1(theme)));
    driver.router().go(QStringLiteral("/favourites"));
    driver.waitFor(QStringLiteral("favouritesList"));
    failures += shootShown(driver, dir, QStringLiteral("favourites"), QString::fromLatin1(theme), en, settleMs);
  }
  QCoro::waitFor(velmora::ThemeController::setMode(light));
  for (const char* language : {"hi", "te"}) {
    velmora::AppStrings::use(QString::fromLatin1(language));
    driver.router().go(QStringLiteral("/favourites"));
    driver.waitFor(QStringLiteral("favouritesList"));
    failures += shootShown(driver, dir, QStringLiteral("favourites"), light, QString::fromLatin1(language), settleMs);
  }
  velmora::AppStrings::use(en);

  auto bookmarks = driver.app()->sl.get<velmora::BookmarksCubit>();
  for (const velmora::Bookmark& b : QList<velmora::Bookmark>(bookmarks->state().items))
    QCoro::waitFor(bookmarks->remove(b));
  driver.router().go(QStringLiteral("/favourites"));
  driver.waitFor(QStringLiteral("favouritesEmpty"));
  failures += shootShown(driver, dir, QStringLiteral("favourites_empty"), light, en, settleMs);
  return failures;
}

// The cart as the demo student has it (a "hustler" course and a bundle), light and dark, in Hindi
// and Telugu; the coupon sheet showing a refused code; then the emptied cart. Runs signed in, after
// the favourites.
int shootCart(velmora::test::AppDriver& driver, const QString& dir, int settleMs) {
  int failures = 0;
  const QString light = QStringLiteral("light");
  const QString en = QStringLiteral("en");
  auto showCart = [&driver](const char* shown) {
    driver.router().go(QStringLiteral("/home"));
    driver.router().go(QStringLiteral("/cart"));
    return driver.waitFor(QString::fromLatin1(shown)) != nullptr;
  };
  for (const char* theme : {"light", "dark"}) {
    QCoro::waitFor(velmora::ThemeController::setMode(QString::fromLatin1(theme)));
    if (showCart("cartCourse0"))
      failures += shootShown(driver, dir, QStringLiteral("cart_demo"), QString::fromLatin1(theme), en, settleMs);
    else
      ++failures;
  }
  QCoro::waitFor(velmora::ThemeController::setMode(light));
  for (const char* language : {"hi", "te"}) {
    velmora::AppStrings::use(QString::fromLatin1(language));
    if (showCart("cartCourse0"))
      failures += shootShown(driver, dir, QStringLiteral("cart_demo"), light, QString::fromLatin1(language), settleMs);
    else
      ++failures;
  }
  velmora::AppStrings::use(en);

  auto cart = driver.app()->sl.get<velmora::CartCubit>();
  cart->openCoupon();
  QCoro::waitFor(cart->applyCoupon(QStringLiteral("EARLYBIRD")));
  driver.waitFor(QStringLiteral("couponError"));
  failures += shootShown(driver, dir, QStringLiteral("cart_coupon"), light, en, settleMs);
  cart->closeCoupon();

  if (const velmora::CartSummary* held = cart->state().cart.data()) {
    const velmora::CartSummary summary = *held;
    for (const velmora::Course& c : summary.courses) QCoro::waitFor(cart->removeItem(c.id()));
    auto bundles = driver.app()->sl.get<velmora::BundleRemover>();
    for (const velmora::CartBundle& b : summary.bundles) QCoro::waitFor(bundles->removeBundle(b.id));
  }
  if (showCart("cartEmpty"))
    failures += shootShown(driver, dir, QStringLiteral("cart_empty"), light, en, settleMs);
  else
    ++failures;
  return failures;
}

// The purchase screens: the packages sheet over a course page (Data Structures; Machine Learning,
// whose Hustler package opens later) and the bundle page, light and dark, in Hindi and Telugu.
// Runs signed in, after the cart.
int shootPackages(velmora::test::AppDriver& driver, const QString& dir, int settleMs) {
  int failures = 0;
  const QString light = QStringLiteral("light");
  const QString en = QStringLiteral("en");
  auto sheetFor = [&](const QString& courseId, const QString& name, const QString& theme, const QString& language) {
    driver.router().go(QStringLiteral("/home"));
    driver.app()->pages().open(QStringLiteral("/subject/") + courseId);
    // The demo student is enrolled in some of these courses, where the button is hidden: the
    // page is asked as the button asks it.
    const bool overview = driver.waitForSettled(QStringLiteral("completedText")) != nullptr;
    if (overview) QMetaObject::invokeMethod(driver.router().pageAt(driver.router().depth() - 1), "onEnroll");
    if (!overview || !driver.waitFor(QStringLiteral("plan_topper")) ||
        !driver.waitForSettled(QStringLiteral("packagesSheet"))) {
      std::fprintf(stderr, "velmora-screenshots: no packages sheet on %s (at %s)\n", qPrintable(courseId),
                   qPrintable(driver.location()));
      ++failures;
      return;
    }
    failures += shootShown(driver, dir, name, theme, language, settleMs);
    driver.app()->sheets().close();
    driver.waitUntilGone(QStringLiteral("packagesSheet"));
  };
  auto bundle = [&](const QString& theme, const QString& language) {
    driver.router().go(QStringLiteral("/home"));
    driver.router().go(QStringLiteral("/bundle"));
    // The mode cards sit below the fold of the narrow window: the hero tells the page is ready.
    if (driver.waitForSettled(QStringLiteral("bundleHero")))
      failures += shootShown(driver, dir, QStringLiteral("bundle"), theme, language, settleMs);
    else
      ++failures;
  };
  for (const char* theme : {"light", "dark"}) {
    QCoro::waitFor(velmora::ThemeController::setMode(QString::fromLatin1(theme)));
    sheetFor(QStringLiteral("ds-101"), QStringLiteral("packages_sheet"), QString::fromLatin1(theme), en);
    bundle(QString::fromLatin1(theme), en);
  }
  QCoro::waitFor(velmora::ThemeController::setMode(light));
  sheetFor(QStringLiteral("ml-310"), QStringLiteral("packages_sheet_opening"), light, en);
  for (const char* language : {"hi", "te"}) {
    velmora::AppStrings::use(QString::fromLatin1(language));
    sheetFor(QStringLiteral("ds-101"), QStringLiteral("packages_sheet"), light, QString::fromLatin1(language));
    bundle(light, QString::fromLatin1(language));
  }
  velmora::AppStrings::use(en);
  return failures;
}

// A payment state holder whose states the screenshots set; its own work never answers.
class ShownPayment : public velmora::PaymentCubit {
 public:
  using PaymentCubit::PaymentCubit;
  void show(velmora::PaymentState next) { emitState(std::move(next)); }
};

// The payment page's screens: the review of a cart with a coupon and mudras, the payment in
// progress, the failure, and the success (the hero with its texts, then revealed), light and dark,
// and the review and the failure in Hindi and Telugu. The route gets a page over a state holder
// the tool drives; the screens and the page are the app's.
int shootPayment(velmora::test::AppDriver& driver, const QString& dir, int settleMs) {
  using namespace velmora;
  int failures = 0;
  auto repo = std::make_shared<test::FakePaymentRepository>();
  repo->held = true;
  // The latest page's state holder; the route keeps its builder after this run.
  auto latest = std::make_shared<std::shared_ptr<ShownPayment>>();
  AppContext* app = driver.app();
  driver.router().setPage(QStringLiteral("/cart/payment"), qmlScreen("Velmora.Payment", "PaymentFlowScreen"),
                          [repo, latest, app](const RouteMatch&) {
                            *latest = std::make_shared<ShownPayment>(
                                std::make_shared<GetCart>(repo), std::make_shared<CreateOrder>(repo),
                                std::make_shared<VerifyPayment>(repo), std::make_shared<test::FakeCheckoutLauncher>(),
                                [] {});
                            return new PaymentFlowPage(app->pages(), *latest, nullptr);
                          });
  auto course = [](const char* id, const char* title, qint64 price) {
    return Course(
        {.id = id, .code = "CS302", .title = title, .category = "Program core", .description = "", .price = price});
  };
  CartSummary cart;
  cart.courses = {course("dbms-202", "Database Management Systems", 549), course("ml-310", "Machine Learning", 699)};
  cart.couponCode = QStringLiteral("SESSIONAL10");
  cart.couponPercent = 10;
  cart.couponAmount = 125;
  cart.mudrasApplied = 240;
  cart.mudraDiscount = 24;
  const PaymentRecord paid{.id = "pay_7k2m9q4x1b8c3d",
                           .status = PaymentStatus::successful,
                           .method = "UPI",
                           .courses = cart.courses,
                           .subtotal = 1099};
  struct Stage {
    const char* name;
    PaymentState state;
    const char* shown;
    int waitMs;
  };
  const QList<Stage> stages{
      {"payment_review", PaymentChoosing{cart, std::nullopt}, "checkoutReviewScreen", 0},
      {"payment_loading", PaymentProcessing{"pay_7k2m9q4x1b8c3d"}, "paymentLoadingScreen", 0},
      {"payment_failed", PaymentFailed{"payment_pending", "pay_7k2m9q4x1b8c3d"}, "paymentErrorScreen", 1000},
      {"payment_success", PaymentSucceeded{paid}, "paymentSuccessScreen", 2600},
      {"payment_success_revealed", PaymentSucceeded{paid}, "paymentSuccessScreen", 6000},
  };
  auto shootStage = [&](const Stage& stage, const QString& theme, const QString& language) {
    QCoro::waitFor(ThemeController::setMode(theme));
    AppStrings::use(language);
    driver.router().go(QStringLiteral("/home"));
    app->pages().open(QStringLiteral("/cart/payment"));
    if (!driver.waitFor(QStringLiteral("checkoutReviewScreen")) || !*latest) return 1;
    (*latest)->show(stage.state);
    if (!driver.waitFor(QString::fromLatin1(stage.shown))) return 1;
    if (stage.waitMs) QTest::qWait(stage.waitMs);
    return shootShown(driver, dir, QString::fromLatin1(stage.name), theme, language, settleMs);
  };
  for (const Stage& stage : stages)
    for (const char* theme : {"light", "dark"})
      failures += shootStage(stage, QString::fromLatin1(theme), QStringLiteral("en"));
  for (const Stage& stage : {stages[0], stages[1], stages[2], stages[4]})
    for (const char* language : {"hi", "te"})
      for (const char* theme : {"light", "dark"})
        failures += shootStage(stage, QString::fromLatin1(theme), QString::fromLatin1(language));
  AppStrings::use(QStringLiteral("en"));
  QCoro::waitFor(ThemeController::setMode(QStringLiteral("light")));
  driver.router().go(QStringLiteral("/home"));
  return failures;
}

// The relax exercises as they open (light and dark, English, Hindi and Telugu), and a few of them
// further on: grounding at its third sense and at its end view, the strengths' affirmation, the
// worry dump's second step.
int shootRelax(velmora::test::AppDriver& driver, const QString& dir, int settleMs) {
  int failures = 0;
  const QString light = QStringLiteral("light");
  const QString en = QStringLiteral("en");
  auto game = [&driver]() -> QObject* {
    auto* page = qobject_cast<velmora::RelaxPage*>(driver.router().pageAt(driver.router().depth() - 1));
    return page ? page->game() : nullptr;
  };
  auto call = [&game](const char* method, int times = 1) {
    for (int i = 0; i < times; ++i) QMetaObject::invokeMethod(game(), method);
  };
  const QStringList slugs{QStringLiteral("mindful_meditation"), QStringLiteral("bust_the_bug"),
                          QStringLiteral("box_breathing"),      QStringLiteral("grounding"),
                          QStringLiteral("worry_dump"),         QStringLiteral("three_good_things"),
                          QStringLiteral("confidence_boost")};
  struct Variant {
    const char* theme;
    const char* language;
  };
  for (const Variant& v :
       {Variant{"light", "en"}, Variant{"dark", "en"}, Variant{"light", "hi"}, Variant{"light", "te"}}) {
    QCoro::waitFor(velmora::ThemeController::setMode(QString::fromLatin1(v.theme)));
    velmora::AppStrings::use(QString::fromLatin1(v.language));
    for (const QString& slug : slugs) {
      driver.router().go(QStringLiteral("/relax/") + slug);
      failures += shootShown(driver, dir, QStringLiteral("relax_") + slug, QString::fromLatin1(v.theme),
                             QString::fromLatin1(v.language), settleMs);
    }
  }
  QCoro::waitFor(velmora::ThemeController::setMode(light));
  velmora::AppStrings::use(en);

  driver.router().go(QStringLiteral("/relax/grounding"));
  call("press", 12);
  failures += shootShown(driver, dir, QStringLiteral("relax_grounding_step3"), light, en, settleMs);
  call("press", 8);
  failures += shootShown(driver, dir, QStringLiteral("relax_grounding_done"), light, en, settleMs);

  for (const char* language : {"en", "hi"}) {
    velmora::AppStrings::use(QString::fromLatin1(language));
    driver.router().go(QStringLiteral("/relax/confidence_boost"));
    for (int pick : {7, 0, 11}) QMetaObject::invokeMethod(game(), "toggle", Q_ARG(int, pick));
    failures += shootShown(driver, dir, QStringLiteral("relax_confidence_boost_affirmation"), light,
                           QString::fromLatin1(language), settleMs);
  }
  velmora::AppStrings::use(en);

  driver.router().go(QStringLiteral("/relax/worry_dump"));
  QMetaObject::invokeMethod(game(), "setWorry", Q_ARG(QString, QStringLiteral("The maths paper on Monday")));
  call("letGo");
  QTest::qWait(1200);
  failures += shootShown(driver, dir, QStringLiteral("relax_worry_dump_action"), light, en, settleMs);
  return failures;
}

// The notes viewer over the demo unit's notes as the devserver generates them: the document with
// its outline (light and dark, Hindi and Telugu), the drawer of a narrow window, a preview's
// covers, and the failure view.
int shootNotes(velmora::test::AppDriver& driver, const QString& dir, int settleMs) {
  using velmora::PdfViewerArgs;
  int failures = 0;
  const QString light = QStringLiteral("light");
  const QString en = QStringLiteral("en");
  const QString origin = driver.app()->config().websiteOrigin;
  auto open = [&](PdfViewerArgs args) -> velmora::PdfViewerPage* {
    driver.router().go(QStringLiteral("/home"));
    driver.router().pushLocation(QString::fromLatin1(velmora::pdfViewerLocation), QVariant::fromValue(std::move(args)));
    auto* page = qobject_cast<velmora::PdfViewerPage*>(driver.router().pageAt(driver.router().depth() - 1));
    (void)QTest::qWaitFor([&] { return page && page->status() != velmora::PdfViewerPage::Loading; }, 10000);
    return page;
  };
  const PdfViewerArgs notes{.title = QString::fromUtf8("Arrays and linked lists — notes"),
                            .url = origin + QStringLiteral("/media/notes/ds-101-u1-notes.pdf"),
                            .unitIndex = 1};
  for (const char* theme : {"light", "dark"}) {
    QCoro::waitFor(velmora::ThemeController::setMode(QString::fromLatin1(theme)));
    open(notes);
    failures += shootShown(driver, dir, QStringLiteral("notes"), QString::fromLatin1(theme), en, settleMs);
    PdfViewerArgs preview = notes;
    preview.previewPages = 2;
    if (auto* page = open(preview)) {
      driver.resize(kSizes[0].size);
      page->goToPage(3, false);
    }
    failures += shootShown(driver, dir, QStringLiteral("notes_preview"), QString::fromLatin1(theme), en, settleMs);
  }
  QCoro::waitFor(velmora::ThemeController::setMode(light));
  for (const char* language : {"hi", "te"}) {
    velmora::AppStrings::use(QString::fromLatin1(language));
    PdfViewerArgs preview = notes;
    preview.previewPages = 0;
    preview.unitIndex = 3;
    open(preview);
    failures +=
        shootShown(driver, dir, QStringLiteral("notes_preview"), light, QString::fromLatin1(language), settleMs);
  }
  velmora::AppStrings::use(en);
  if (auto* page = open(notes)) page->onContents(false);
  failures += shootShown(driver, dir, QStringLiteral("notes_drawer"), light, en, settleMs);
  PdfViewerArgs missing = notes;
  missing.url = origin + QStringLiteral("/media/notes/missing.pdf");
  open(missing);
  failures += shootShown(driver, dir, QStringLiteral("notes_error"), light, en, settleMs);
  driver.router().go(QStringLiteral("/home"));
  return failures;
}

// The mudras' celebration left over from the quiz renders covers the window: its Continue ends it.
void dismissCelebration(velmora::test::AppDriver& driver) { (void)driver.leaveCelebration(0); }

// The lesson player over the demo unit's generated videos (paused a second in, so the controls
// stay), light and dark, and its failure view in the three languages.
int shootVideo(velmora::test::AppDriver& driver, const QString& dir, int settleMs) {
  using velmora::VideoPlayerPage;
  int failures = 0;
  const QString light = QStringLiteral("light");
  const QString en = QStringLiteral("en");
  const QString origin = driver.app()->config().websiteOrigin;
  auto open = [&](const QString& file) -> VideoPlayerPage* {
    velmora::VideoPlayerRequest request;
    request.videos = {
        {QStringLiteral("ds-101-u1-v1"), QStringLiteral("Arrays"), origin + QStringLiteral("/media/videos/") + file},
        {QStringLiteral("ds-101-u1-v2"), QStringLiteral("Linked lists"),
         origin + QStringLiteral("/media/videos/lesson-2.mp4")}};
    driver.router().go(QStringLiteral("/home"));
    driver.router().pushLocation(QString::fromLatin1(velmora::videoPlayerLocation),
                                 QVariant::fromValue(std::move(request)));
    auto* page = qobject_cast<VideoPlayerPage*>(driver.router().pageAt(driver.router().depth() - 1));
    (void)QTest::qWaitFor([&] { return page && page->status() != VideoPlayerPage::Loading; }, 10000);
    if (page && page->status() == VideoPlayerPage::Ready) {
      (void)QTest::qWaitFor([&] { return page->controller()->value().positionMs > 1000; }, 5000);
      page->onTogglePlay();
    }
    return page;
  };
  for (const char* theme : {"light", "dark"}) {
    QCoro::waitFor(velmora::ThemeController::setMode(QString::fromLatin1(theme)));
    open(QStringLiteral("lesson-1.mp4"));
    failures += shootShown(driver, dir, QStringLiteral("video"), QString::fromLatin1(theme), en, settleMs);
  }
  QCoro::waitFor(velmora::ThemeController::setMode(light));
  for (const char* language : {"en", "hi", "te"}) {
    velmora::AppStrings::use(QString::fromLatin1(language));
    open(QStringLiteral("missing.mp4"));
    failures += shootShown(driver, dir, QStringLiteral("video_error"), light, QString::fromLatin1(language), settleMs);
  }
  velmora::AppStrings::use(en);
  driver.router().go(QStringLiteral("/home"));
  return failures;
}

// The unit resources page of the demo student (signed in by the favourites' renders): each tab,
// an important question open with its rich answer and diagram, the quiz with its verdict, a
// preview unit, and the stand-in page of a viewer not built yet.
int shootResources(velmora::test::AppDriver& driver, const QString& dir, int settleMs) {
  int failures = 0;
  const QString light = QStringLiteral("light");
  const QString en = QStringLiteral("en");
  // A celebration of mudras earned by an opening or the quiz is left first; a location that
  // differs only in its query is a new page only when reached from elsewhere.
  auto leaveCelebration = [&] {
    if (!driver.waitFor(QStringLiteral("celebration"), 2000)) return;
    (void)QTest::qWaitFor(
        [&] {
          QQuickItem* band = driver.find(QStringLiteral("continueBand"));
          return band && band->opacity() >= 0.5;
        },
        15000);
    driver.click(QStringLiteral("continueBand"));
    driver.waitUntilGone(QStringLiteral("celebration"));
  };
  auto show = [&](const QString& location, const char* waitFor) {
    driver.router().go(QStringLiteral("/favourites"));
    driver.router().go(location);
    driver.waitFor(QString::fromLatin1(waitFor));
    leaveCelebration();
  };
  for (const char* theme : {"light", "dark"}) {
    QCoro::waitFor(velmora::ThemeController::setMode(QString::fromLatin1(theme)));
    show(QStringLiteral("/subject/resources/ds-101/u1"), "noteRow0");
    failures += shootShown(driver, dir, QStringLiteral("resources"), QString::fromLatin1(theme), en, settleMs);
  }
  for (const char* language : {"hi", "te"})
    for (const char* theme : {"light", "dark"}) {
      QCoro::waitFor(velmora::ThemeController::setMode(QString::fromLatin1(theme)));
      velmora::AppStrings::use(QString::fromLatin1(language));
      show(QStringLiteral("/subject/resources/ds-101/u1"), "noteRow0");
      failures += shootShown(driver, dir, QStringLiteral("resources"), QString::fromLatin1(theme),
                             QString::fromLatin1(language), settleMs);
    }
  QCoro::waitFor(velmora::ThemeController::setMode(light));
  velmora::AppStrings::use(en);
  show(QStringLiteral("/subject/resources/ds-101/u1?tab=videos"), "videoCard0");
  failures += shootShown(driver, dir, QStringLiteral("resources_videos"), light, en, settleMs);
  show(QStringLiteral("/subject/resources/ds-101/u1?tab=cheatsheet"), "flashcardsRow");
  failures += shootShown(driver, dir, QStringLiteral("resources_cheatsheet"), light, en, settleMs);
  show(
      QStringLiteral("/subject/resources/ds-101/u1?tab=importantQuestions&open=important_question%3Ads-101-u1-q5-1%3A"),
      "questionAnswer");
  failures += shootShown(driver, dir, QStringLiteral("resources_questions"), light, en, settleMs);

  for (const char* theme : {"light", "dark"}) {
    QCoro::waitFor(velmora::ThemeController::setMode(QString::fromLatin1(theme)));
    show(QStringLiteral("/subject/resources/ds-101/u2?tab=quiz"), "quizCount");
    auto* page = qobject_cast<velmora::ResourcesPage*>(driver.router().pageAt(driver.router().depth() - 1));
    if (page) {
      for (const QVariant& q : page->quiz()) page->onAnswer(q.toMap().value(QStringLiteral("id")).toString(), 0);
      (void)QTest::qWaitFor([&] { return driver.find(QStringLiteral("quizVerdict")) != nullptr; }, 10000);
      leaveCelebration();
    }
    failures += shootShown(driver, dir, QStringLiteral("resources_quiz"), QString::fromLatin1(theme), en, settleMs);
  }
  QCoro::waitFor(velmora::ThemeController::setMode(light));
  // A unit the student has not bought: a preview.
  show(QStringLiteral("/subject/resources/dbms-202/u3?tab=videos"), "previewBanner");
  failures += shootShown(driver, dir, QStringLiteral("resources_preview_videos"), light, en, settleMs);
  show(QStringLiteral("/subject/resources/dbms-202/u3"), "previewBanner");
  failures += shootShown(driver, dir, QStringLiteral("resources_preview_notes"), light, en, settleMs);
  return failures;
}

// The catalogue routes over the demo catalogue as the devserver serves it.
// The renders are not signed in, so the answers are fetched here (with an emulator-style token)
// and handed to the routes' pages through stand-in use cases; everything else is the app's own.
int shootCatalogue(velmora::test::AppDriver& driver, const QString& dir, int settleMs) {
  using namespace velmora;
  AppContext& app = *driver.app();
  const QString api = app.config().apiOrigin;
  // The demo student is signed in by the app (its own user id and device) before the groups run,
  // so these answers are asked for as the fixtures' second student, on the device it is bound to.
  const QByteArray token = test::emulatorToken(QStringLiteral("uid-shots"), QStringLiteral("ravi@velmora.test"));
  const QList<QPair<QByteArray, QByteArray>> auth{{"Authorization", "Bearer " + token}};
  const auto headers = auth + QList<QPair<QByteArray, QByteArray>>{{"x-device-id", "0f0e0d0c0b0a09080706050403020100"}};
  auto getCourses = std::make_shared<test::FakeGetCourses>();
  auto getBranches = std::make_shared<test::FakeGetBranches>();
  try {
    const auto courses = test::httpCall("GET", api + QStringLiteral("/courses"), {}, headers);
    const auto branches = test::httpCall("GET", api + QStringLiteral("/branches"), {}, headers);
    getCourses->p.answer = Ok{coursesByCategoryFromJson(json::parse(courses.body))};
    getBranches->p.answer = Ok{branchesFromJson(json::parse(branches.body))};
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velmora-screenshots: no catalogue from the devserver: %s\n", e.what());
    return 1;
  }
  const auto cubit = [&app, getCourses, getBranches] {
    return std::make_shared<SearchCubit>(getCourses, getBranches, app.cache());
  };
  app.router().setPage(QStringLiteral("/search"), qmlScreen("Velmora.Search", "ExploreScreen"),
                       [&app, cubit](const RouteMatch&) { return new ExplorePage(app.pages(), cubit()); });
  app.router().setPage(QStringLiteral("/search/find"), qmlScreen("Velmora.Search", "SearchScreen"),
                       [&app, cubit](const RouteMatch&) { return new SearchFindPage(app.pages(), cubit()); });

  const CoursesByCategory catalogue = getCourses->p.answer.value();
  const QList<Branch> branches = getBranches->p.answer.value();
  int failures = 0;
  auto shoot = [&](const QString& name, const QString& location, const QVariant& extra, const QString& query,
                   const QString& theme, const QString& language) {
    QCoro::waitFor(ThemeController::setMode(theme));
    AppStrings::use(language);
    // By way of another route, so that the same location gets a fresh page with this extra.
    driver.router().go(QStringLiteral("/home"));
    driver.router().go(location, extra);
    for (const Shot& shot : kSizes) {
      driver.resize(shot.size);
      if (!query.isEmpty() && shot.name == QLatin1String("wide")) driver.type(QStringLiteral("searchInput"), query);
      QTest::qWait(settleMs);
      const QString file = QStringLiteral("%1/%2-%3-%4-%5.png").arg(dir, name, shot.name, theme, language);
      if (!saveShot(driver.window(), file)) ++failures;
    }
  };
  const CategoryArgs core{catalogue.at(0).category,
                          CourseCategory::blurbFor(catalogue.at(0).category, int(catalogue.at(0).courses.size())),
                          AppStrings::category(), catalogue.at(0).courses};
  const CategoryArgs program{branches.at(0).name, AppStrings::programBlurb(int(branches.at(0).courses.size())),
                             AppStrings::program(), branches.at(0).courses};
  const CategoryArgs none{QStringLiteral("Faculty Lab"),
                          CourseCategory::blurbFor(QStringLiteral("Faculty Lab"), 0),
                          AppStrings::category(),
                          {}};
  for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
    const QString en = QStringLiteral("en");
    shoot(QStringLiteral("search"), QStringLiteral("/search"), {}, {}, theme, en);
    shoot(QStringLiteral("search_find"), QStringLiteral("/search/find"), {}, {}, theme, en);
    shoot(QStringLiteral("search_find_results"), QStringLiteral("/search/find"), {}, QStringLiteral("co"), theme, en);
    shoot(QStringLiteral("search_find_none"), QStringLiteral("/search/find"), {}, QStringLiteral("quantum"), theme, en);
    shoot(QStringLiteral("search_category"), QStringLiteral("/search/category"), QVariant::fromValue(core), {}, theme,
          en);
    shoot(QStringLiteral("search_category_empty"), QStringLiteral("/search/category"), QVariant::fromValue(none), {},
          theme, en);
    shoot(QStringLiteral("search_program"), QStringLiteral("/search/program"), QVariant::fromValue(program), {}, theme,
          en);
  }
  for (const QString& language : {QStringLiteral("hi"), QStringLiteral("te")}) {
    shoot(QStringLiteral("search"), QStringLiteral("/search"), {}, {}, QStringLiteral("light"), language);
    shoot(QStringLiteral("search_find_results"), QStringLiteral("/search/find"), {}, QStringLiteral("co"),
          QStringLiteral("light"), language);
  }
  AppStrings::use(QStringLiteral("en"));
  return failures;
}

// Reads a unit through the app's use case into `out` (its result has no empty state to wait on).
QCoro::Task<void> readUnit(std::optional<velmora::Result<velmora::UnitResources>>& out,
                           std::shared_ptr<velmora::GetUnitResources> use, velmora::UnitParams unit) {
  out.emplace(co_await use->call(std::move(unit)));
}

// The cheat sheets of the demo's first unit: the mind map (its canvas, a node's detail, and a map
// with a fault), the map picker, and the flash cards (question, answer with a hint shown, and the
// summary of a round with misses). The unit is read from the devserver as the signed-in demo student
// reads it; the viewers are opened as the unit resources page opens them.
int shootCheatSheets(velmora::test::AppDriver& driver, const QString& dir, int settleMs) {
  using namespace velmora;
  AppContext& app = *driver.app();
  // Read as the signed-in demo student, through the app's own use case.
  std::optional<Result<UnitResources>> read;
  QCoro::waitFor(readUnit(read, app.sl.get<GetUnitResources>(), {QStringLiteral("ds-101"), QStringLiteral("u1")}));
  if (read->isErr()) {
    std::fprintf(stderr, "velmora-screenshots: no unit from the devserver: %s\n",
                 qPrintable(read->failure().message()));
    return 1;
  }
  const UnitResources& unit = read->value();
  if (unit.mindmaps.isEmpty() || unit.flashcards.isEmpty()) {
    std::fprintf(stderr, "velmora-screenshots: the demo unit has no cheat sheets\n");
    return 1;
  }
  int failures = 0;
  const auto markers = std::make_shared<ValueNotifier<QSet<QString>>>(QSet<QString>{QStringLiteral("a")});
  const auto openMap = [&](const MindmapItem& item) {
    MindmapBookmarkHook hook{markers, [](QString, QString) -> QCoro::Task<void> { co_return; }, [] {}};
    const MindmapNotesLink notes = [](PageContext&, const QString&, std::optional<int>, bool) { return true; };
    detached(openMindmap(app.pages(), {.item = item, .bookmarks = hook, .nodeId = std::nullopt, .notesLink = notes}));
  };
  const auto topPage = [&app] { return app.router().pageAt(app.router().depth() - 1); };
  const auto each = [&](const QString& name, const std::function<void()>& open, const std::function<void()>& close) {
    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
      QCoro::waitFor(ThemeController::setMode(theme));
      open();
      failures += shootShown(driver, dir, name, theme, QStringLiteral("en"), settleMs);
      close();
    }
    QCoro::waitFor(ThemeController::setMode(QStringLiteral("light")));
    for (const QString& language : {QStringLiteral("hi"), QStringLiteral("te")}) {
      AppStrings::use(language);
      open();
      failures += shootShown(driver, dir, name, QStringLiteral("light"), language, settleMs);
      close();
    }
    AppStrings::use(QStringLiteral("en"));
  };
  const auto home = [&] { app.router().go(QStringLiteral("/home")); };

  each(
      QStringLiteral("mindmap"),
      [&] {
        home();
        openMap(unit.mindmaps.first());
      },
      home);
  each(
      QStringLiteral("mindmap_detail"),
      [&] {
        home();
        openMap(unit.mindmaps.first());
        if (auto* page = qobject_cast<MindmapPage*>(topPage()); page && page->screenState())
          page->screenState()->tapNode(1);
      },
      home);
  MindmapItem faulty = unit.mindmaps.first();
  faulty.source = QStringLiteral("mindmap \"Trees\"\nnode root \"Tree\" at 100,100\nlink root -> leaf\n");
  faulty.title = QStringLiteral("Trees and their traversals");
  each(
      QStringLiteral("mindmap_error"),
      [&] {
        home();
        openMap(faulty);
      },
      home);
  MindmapItem second = unit.mindmaps.first();
  second.title = QStringLiteral("Linked lists, step by step");
  second.duration = QString();
  each(
      QStringLiteral("mindmap_picker"),
      [&] {
        home();
        detached(MindmapPickerSheet::show(app.pages(), {unit.mindmaps.first(), second}));
      },
      [&] { app.sheets().close(); });

  const auto openDeck = [&](int marks) {
    home();
    FlashcardsRequest args{
        .cards = unit.flashcards, .onKnown = [](const Flashcard&) {}, .onRevisit = [](const Flashcard&) {}};
    detached(openFlashcards(app.pages(), args));
    auto* page = qobject_cast<FlashcardsPage*>(topPage());
    if (!page) return;
    if (marks < 0) {
      page->onShowHint();
      page->onFlip();
    }
    for (int i = 0; i < marks; ++i) {
      page->onFlip();
      page->onAnswer(i % 2 == 0);
    }
  };
  each(
      QStringLiteral("flashcards"), [&] { openDeck(0); }, home);
  each(
      QStringLiteral("flashcards_answer"), [&] { openDeck(-1); }, home);
  each(
      QStringLiteral("flashcards_summary"), [&] { openDeck(int(unit.flashcards.size())); }, home);
  return failures;
}

// The course page (its overview, sheets and the block dialog) and a unit's roadmap, as the demo
// student sees them. Runs after shootFavourites, which signs the demo student in.
int shootCoursePages(velmora::test::AppDriver& driver, const QString& dir, int settleMs) {
  using namespace velmora;
  if (driver.location() == QLatin1String("/login") || driver.location() == QLatin1String("/splash")) {
    std::fprintf(stderr, "velmora-screenshots: the course pages need the demo student signed in\n");
    return 1;
  }
  int failures = 0;
  auto topPage = [&] { return driver.router().pageAt(driver.router().depth() - 1); };
  // Shows `route`, lets `then` change its page (a sheet, the dialog), and shoots it wide and narrow.
  auto shoot = [&](const QString& route, const QString& name, const QString& theme, const QString& language,
                   const std::function<void(QObject*)>& then) {
    QCoro::waitFor(ThemeController::setMode(theme));
    AppStrings::use(language);
    driver.router().go(route);
    (void)QTest::qWaitFor([&] { return driver.waitForQuiet(); }, 5000);
    if (then) then(topPage());
    for (const Shot& shot : kSizes) {
      driver.resize(shot.size);
      QTest::qWait(settleMs);
      // A sheet slides to its place again after a resize: shoot it at rest (a loaded machine
      // may draw the slide slower than the settle time).
      if (driver.app()->sheets().isOpen()) (void)driver.waitForSettled(QStringLiteral("modalSheet"), 2000);
      const QString file = QStringLiteral("%1/%2-%3-%4-%5.png").arg(dir, name, shot.name, theme, language);
      if (!saveShot(driver.window(), file)) ++failures;
    }
    driver.app()->sheets().close();
  };
  auto subject = [](QObject* page) { return qobject_cast<SubjectPage*>(page); };
  const QList<std::pair<QString, std::function<void(QObject*)>>> sheets{
      {QStringLiteral("plan"), [&](QObject* p) { subject(p)->cubit()->openPlan(); }},
      {QStringLiteral("purchase"), [&](QObject* p) { subject(p)->cubit()->openReview(); }},
      {QStringLiteral("write_review"), [&](QObject* p) { subject(p)->cubit()->openWriteReview(); }},
      {QStringLiteral("report"), [&](QObject* p) { subject(p)->onReport(0); }},
      {QStringLiteral("block"), [&](QObject* p) { subject(p)->onAskBlock(0); }},
  };
  for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("hi"), QStringLiteral("te")}) {
      shoot(QStringLiteral("/subject/ds-101"), QStringLiteral("subject_ds-101"), theme, language, {});
      shoot(QStringLiteral("/subject/roadmap/ds-101/u2"), QStringLiteral("subject_roadmap_ds-101_u2"), theme, language,
            {});
      for (const auto& [sheet, open] : sheets)
        shoot(QStringLiteral("/subject/os-204"), QStringLiteral("subject_sheet_") + sheet, theme, language, open);
    }
    // A pre-registration course's plan, with its start date and struck price.
    shoot(QStringLiteral("/subject/cloud-314"), QStringLiteral("subject_sheet_plan_preregistration"), theme,
          QStringLiteral("en"), sheets.first().second);
  }
  AppStrings::use(QStringLiteral("en"));
  return failures;
}

// The suggest sheet's options from the registry's use case; none when they cannot be had.
QCoro::Task<QList<velmora::SuggestionSubject>> suggestionOptions(std::shared_ptr<velmora::GetSuggestionOptions> get) {
  const auto result = co_await get->call();
  co_return result.isOk() ? result.value() : QList<velmora::SuggestionSubject>{};
}

// The Learn tab and the notifications as the demo student (signed in by `shootFavourites`), the
// suggest-a-course sheet over the demo's options, then home's other states from stand-in answers.
int shootHome(velmora::test::AppDriver& driver, const QString& dir, int settleMs) {
  using namespace velmora;
  AppContext& app = *driver.app();
  int failures = 0;
  const QString en = QStringLiteral("en");
  const QString light = QStringLiteral("light");
  auto visit = [&](const QString& location, const QString& waitFor) {
    driver.router().go(QStringLiteral("/favourites"));
    driver.router().go(location);
    driver.waitFor(waitFor);
  };
  for (const char* themeName : {"light", "dark"}) {
    const QString theme = QString::fromLatin1(themeName);
    QCoro::waitFor(ThemeController::setMode(theme));
    AppStrings::use(en);
    visit(QStringLiteral("/home"), QStringLiteral("courseTile_ds-101"));
    failures += shootShown(driver, dir, QStringLiteral("home_courses"), theme, en, settleMs);
    visit(QStringLiteral("/notifications"), QStringLiteral("notificationTile0"));
    failures += shootShown(driver, dir, QStringLiteral("notifications_list"), theme, en, settleMs);

    visit(QStringLiteral("/home"), QStringLiteral("homeScreen"));
    auto* state = new SuggestCourseSheetState(
        [&app] { return suggestionOptions(app.sl.get<GetSuggestionOptions>()); },
        [](QStringList, QString) -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; });
    auto sheet =
        app.sheets().show(qmlScreen("Velmora.Home", "SuggestCourseSheet"),
                          {{QStringLiteral("sheetState"), QVariant::fromValue(state)}}, ModalSheetHost::Style{640, 24});
    driver.waitFor(QStringLiteral("subjectRow0"));
    state->toggle(1);
    failures += shootShown(driver, dir, QStringLiteral("home_suggest"), theme, en, settleMs);
    app.sheets().close();
    state->deleteLater();
  }
  for (const char* language : {"hi", "te"})
    for (const char* themeName : {"light", "dark"}) {
      const QString theme = QString::fromLatin1(themeName);
      QCoro::waitFor(ThemeController::setMode(theme));
      AppStrings::use(QString::fromLatin1(language));
      visit(QStringLiteral("/home"), QStringLiteral("courseTile_ds-101"));
      failures +=
          shootShown(driver, dir, QStringLiteral("home_courses"), theme, QString::fromLatin1(language), settleMs);
      visit(QStringLiteral("/notifications"), QStringLiteral("notificationTile0"));
      failures +=
          shootShown(driver, dir, QStringLiteral("notifications_list"), theme, QString::fromLatin1(language), settleMs);
    }
  QCoro::waitFor(ThemeController::setMode(light));
  AppStrings::use(en);

  // Loading, empty and failure from answers given here; the page and screen are the app's.
  auto courses = std::make_shared<test::FakeGetCourses>();
  app.router().setPage(
      QStringLiteral("/home"), qmlScreen("Velmora.Home", "HomeScreen"), [&app, courses](const RouteMatch&) {
        return new HomePage(app.pages(), std::make_shared<HomeCubit>(courses, nullptr, app.cache()), {});
      });
  app.cache().clear();
  const std::vector<std::tuple<QString, QString, Result<CoursesByCategory>>> states{
      {QStringLiteral("home_loading"), QStringLiteral("homeScreen"), Ok{CoursesByCategory{}}},
      {QStringLiteral("home_empty"), QStringLiteral("homeEmpty"), Ok{CoursesByCategory{}}},
      {QStringLiteral("home_failure"), QStringLiteral("homeFailure"), Err{ServerFailure(QStringLiteral("E503"))}}};
  for (const auto& [name, waitFor, answer] : states) {
    courses->p.answer = answer;
    if (name == QLatin1String("home_loading")) courses->p.hold();
    for (const char* themeName : {"light", "dark"}) {
      QCoro::waitFor(ThemeController::setMode(QString::fromLatin1(themeName)));
      visit(QStringLiteral("/home"), waitFor);
      failures += shootShown(driver, dir, name, QString::fromLatin1(themeName), en, settleMs);
    }
    if (courses->p.gate) courses->p.gate->open();
    courses->p.gate.reset();
  }
  return failures;
}

// The student's own pages as the demo student: the profile, the payment history and a receipt,
// the language, notification and edit pages, the mudra history, the personal data and the password
// page; light and dark in English, Hindi and Telugu.
int shootProfile(velmora::test::AppDriver& driver, const QString& dir, int settleMs) {
  using namespace velmora;
  int failures = 0;
  const QString light = QStringLiteral("light");
  struct Stop {
    const char* location;
    const char* waitFor;
    const char* name;
  };
  const Stop stops[] = {
      {"/profile", "versionText", "profile"},
      {"/profile/payment-history", "paymentTile0", "payment_history"},
      {"/profile/language", "language_te", "settings_language"},
      {"/profile/notification-settings", "switch_offers", "settings_notifications"},
      {"/profile/edit", "usernameInput", "settings_edit"},
      {"/profile/mudras", "mudraRow0", "mudra_history"},
      {"/profile/my-data", "category_activity", "my_data"},
      {"/profile/password", "newPasswordField", "set_password"},
  };
  auto visit = [&](const Stop& stop) {
    driver.router().go(QStringLiteral("/home"));
    driver.router().pushLocation(QString::fromLatin1(stop.location));
    driver.waitFor(QString::fromLatin1(stop.waitFor));
  };
  auto receipt = [&] {
    visit(stops[1]);
    driver.click(QStringLiteral("paymentTile0"));
    driver.waitFor(QStringLiteral("receiptBarcode"));
  };
  for (const char* languageName : {"en", "hi", "te"})
    for (const char* themeName : {"light", "dark"}) {
      const QString theme = QString::fromLatin1(themeName);
      const QString language = QString::fromLatin1(languageName);
      QCoro::waitFor(ThemeController::setMode(theme));
      AppStrings::use(language);
      for (const Stop& stop : stops) {
        visit(stop);
        failures += shootShown(driver, dir, QString::fromLatin1(stop.name), theme, language, settleMs);
      }
      receipt();
      failures += shootShown(driver, dir, QStringLiteral("payment_receipt"), theme, language, settleMs);
    }
  QCoro::waitFor(ThemeController::setMode(light));
  AppStrings::use(QStringLiteral("en"));
  return failures;
}

// The support inbox as the demo student: the thread list (on wide windows with its note), the
// payments chat on its own route (and a picture of it open in the viewer), and the list with the
// payments chat beside it; light and dark in English, Hindi and Telugu.
int shootSupport(velmora::test::AppDriver& driver, const QString& dir, int settleMs) {
  using namespace velmora;
  int failures = 0;
  const QString light = QStringLiteral("light");
  // A picture in the viewer: the demo's own course art, from the stand-in's API origin.
  const QString picture = platform::AppConfig::load().apiOrigin + QStringLiteral("/media/pictures/course/ds-101.png");
  auto shootAll = [&](const QString& theme, const QString& language) {
    QCoro::waitFor(ThemeController::setMode(theme));
    AppStrings::use(language);
    driver.router().go(QStringLiteral("/support"));
    driver.waitFor(QStringLiteral("supportThread_payments"));
    failures += shootShown(driver, dir, QStringLiteral("support_list"), theme, language, settleMs);
    driver.router().pushLocation(QStringLiteral("/support/payment-chat"));
    driver.waitFor(QStringLiteral("chatMessages"));
    failures += shootShown(driver, dir, QStringLiteral("support_chat"), theme, language, settleMs);
    if (auto* chat = qobject_cast<ChatPage*>(driver.router().pageAt(driver.router().depth() - 1))) {
      chat->onViewPicture(picture);
      (void)QTest::qWaitFor(
          [&] {
            QQuickItem* image = driver.find(QStringLiteral("pictureViewerImage"));
            return image && image->property("status").toInt() == 1;  // Image.Ready
          },
          5000);
      failures += shootShown(driver, dir, QStringLiteral("support_picture"), theme, language, settleMs);
      chat->onCloseViewer();
    }
    driver.router().go(QStringLiteral("/support"));
    driver.resize(kSizes[0].size);
    if (driver.waitForSettled(QStringLiteral("supportThread_payments"))) {
      driver.click(QStringLiteral("supportThread_payments"));
      driver.waitFor(QStringLiteral("chatMessages"));
    }
    failures += shootShown(driver, dir, QStringLiteral("support_split"), theme, language, settleMs);
  };
  for (const char* language : {"en", "hi", "te"})
    for (const char* theme : {"light", "dark"}) shootAll(QString::fromLatin1(theme), QString::fromLatin1(language));
  QCoro::waitFor(ThemeController::setMode(light));
  AppStrings::use(QStringLiteral("en"));
  return failures;
}

// The For you dashboard and the weekly plan as the demo student (signed in by `shootFavourites`):
// the dashboard's top, its relax row (as home's help opens it) and its foot with the chart; the
// plan's first day and the day with an exam; light and dark in English, Hindi and Telugu.
int shootForYou(velmora::test::AppDriver& driver, const QString& dir, int settleMs) {
  using namespace velmora;
  int failures = 0;
  const QString light = QStringLiteral("light");
  auto visit = [&](const QString& location, const QString& waitFor) {
    driver.router().go(QStringLiteral("/favourites"));
    driver.router().go(location);
    driver.waitForSettled(waitFor);
  };
  auto scrollBody = [&](bool toEnd) {
    if (QQuickItem* body = driver.find(QStringLiteral("forYouBody"))) {
      const double end = body->property("contentHeight").toDouble() - body->height();
      body->setProperty("contentY", toEnd ? std::max(0.0, end) : 0.0);
    }
  };
  auto shootAll = [&](const QString& theme, const QString& language) {
    QCoro::waitFor(ThemeController::setMode(theme));
    AppStrings::use(language);
    visit(QStringLiteral("/for-you"), QStringLiteral("revisionCard0"));
    failures += shootShown(driver, dir, QStringLiteral("for_you"), theme, language, settleMs);
    for (const Shot& shot : kSizes) {
      driver.resize(shot.size);
      QTest::qWait(settleMs);
      scrollBody(true);
      QTest::qWait(settleMs);
      const QString file = QStringLiteral("%1/for_you_end-%2-%3-%4.png").arg(dir, shot.name, theme, language);
      if (!saveShot(driver.window(), file)) ++failures;
      scrollBody(false);
    }
    visit(QStringLiteral("/for-you?focus=relax"), QStringLiteral("relaxCard0"));
    QTest::qWait(700);
    failures += shootShown(driver, dir, QStringLiteral("for_you_relax"), theme, language, settleMs);
    visit(QStringLiteral("/plan"), QStringLiteral("planTask0"));
    failures += shootShown(driver, dir, QStringLiteral("plan"), theme, language, settleMs);
    auto* page = qobject_cast<PlanPage*>(driver.router().pageAt(driver.router().depth() - 1));
    if (page) page->onSelect(4);
    failures += shootShown(driver, dir, QStringLiteral("plan_exam_day"), theme, language, settleMs);
    if (page) page->onSelect(6);
    failures += shootShown(driver, dir, QStringLiteral("plan_last_day"), theme, language, settleMs);
  };
  shootAll(light, QStringLiteral("en"));
  shootAll(QStringLiteral("dark"), QStringLiteral("en"));
  for (const char* language : {"hi", "te"})
    for (const char* theme : {"light", "dark"}) shootAll(QString::fromLatin1(theme), QString::fromLatin1(language));
  QCoro::waitFor(ThemeController::setMode(light));
  AppStrings::use(QStringLiteral("en"));
  return failures;
}

}  // namespace

int main(int argc, char* argv[]) {
  // The notes the program keeps off its terminal stay off this one too.
  velmora::shell::quietFontScriptNotes();
  QtWebEngineQuick::initialize();
  QGuiApplication app(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("Velmora"));

  QCommandLineParser args;
  args.setApplicationDescription(QStringLiteral("Renders Velmora's routes to PNG files."));
  args.addHelpOption();
  args.addPositionalArgument(QStringLiteral("dir"), QStringLiteral("Folder for the PNG files."));
  QCommandLineOption settle(QStringLiteral("settle"), QStringLiteral("Milliseconds to let a view settle."),
                            QStringLiteral("ms"), QStringLiteral("400"));
  args.addOption(settle);
  QCommandLineOption only(QStringLiteral("only"),
                          QStringLiteral("Renders only these groups (comma-separated): routes, sheets, favourites, "
                                         "for_you, resources, course, cart, packages, payment, home, notes, video, "
                                         "catalogue, cheatsheets, relax, profile, support, focus."),
                          QStringLiteral("groups"));
  args.addOption(only);
  args.process(app);
  if (args.positionalArguments().size() != 1) args.showHelp(2);
  const QString dir = args.positionalArguments().constFirst();
  if (!QDir().mkpath(dir)) {
    std::fprintf(stderr, "velmora-screenshots: cannot create %s\n", qPrintable(dir));
    return 1;
  }

  const int settleMs = args.value(settle).toInt();
  {
    // Qt 6.4's web engine module complains about three of its own types when first imported;
    // import it once before warnings count, so the legal pages' renders are judged on their own.
    QQmlEngine engine;
    QQmlComponent warmUp(&engine);
    warmUp.setData("import QtQml\nimport QtWebEngine\nQtObject {}", QUrl());
    delete warmUp.create();
  }
  velmora::test::WarningGuard warnings;
  velmora::test::AppDriver driver;
  if (!driver.start() || !driver.waitFor(QStringLiteral("velmoraApp"))) {
    std::fprintf(stderr, "velmora-screenshots: the app did not show its root view\n");
    return 1;
  }

  // The routes that need no session, wide and narrow, light and dark, in English; a few in Hindi
  // and Telugu too. The student's own routes (for you, plan, support, cart, profile,
  // notifications) are rendered signed in by their groups below: signed out, they only show the
  // server's refusal, and under these names they would hide a signed-in render that failed.
  const QStringList routes{
      QStringLiteral("/splash"),        QStringLiteral("/login"),
      QStringLiteral("/signup"),        QStringLiteral("/onboarding"),
      QStringLiteral("/home"),          QStringLiteral("/relax/unknown"),
      QStringLiteral("/profile/terms"), QStringLiteral("/profile/privacy"),
  };
  const QStringList translated{QStringLiteral("/login"), QStringLiteral("/home")};
  struct Variant {
    QString theme;
    QString language;
  };
  int failures = 0;
  auto shoot = [&](const QString& route, const Variant& v) {
    QCoro::waitFor(velmora::ThemeController::setMode(v.theme));
    velmora::AppStrings::use(v.language);
    driver.router().go(route);
    QString name = route.mid(1);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    for (const Shot& shot : kSizes) {
      driver.resize(shot.size);
      QTest::qWait(settleMs);
      const QString file = QStringLiteral("%1/%2-%3-%4-%5.png").arg(dir, name, shot.name, v.theme, v.language);
      if (!saveShot(driver.window(), file)) ++failures;
    }
  };
  const QStringList groups = args.value(only).split(QLatin1Char(','), Qt::SkipEmptyParts);
  auto wanted = [&groups](const char* group) { return groups.isEmpty() || groups.contains(QLatin1String(group)); };
  if (wanted("routes")) {
    for (const QString& route : routes)
      for (const Variant& v : {Variant{QStringLiteral("light"), QStringLiteral("en")},
                               Variant{QStringLiteral("dark"), QStringLiteral("en")}})
        shoot(route, v);
    for (const QString& route : translated)
      for (const QString& language : {QStringLiteral("hi"), QStringLiteral("te")})
        shoot(route, {QStringLiteral("light"), language});
    velmora::AppStrings::use(QStringLiteral("en"));
  }
  if (wanted("sheets")) {
    failures += shootDeviceSheets(driver, dir, settleMs);
    failures += shootWhatsNew(driver, dir, settleMs);
  }
  // The favourites sign the demo student in; a run without them signs in here.
  if (wanted("favourites")) {
    failures += shootFavourites(driver, dir, settleMs);
  } else if (!signInDemo(driver)) {
    return 1;
  }
  // Before the unit pages, whose quiz leaves a reward celebration over the window.
  if (wanted("for_you")) failures += shootForYou(driver, dir, settleMs);
  if (wanted("resources")) failures += shootResources(driver, dir, settleMs);
  if (wanted("course")) failures += shootCoursePages(driver, dir, settleMs);
  if (wanted("cart")) failures += shootCart(driver, dir, settleMs);
  if (wanted("packages")) failures += shootPackages(driver, dir, settleMs);
  if (wanted("payment")) failures += shootPayment(driver, dir, settleMs);
  if (wanted("home")) failures += shootHome(driver, dir, settleMs);
  dismissCelebration(driver);
  if (wanted("notes")) failures += shootNotes(driver, dir, settleMs);
  if (wanted("video")) failures += shootVideo(driver, dir, settleMs);
  if (wanted("catalogue")) failures += shootCatalogue(driver, dir, settleMs);
  if (wanted("cheatsheets")) failures += shootCheatSheets(driver, dir, settleMs);
  if (wanted("relax")) failures += shootRelax(driver, dir, settleMs);
  if (wanted("profile")) failures += shootProfile(driver, dir, settleMs);
  if (wanted("support")) failures += shootSupport(driver, dir, settleMs);
  if (wanted("focus")) failures += velmora::screenshots::shootFocus(driver, dir, settleMs);
  velmora::screenshots::printLayoutTotal();
  QCoro::waitFor(velmora::ThemeController::setMode(QStringLiteral("system")));

  const QStringList qml = warnings.qmlWarnings();
  for (const QString& w : qml) std::fprintf(stderr, "QML warning: %s\n", qPrintable(w));
  return failures || !qml.isEmpty() ? 1 : 0;
}
