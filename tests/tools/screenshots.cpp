// velmora-screenshots: starts the App in process, as the program does, against the services named
// by its configuration (VELMORA_CONFIG), and writes what each route shows to PNG files, wide and
// narrow. Fails when a QML warning was printed.
#include "app/core/constants/course_categories.h"
#include "app/core/di/app_context.h"
#include "app/core/router/app_router.h"
#include "app/core/router/screen_url.h"
#include "app/core/strings/app_strings.h"
#include "app/core/theme/theme_controller.h"
#include "app/core/widgets/modal_sheet_host.h"
#include "app/core/utils/json_parse.h"
#include "app/core/view_state/view_cache.h"
#include "app/features/auth/presentation/login_page.h"
#include "app/features/bookmarks/presentation/bookmarks_cubit.h"
#include "app/features/search/presentation/category_page.h"
#include "app/features/search/presentation/cubit/search_cubit.h"
#include "app/features/search/presentation/explore_page.h"
#include "app/features/search/presentation/search_find_page.h"
#include "app/features/flashcards/presentation/flashcards_page.h"
#include "app/features/flashcards/presentation/open_flashcards.h"
#include "app/features/mindmap/presentation/mindmap_page.h"
#include "app/features/mindmap/presentation/mindmap_picker_sheet.h"
#include "app/features/mindmap/presentation/open_mindmap.h"
#include "app/features/subject/data/models/unit_resources_json.h"
#include "app/core/utils/detached.h"
#include "app/features/subject/data/models/subject_detail_json.h"
#include "platform/config/app_config.h"
#include "tests/fakes/app_driver.h"
#include "tests/fakes/devserver_process.h"
#include "tests/fakes/fake_catalogue.h"
#include "tests/fakes/fake_auth_repository.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/test_support.h"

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

