// The layout check over the screens where texts were cut or covered: home, the course plan sheet,
// the notes viewer over a preview's covered pages, the mind map, grounding, meditation, the support
// chat and the terms, wide and narrow, light and dark, in English, Hindi and Telugu. Every text
// they show is whole and uncovered. The real app against the identity emulator and the devserver.
#include "app/core/di/app_context.h"
#include "app/core/media/pdf_viewer.h"
#include "app/core/router/app_router.h"
#include "app/core/strings/app_strings.h"
#include "app/core/theme/theme_controller.h"
#include "app/core/utils/detached.h"
#include "app/core/utils/value_notifier.h"
#include "app/core/widgets/modal_sheet_host.h"
#include "app/features/mindmap/presentation/open_mindmap.h"
#include "app/features/notes/presentation/pdf_viewer_page.h"
#include "app/features/subject/domain/subject_use_cases.h"
#include "app/features/subject/presentation/subject_page.h"
#include "platform/config/app_config.h"
#include "shell/main_window.h"
#include "tests/fakes/app_driver.h"
#include "tests/fakes/e2e_backend.h"
#include "tests/fakes/layout_check.h"
#include "tests/fakes/settle.h"
#include "tests/fakes/test_support.h"

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QRandomGenerator>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <utility>

using namespace velmora;
using namespace velmora::test;

namespace tst_screen_layout_scenario {

// Each data row names one screen, which is opened in every pairing of two themes and three
// languages and measured at two window sizes. The rows share one backend, one running app and one
// signed-in student, so a row starts from the page, theme, language and window size the previous
// row left behind. open() therefore starts each known screen with router.go() rather than relying
// on where the app stands.
class TestScreenLayoutScenario : public QObject {
  Q_OBJECT

  E2eBackend backend_;
  // Created only after the web engine warm-up in initTestCase(), so the warnings of that first
  // import are not counted. cleanup() dereferences it after each row.
  std::unique_ptr<WarningGuard> warnings_;
  AppDriver app_;
  QList<MindmapItem> mindmaps_;

  // Pages are counted from zero at the bottom of the router's stack, so the page on top has index
  // depth() - 1.
  QObject* topPage() const { return app_.router().pageAt(app_.router().depth() - 1); }

  // Opens the screen of that name as the app does; false when it does not come.
  bool open(const QString& screen) {
    AppRouter& router = app_.router();
    if (screen == "home") {
      router.go("/home");
      return app_.waitFor("homeScreen");
    }
    if (screen == "plan sheet") {
      router.go("/subject/os-204");
      auto* page = qobject_cast<SubjectPage*>(topPage());
      // The cast gives null when another kind of page is on top, so both checks must pass before
      // the cubit is used to open the sheet.
      if (!app_.waitFor("courseOverview") || !page) return false;
      (void)app_.waitForQuiet();
      page->cubit()->openPlan();
      return app_.waitForSettled("planSheet");
    }
    if (screen == "notes preview") {
      router.go("/home");
      router.pushLocation(QString::fromLatin1(pdfViewerLocation),
                          QVariant::fromValue(PdfViewerArgs{
                              .title = QStringLiteral("Arrays and linked lists — notes"),
                              .url = app_.app()->config().websiteOrigin + "/media/notes/ds-101-u1-notes.pdf",
                              .previewPages = 0,
                              .unitIndex = 3}));
      auto* page = qobject_cast<PdfViewerPage*>(topPage());
      // Any status other than Loading ends the first wait, a failed load included, so the page
      // counter must appear as well before the screen counts as open.
      return page && QTest::qWaitFor([&] { return page->status() != PdfViewerPage::Loading; }, 10000) &&
             app_.waitFor("pdfPageCounter");
    }
    if (screen == "mind map") {
      router.go("/home");
      // The bookmark set starts empty and the callbacks do nothing, so the map opens without
      // reading or writing the student's bookmarks.
      MindmapBookmarkHook hook{std::make_shared<ValueNotifier<QSet<QString>>>(),
                               [](QString, QString) -> QCoro::Task<void> { co_return; }, [] {}};
      const MindmapNotesLink notes = [](PageContext&, const QString&, std::optional<int>, bool) { return true; };
      // The coroutine is started without being awaited; the wait for the canvas below is what
      // tells that the map came. Calling first() needs a non-empty list, which initTestCase() has
      // verified.
      detached(openMindmap(app_.app()->pages(),
                           {.item = mindmaps_.first(), .bookmarks = hook, .nodeId = std::nullopt, .notesLink = notes}));
      return app_.waitFor("mindmapCanvas") && app_.leaveCelebration(1000);
    }
    if (screen == "grounding" || screen == "meditation") {
      router.go(screen == "grounding" ? "/relax/grounding" : "/relax/mindful_meditation");
      return app_.waitFor(screen == "grounding" ? "groundingButton" : "mindfulGame");
    }
    if (screen == "chat") {
      router.go("/support");
      router.pushLocation("/support/payment-chat");
      return app_.waitFor("chatComposer");
    }
    if (screen == "terms") {
      router.go("/profile/terms");
      return app_.waitFor("legalTitle");
    }
    // A name without a branch above counts as a screen that did not open, so a new data row also
    // needs its branch here.
    return false;
  }

 private slots:
  void initTestCase() {
    if (!backend_.start()) QFAIL(qPrintable(backend_.error()));
    backend_.applyToThisProcess();
    const QString email = QStringLiteral("layout%1@velmora.test").arg(QRandomGenerator::global()->generate());
    QVERIFY(!backend_.createAccount(email, "layout-secret-1").isEmpty());
    // The student owns ds-101, the course whose first unit supplies the mind maps read at the end
    // of this method.
    const QJsonObject student{{"email", email},
                              {"name", "Meera"},
                              {"roll_no", "21CS1091"},
                              {"enrolled", QJsonArray{"ds-101"}},
                              {"purchased", QJsonArray{"ds-101"}}};
    QVERIFY(backend_.addStudent(student));
    // The terms' web view: Qt 6.4 warns about its own types on the first import.
    warmUpWebEngine();
    warnings_ = std::make_unique<WarningGuard>();
    QVERIFY(app_.start());
    app_.resize(QSize(1280, 800));
    QVERIFY(app_.signInToHome(email, "layout-secret-1"));
    QVERIFY(app_.dismissSheet("gotIt"));

    // The use case comes from the running app's own service locator, so this read has to follow
    // start and sign-in.
    const auto read = settle(app_.app()->sl.get<GetUnitResources>()->call({.courseId = "ds-101", .unitId = "u1"}));
    QVERIFY(read.done && read.value && read.value->isOk());
    mindmaps_ = read.value->value().mindmaps;
    QVERIFY(!mindmaps_.isEmpty());
  }

  void cleanup() {
    if (QTest::currentTestFailed()) std::fprintf(stderr, "%s", qPrintable(backend_.diagnostics()));
    VELMORA_VERIFY_NO_QML_WARNINGS(*warnings_);
  }

  // Theme and language are set through static calls, not on this object, and the last pass leaves
  // them at dark and Telugu. Both are put back here.
  void cleanupTestCase() {
    AppStrings::use(QStringLiteral("en"));
    QCoro::waitFor(ThemeController::setMode(QStringLiteral("light")));
  }

  // The strings serve both as row names and as the keys that open() compares, so the two lists
  // must match exactly.
  void everyTextIsWholeAndUncovered_data() {
    QTest::addColumn<QString>("screen");
    for (const char* screen :
         {"home", "plan sheet", "notes preview", "mind map", "grounding", "meditation", "chat", "terms"})
      QTest::newRow(screen) << QString::fromLatin1(screen);
  }
  void everyTextIsWholeAndUncovered() {
    QFETCH(QString, screen);
    QStringList findings;
    // Two themes, three languages and two sizes give twelve readings a row. The size loop ends at
    // 480 wide, so from the second pass on a screen opens narrow and is then widened to 1280.
    for (const char* theme : {"light", "dark"})
      for (const char* language : {"en", "hi", "te"}) {
        QCoro::waitFor(ThemeController::setMode(QString::fromLatin1(theme)));
        AppStrings::use(QString::fromLatin1(language));
        // A screen that does not open ends the row at once, whereas layout findings are gathered
        // over all passes and reported together.
        QVERIFY2(open(screen), qPrintable(screen + " did not open"));
        for (const QSize size : {QSize(1280, 800), QSize(480, 800)}) {
          app_.resize(size);
          // A sheet slides to its place again after a resize: look at it at rest.
          if (app_.app()->sheets().isOpen()) (void)app_.waitForSettled("modalSheet", 2000);
          // The breathing circle and a web view keep drawing: there the findings are read once two
          // readings in a row agree.
          QStringList found = layoutFindings(app_.window());
          if (!app_.waitForQuiet(2000))
            (void)QTest::qWaitFor(
                [&] {
                  // The exchange stores the new reading and hands back the one before it for the
                  // comparison. With readings A, B, B the first step compares A with B and goes
                  // on, the second compares B with B and stops. If no two agree in time, the
                  // latest reading is used.
                  const QStringList again = layoutFindings(app_.window());
                  return std::exchange(found, again) == again;
                },
                2000);
          else
            found = layoutFindings(app_.window());
          // Each finding carries its circumstances, for example "480 dark hi: " followed by the
          // finding itself.
          for (const QString& finding : std::as_const(found))
            findings << QStringLiteral("%1 %2 %3: %4").arg(size.width()).arg(theme, language, finding);
        }
        // The sheet host belongs to the app, not to a page, so a sheet is closed here before the
        // next pass opens its screen. This runs for screens without a sheet too.
        app_.app()->sheets().close();
      }
    QVERIFY2(findings.isEmpty(), qPrintable(findings.join('\n')));
  }
};

QTEST_MAIN(TestScreenLayoutScenario)

}  // namespace tst_screen_layout_scenario

#include "tst_screen_layout_scenario.moc"