namespace {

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
    const QList<std::pair<QString, LoginPage::Sheet>> sheets{{QStringLiteral("revoke"), LoginPage::RevokeSheet},
                                                               {QStringLiteral("requestRevoke"), LoginPage::RequestRevokeSheet},
                                                               {QStringLiteral("revokeForm"), LoginPage::RevokeFormSheet},
                                                               {QStringLiteral("inReview"), LoginPage::InReviewSheet}};
    for (const auto& [sheet, kind] : sheets)
      for (const Shot& shot : kSizes) {
        auto repo = std::make_shared<test::FakeAuthRepository>();
        repo->signInAnswer = Ok{sheet == QLatin1String("revoke") ? SignInOutcome::deviceExists : SignInOutcome::deviceExhausted};
        auto cubit = std::make_shared<LoginCubit>(LoginCubit::UseCases{
            std::make_shared<SignInWithGoogle>(repo), std::make_shared<SignInWithApple>(repo),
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
        if (window.grabWindow().save(file)) {
          std::printf("%s\n", qPrintable(file));
        } else {
          std::fprintf(stderr, "velmora-screenshots: cannot write %s\n", qPrintable(file));
          ++failures;
        }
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
    auto shown = sheets.show(velmora::qmlScreen("Velmora", "WhatsNewSheet"),
                             {{QStringLiteral("version"), QStringLiteral("2.4.0")},
                              {QStringLiteral("title"), QString()},
                              {QStringLiteral("bullets"),
                               QStringList{QStringLiteral("Quizzes open faster and keep your place."),
                                           QStringLiteral("Flash cards remember the ones you marked to revisit."),
                                           QStringLiteral("Dark mode follows your desktop.")}}},
                             velmora::ModalSheetHost::Style{560, 28});
    for (const Shot& shot : kSizes) {
      driver.resize(shot.size);
      QTest::qWait(settleMs);
      const QString file = QStringLiteral("%1/home_whats_new-%2-%3-en.png").arg(dir, shot.name, theme);
      if (driver.grab().save(file)) {
        std::printf("%s\n", qPrintable(file));
      } else {
        std::fprintf(stderr, "velmora-screenshots: cannot write %s\n", qPrintable(file));
        ++failures;
      }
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
    if (driver.grab().save(file)) {
      std::printf("%s\n", qPrintable(file));
    } else {
      std::fprintf(stderr, "velmora-screenshots: cannot write %s\n", qPrintable(file));
      ++failures;
    }
  }
  return failures;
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

  // The demo sign-in, as scripts/run makes it in the emulator.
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
    return failures + 1;
  }
  driver.app()->sheets().close();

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

// The catalogue routes over the demo catalogue as the devserver serves it to the demo student.
// The renders are not signed in, so the answers are fetched here (with an emulator-style token)
// and handed to the routes' pages through stand-in use cases; everything else is the app's own.
int shootCatalogue(velmora::test::AppDriver& driver, const QString& dir, int settleMs) {
  using namespace velmora;
  AppContext& app = *driver.app();
  const QString api = app.config().apiOrigin;
  const QByteArray token = test::emulatorToken(QStringLiteral("uid-shots"), QStringLiteral("demo@velmora.test"));
  const QList<QPair<QByteArray, QByteArray>> auth{{"Authorization", "Bearer " + token}};
  test::httpCall("POST", api + QStringLiteral("/auth/session"), R"({"device_id":"velmora-screenshots"})", auth);
  const auto headers = auth + QList<QPair<QByteArray, QByteArray>>{{"x-device-id", "velmora-screenshots"}};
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
      if (driver.grab().save(file)) {
        std::printf("%s\n", qPrintable(file));
      } else {
        std::fprintf(stderr, "velmora-screenshots: cannot write %s\n", qPrintable(file));
        ++failures;
      }
    }
  };
  const CategoryArgs core{catalogue.at(0).category,
                          CourseCategory::blurbFor(catalogue.at(0).category, int(catalogue.at(0).courses.size())),
                          AppStrings::category(), catalogue.at(0).courses};
  const CategoryArgs program{branches.at(0).name, AppStrings::programBlurb(int(branches.at(0).courses.size())),
                             AppStrings::program(), branches.at(0).courses};
  const CategoryArgs none{QStringLiteral("Faculty Lab"), CourseCategory::blurbFor(QStringLiteral("Faculty Lab"), 0),
                          AppStrings::category(), {}};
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


// The cheat sheets of the demo's first unit: the mind map (its canvas, a node's detail, and a map
// with a fault), the map picker, and the flash cards (question, answer with a hint shown, and the
// summary of a round with misses). The unit is read from the devserver as in the catalogue renders;
// the viewers are opened as the unit resources page opens them.
int shootCheatSheets(velmora::test::AppDriver& driver, const QString& dir, int settleMs) {
  using namespace velmora;
  AppContext& app = *driver.app();
  const QString api = app.config().apiOrigin;
  const QByteArray token = test::emulatorToken(QStringLiteral("uid-shots"), QStringLiteral("demo@velmora.test"));
  const QList<QPair<QByteArray, QByteArray>> headers{{"Authorization", "Bearer " + token},
                                                     {"x-device-id", "velmora-screenshots"}};
  UnitResources unit;
  try {
    const auto answer = test::httpCall("GET", api + QStringLiteral("/courses/ds-101/units/u1"), {}, headers);
    unit = unitResourcesFromJson(json::parse(answer.body));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velmora-screenshots: no unit from the devserver: %s\n", e.what());
    return 1;
  }
  if (unit.mindmaps.isEmpty() || unit.flashcards.isEmpty()) {
    std::fprintf(stderr, "velmora-screenshots: the demo unit has no cheat sheets\n");
    return 1;
  }
  int failures = 0;
  const auto markers = std::make_shared<ValueNotifier<QSet<QString>>>(QSet<QString>{QStringLiteral("a")});
  const auto openMap = [&](const MindmapItem& item) {
    MindmapBookmarkHook hook{markers, [](QString, QString) -> QCoro::Task<void> { co_return; }, [] {}};
    const MindmapOpenNotes notes = [](PageContext&, const QString&, std::optional<qint64>, bool) { return true; };
    detached(openMindmap(app.pages(), item, hook, std::nullopt, notes));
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

  each(QStringLiteral("mindmap"), [&] { home(); openMap(unit.mindmaps.first()); }, home);
  each(QStringLiteral("mindmap_detail"),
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
  each(QStringLiteral("mindmap_error"), [&] { home(); openMap(faulty); }, home);
  MindmapItem second = unit.mindmaps.first();
  second.title = QStringLiteral("Linked lists, step by step");
  second.duration = QString();
  each(QStringLiteral("mindmap_picker"),
       [&] {
         home();
         detached(MindmapPickerSheet::show(app.pages(), {unit.mindmaps.first(), second}));
       },
       [&] { app.sheets().close(); });

  const auto openDeck = [&](int marks) {
    home();
    FlashcardsArgs args{.cards = unit.flashcards, .onKnown = [](const Flashcard&) {}, .onRevisit = [](const Flashcard&) {}};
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
  each(QStringLiteral("flashcards"), [&] { openDeck(0); }, home);
  each(QStringLiteral("flashcards_answer"), [&] { openDeck(-1); }, home);
  each(QStringLiteral("flashcards_summary"), [&] { openDeck(int(unit.flashcards.size())); }, home);
  return failures;
}

}  // namespace

int main(int argc, char* argv[]) {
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

  // Every route, wide and narrow, light and dark, in English; a few in Hindi and Telugu too.
  const QStringList routes{
      QStringLiteral("/splash"),         QStringLiteral("/login"),        QStringLiteral("/signup"),
      QStringLiteral("/onboarding"),     QStringLiteral("/home"),         QStringLiteral("/for-you"),
      QStringLiteral("/support"),        QStringLiteral("/cart"),
      QStringLiteral("/profile"),        QStringLiteral("/notifications"), QStringLiteral("/plan"),
      QStringLiteral("/subject/c1"),   QStringLiteral("/relax/unknown"),
      QStringLiteral("/profile/terms"),  QStringLiteral("/profile/privacy"),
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
      if (driver.grab().save(file)) {
        std::printf("%s\n", qPrintable(file));
      } else {
        std::fprintf(stderr, "velmora-screenshots: cannot write %s\n", qPrintable(file));
        ++failures;
      }
    }
  };
  for (const QString& route : routes)
    for (const Variant& v : {Variant{QStringLiteral("light"), QStringLiteral("en")},
                             Variant{QStringLiteral("dark"), QStringLiteral("en")}})
      shoot(route, v);
  for (const QString& route : translated)
    for (const QString& language : {QStringLiteral("hi"), QStringLiteral("te")})
      shoot(route, {QStringLiteral("light"), language});
  velmora::AppStrings::use(QStringLiteral("en"));
  failures += shootDeviceSheets(driver, dir, settleMs);
  failures += shootWhatsNew(driver, dir, settleMs);
  failures += shootFavourites(driver, dir, settleMs);
  failures += shootCatalogue(driver, dir, settleMs);
  failures += shootCheatSheets(driver, dir, settleMs);
  QCoro::waitFor(velmora::ThemeController::setMode(QStringLiteral("system")));

  const QStringList qml = warnings.qmlWarnings();
  for (const QString& w : qml) std::fprintf(stderr, "QML warning: %s\n", qPrintable(w));
  return failures || !qml.isEmpty() ? 1 : 0;
}
