// The Learn tab and the suggest sheet in QML over their real page, state holder and sheet state,
// with fake use cases: each home state on a narrow and a wide window, the refresh bar, the grid
// on wide windows, the failure's code line, the keyboard path through the tabs, and the sheet's
// loading, choosing and thank-you views. Any QML warning fails.
#include "app/core/di/app_context.h"
#include "app/core/strings/app_strings.h"
#include "app/core/theme/app_colors.h"
#include "app/core/view_state/view_cache.h"
#include "app/features/home/presentation/home_page.h"
#include "app/features/packages/presentation/promotions.h"
#include "tests/fakes/fake_catalogue.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace velmora;
using test::course;
using test::findItem;

namespace tst_home_view {

namespace {

// A test stores the home page, or the suggest sheet's state, in owner_ and has ScreenHost load the
// QML screen with it as a property. Courses run from the fake use case through the cubit and page
// to the screen; clicks and keys come back as a changed selection, a recorded route or a sent
// suggestion. showHome() makes the page and so starts the load, which means answers, holds and
// cached courses must be set before it. cleanup() closes the window before it drops the owner,
// because the QML is bound to that object. Items are found by name, and several names depend on
// the layout the width selects.
CoursesByCategory mine() {
  // ds comes first in the first category, so its tile is the one the tests expect to be
  // highlighted.
  return {
      {"Program Core",
       {course("ds", "CS201", "Data Structures", "Program Core", {.progress = 42}),
        course("dbms", "CS202", "Database Management Systems", "Program Core", {.progress = 18}),
        course("os", "CS204", "Operating Systems", "Program Core")}},
      {"University Core", {course("uhv", "UHV100", "Universal Human Values", "University Core", {.progress = 64})}}};
}

// These two widths fall on either side of the change between the stacked and the wide layout.
const QSize kNarrow(480, 800);
const QSize kWide(1280, 800);

}  // namespace

class TestHomeView : public QObject {
  Q_OBJECT

  std::shared_ptr<test::FakeGetCourses> courses_;
  std::unique_ptr<ViewCache> cache_;
  test::ScreenHost host_;
  std::unique_ptr<QObject> owner_;
  test::FakePageContext pages_;

  // Null while owner_ holds the sheet's state, so it is for tests that went through showHome().
  HomePage* page() const { return qobject_cast<HomePage*>(owner_.get()); }
  QString textOf(const char* name) {
    QQuickItem* item = host_.find(name);
    return item ? item->property("text").toString() : QStringLiteral("<none>");
  }
  // For a component that works without the home page, such as the tab bar or the sheet; the caller
  // supplies its properties.
  void load(const char* module, const char* screen, const QVariantMap& properties, QSize size) {
    host_.show(module, screen, size, properties);
  }
  void showHome(QSize size) { showHome(host_, size); }
  // Takes the host as an argument so that a test can use one whose engine has been set up first.
  // The page replaces any earlier one in owner_, so no open screen may still be using that.
  void showHome(test::ScreenHost& host, QSize size) {
    // The first two hooks are left empty, and the page runs without them.
    HomePage::Hooks hooks{
        .loadBookmarks = {},
        .afterFirstFrame = {},
        .loadOptions = []() -> QCoro::Task<QList<SuggestionSubject>> { co_return QList<SuggestionSubject>{}; },
        .sendSuggestion = [](QStringList, QString) -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; },
    };
    owner_ =
        std::make_unique<HomePage>(pages_, std::make_shared<HomeCubit>(courses_, nullptr, *cache_), std::move(hooks));
    host.show("Velmora.Home", "HomeScreen", size, {{"page", QVariant::fromValue(page())}});
  }

 private slots:
  void initTestCase() { test::prepareViewTest(); }
  void init() {
    AppStrings::use("en");
    courses_ = std::make_shared<test::FakeGetCourses>();
    courses_->p.answer = Ok{mine()};
    cache_ = std::make_unique<ViewCache>();
    pages_ = {};
  }
  void cleanup() {
    host_.close();
    owner_.reset();
  }

  void loadingThenCourses_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("narrow") << kNarrow;
    QTest::newRow("wide") << kWide;
  }
  void loadingThenCourses() {
    QFETCH(QSize, size);
    const bool wide = size == kWide;
    test::WarningGuard guard;
    courses_->p.hold();
    showHome(size);
    // The answer is held, so the loader of the matching layout is up and no tabs exist to be seen.
    QVERIFY(host_.visible(wide ? "wideLoader" : "stackedLoader"));
    QCOMPARE(textOf(wide ? "paneTitle" : "heroTitle"), QString("Not feeling confident?"));
    QVERIFY(!host_.visible("categoryTab_Program Core"));
    courses_->p.gate->open();
    QTRY_VERIFY(host_.visible("courseTile_ds"));
    QVERIFY(test::waitForFrame(host_.window()));
    QCOMPARE(textOf(wide ? "paneTitle" : "heroTitle"), QString("Ready for war."));
    QVERIFY(host_.visible("categoryTab_Program Core"));
    QVERIFY(host_.visible("categoryTab_University Core"));
    QVERIFY(!host_.visible(wide ? "stackedCourses" : "wideCourses"));
    QCOMPARE(host_.visible("heroTopBar"), !wide);
    // The search starts inside the shown layout, because each layout has its own item of this
    // name. The narrow one keeps its grid hidden.
    QQuickItem* grid = findItem(host_.find(wide ? "wideCourses" : "stackedCourses"), "courseGrid");
    QCOMPARE(grid->isVisible(), wide);
    // 435.2, which lies inside the pane's limits and so is not adjusted.
    if (wide) QCOMPARE(host_.find("heroPane")->width(), 0.34 * 1280);
    // The first course is highlighted.
    QCOMPARE(findItem(host_.find("courseTile_ds"), "tileHighlight")->property("color").value<QColor>(),
             AppColors::highlightRow());
    QCOMPARE(findItem(host_.find("courseTile_dbms"), "tileHighlight")->property("color").value<QColor>(),
             QColor(Qt::transparent));
    // The name is shared by the tiles; the first one found belongs to ds.
    QCOMPARE(textOf("tileSubtitle"), QString("CS201 • Program Core"));

    host_.click("categoryTab_University Core");
    QTRY_VERIFY(host_.visible("courseTile_uhv"));
    QCOMPARE(page()->selected(), QString("University Core"));
    host_.click("courseTile_uhv");
    QCOMPARE(pages_.pushed, QStringList{"/subject/uhv"});
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // The narrow hero's title and the line under it stand clear of each other in every language, as
  // drawn: Hindi's vowel signs and Telugu's subjoined consonants reach far below the title's line.
  void theHeroTextsKeepClear_data() { test::addLanguageRows(); }
  void theHeroTextsKeepClear() {
    QFETCH(QString, language);
    AppStrings::use(language);
    test::WarningGuard guard;
    showHome(kNarrow);
    QTRY_VERIFY(host_.visible("courseTile_ds"));
    QQuickItem* title = host_.find("heroTitle");
    QQuickItem* line = host_.find("heroSubtitle");
    // Both limits are read before anything is hidden, so hiding cannot shift them.
    const int helpTop = int(host_.find("heroHelp")->mapToScene({0, 0}).y());
    const int end = int(line->mapToScene({0, line->height()}).y());
    // Their pixels would otherwise count as ink in the rows scanned below.
    for (const char* other : {"heroPicture", "heroHelp"}) host_.find(other)->setVisible(false);
    // The first and last rows, in the scene, down to the line's end, where `shown` alone leaves ink
    // (the faint watermark behind the hero is not ink).
    const auto inkRows = [&](QQuickItem* shown, QQuickItem* hidden) {
      shown->setVisible(true);
      hidden->setVisible(false);
      // Grabbing renders the window again, so it includes the visibility set just above. Scene
      // coordinates are used as pixels from here on, which needs a device pixel ratio of 1.
      const QImage image = host_.window()->grabWindow();
      const QPoint from = title->mapToScene({0, 0}).toPoint();
      // The background colour, taken in the margin halfway between the window's edge and the
      // title: a title at x 20 is sampled at 10.
      const QColor ground = image.pixelColor(from.x() / 2, from.y());
      int top = -1, bottom = -1;
      // A pixel is ink when its red or green differs from the background by more than 48. One such
      // pixel settles a row, and the search looks at the first 150 columns from the title's left
      // edge.
      for (int y = from.y(); y < end; ++y)
        for (int x = from.x(); x < from.x() + 150; ++x)
          if (const QColor c = image.pixelColor(x, y);
              std::abs(c.red() - ground.red()) > 48 || std::abs(c.green() - ground.green()) > 48) {
            // Set once, at the first inked row, while bottom moves on with each later one.
            if (top < 0) top = y;
            bottom = y;
            break;
          }
      return std::pair{top, bottom};
    };
    const auto [titleTop, titleBottom] = inkRows(title, line);
    const auto [lineTop, lineBottom] = inkRows(line, title);
    // The second call left the title hidden.
    title->setVisible(true);
    // A text that was not drawn gives -1, and a titleBottom of -1 would let the next check pass
    // without a title.
    QVERIFY(titleTop >= 0 && lineTop >= 0);
    QVERIFY2(lineTop > titleBottom, qPrintable(QString("%1 <= %2").arg(lineTop).arg(titleBottom)));
    // At least one clear row must remain: if the ink ends at row 200, the help button may start at
    // 202 but not at 201.
    QVERIFY(helpTop > lineBottom + 1);
    AppStrings::use("en");
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // The screen holds the wide banner and the narrow pager; only the shown one asks for its
  // surface's promotions, and the other asks once a resize shows it. A screen taken out of its
  // window (a page the router moves off) keeps its width class and asks for nothing.
  void onlyTheShownSurfacesPromotionsAreFetched() {
    test::WarningGuard guard;
    AppContext app;
    QStringList asked;
    // The feed is replaced by one that notes the surface of each fetch and returns no promotions,
    // so asked is a complete record of the requests in order.
    app.sl.registerLazySingleton<PromotionsFeed>([&asked] {
      return std::make_shared<PromotionsFeed>(
          [&asked](QString surface) -> QCoro::Task<QList<Promotion>> {
            asked << surface;
            co_return QList<Promotion>{};
          },
          std::make_shared<test::FakeClock>());
    });
    // A local host rather than host_: declared after the app context, it is destroyed before it,
    // and its engine does not outlive what it is attached to.
    test::ScreenHost host;
    // Attached before the screen loads, so the QML can find its services from the start.
    app.attach(&host.engine());
    showHome(host, kWide);
    QTRY_VERIFY(host.visible("courseTile_ds"));
    QCOMPARE(asked, QStringList{"desktop"});
    QQuickItem* screen = host.root();
    QQuickItem* place = screen->parentItem();
    // Without a parent the screen has left its window. The pointer and its old parent are kept so
    // that it can be put back.
    screen->setParentItem(nullptr);
    // Gives an unwanted fetch the time to happen; comparing at once could pass too early.
    test::drainEvents();
    QCOMPARE(asked, QStringList{"desktop"});
    screen->setParentItem(place);
    test::drainEvents();
    QCOMPARE(asked, QStringList{"desktop"});
    // The window and the screen's root are sized separately, as the layout follows the root's
    // width.
    const auto resize = [&host](QSize size) {
      host.window()->resize(size);
      host.root()->setWidth(size.width());
      test::drainEvents();
    };
    resize(kNarrow);
    QTRY_COMPARE(asked, QStringList({"desktop", "mobile"}));
    // Both surfaces have been asked by now, so going back and forth once more adds no third
    // request.
    resize(kWide);
    resize(kNarrow);
    QCOMPARE(asked, QStringList({"desktop", "mobile"}));
    // Closed before the guard is checked, so warnings from taking the screen down count as well.
    host.close();
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // A bar narrower than its tabs scrolls to the selected one, either way.
  void theSelectedCategoryStaysInView() {
    test::WarningGuard guard;
    const QStringList names{"Program Core",  "University Core",   "Program Elective",
                            "Open Elective", "Skill Enhancement", "Checkpoint"};
    // The bar starts with its last tab selected, which lies beyond the 360 of its width until it
    // scrolls.
    load("Velmora.Home", "CategoryTabs", {{"categories", names}, {"selected", QStringLiteral("Checkpoint")}},
         QSize(360, 49));
    QQuickItem* bar = host_.root();
    // Both edges must lie within the bar, with half a pixel allowed for rounding. A tab that does
    // not exist yet counts as out of view, so the waiting check tries again.
    auto inView = [&](const QString& name) {
      QQuickItem* tab = host_.find(qPrintable("categoryTab_" + name));
      if (!tab) return false;
      const QRectF r = tab->mapRectToItem(bar, QRectF(0, 0, tab->width(), tab->height()));
      return r.left() >= -0.5 && r.right() <= bar->width() + 0.5;
    };
    QTRY_VERIFY(inView("Checkpoint"));
    // From the last tab to the first, so the bar now has to scroll the other way.
    bar->setProperty("selected", QStringLiteral("Program Core"));
    QTRY_VERIFY(inView("Program Core"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void aRevisitRefreshesUnderTheBar() {
    test::WarningGuard guard;
    // Cached before the page is made, so the courses are its first state, and the held answer
    // keeps the refresh running while it is checked.
    cache_->put("home", mine());
    courses_->p.hold();
    showHome(kNarrow);
    QTRY_VERIFY(host_.find("stackedRefresh")->property("active").toBool());
    QVERIFY(host_.visible("courseTile_ds"));
    courses_->p.gate->open();
    QTRY_VERIFY(!host_.find("stackedRefresh")->property("active").toBool());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // Uses the same two window sizes as loadingThenCourses.
  void emptyOnEveryWindow_data() { loadingThenCourses_data(); }
  void emptyOnEveryWindow() {
    QFETCH(QSize, size);
    test::WarningGuard guard;
    courses_->p.answer = Ok{CoursesByCategory{}};
    showHome(size);
    QTRY_VERIFY(host_.visible("homeEmpty"));
    QVERIFY(host_.visible("stateTopBar"));
    // An empty answer uses the stacked view on the wide window too.
    QVERIFY(!host_.visible("homeWide"));
    // The title has a typographic apostrophe; a plain one would not compare equal.
    QCOMPARE(textOf("emptyTitle"), QString("Oops, we aren\u2019t there yet"));
    host_.click("searchCoursesPill");
    host_.click("helpPill");
    QCOMPARE(pages_.pushed, QStringList{"/search"});
    QCOMPARE(pages_.gone, QStringList{"/for-you?focus=relax"});
    host_.click("suggestPill");
    QCOMPARE(pages_.sheets.size(), 1);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void failureOnAWideWindowIsStacked() {
    test::WarningGuard guard;
    // One word, so the page treats it as a code and the screen puts "Error Code: " before it.
    courses_->p.answer = Err{ServerFailure("E42")};
    showHome(kWide);
    QTRY_VERIFY(host_.visible("homeFailure"));
    QVERIFY(host_.visible("stateTopBar"));
    QCOMPARE(textOf("failureMessage"), QString("Error Code: E42"));
    // Set before the click, so the retry finds the courses.
    courses_->p.answer = Ok{mine()};
    host_.click("homeRetry");
    QTRY_VERIFY(host_.visible("courseTile_ds"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void theTabsWorkFromTheKeyboard() {
    test::WarningGuard guard;
    showHome(kWide);
    QTRY_VERIFY(host_.visible("courseTile_ds"));
    // The tabs are one Tab stop, the selected tab; Right selects the next and takes the focus.
    const auto focused = [this] { return host_.window()->activeFocusItem(); };
    // How many stops come before the tabs is left open: Tab is pressed until one is reached, at
    // most 12 times, and the check below fails if none was.
    for (int i = 0; i < 12 && !focused()->objectName().startsWith("categoryTab_"); ++i)
      QTest::keyClick(host_.window(), Qt::Key_Tab);
    QVERIFY(focused()->objectName().startsWith("categoryTab_"));
    QQuickItem* tab = host_.find("categoryTab_University Core");
    for (int i = 0; i < 5 && focused() != tab; ++i) QTest::keyClick(host_.window(), Qt::Key_Right);
    QVERIFY(tab->hasActiveFocus());
    QVERIFY(findItem(tab, "focusRing")->isVisible());
    // Moving the focus was enough to select; no Space or Return was pressed.
    QCOMPARE(page()->selected(), QString("University Core"));
    // One more Tab leaves the bar although it has another tab, which shows that the tabs share a
    // single stop.
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QVERIFY(!focused()->objectName().startsWith("categoryTab_"));
    QTRY_VERIFY(host_.visible("courseTile_uhv"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void theSuggestSheetFromLoadingToThanks() {
    test::WarningGuard guard;
    // The first flag gives a row the label "On Velmora" and the second "Requested". Compiler
    // Design has neither and is the row the test ticks.
    test::Programmed<QList<SuggestionSubject>> options{
        Ok{QList<SuggestionSubject>{
            {"Compiler Design", false, false}, {"Data Structures", true, false}, {"Cyber Security", false, true}}},
        nullptr};
    // Held before the state is made, so that the spinner can be seen.
    options.hold();
    QList<QStringList> sent;
    owner_ = std::make_unique<SuggestCourseSheetState>(
        [&options]() -> QCoro::Task<QList<SuggestionSubject>> {
          auto r = co_await options.respond();
          co_return QList<SuggestionSubject>(r.value());
        },
        [&sent](QStringList subjects, QString text) -> QCoro::Task<std::optional<QString>> {
          // The typed text goes in as the last entry, so one comparison covers both the subjects
          // and the text. Returning no message counts as success, and done() follows.
          sent << subjects + QStringList{text};
          co_return std::nullopt;
        });
    auto* state = qobject_cast<SuggestCourseSheetState*>(owner_.get());
    load("Velmora.Home", "SuggestCourseSheet", {{"sheetState", QVariant::fromValue(state)}}, kNarrow);
    QVERIFY(host_.visible("suggestSpinner"));
    QVERIFY(!host_.visible("subjectRow0"));
    options.gate->open();
    QTRY_VERIFY(host_.visible("subjectRow2"));
    QCOMPARE(findItem(host_.find("subjectRow1"), "subjectLabel")->property("text").toString(), QString("On Velmora"));
    QCOMPARE(findItem(host_.find("subjectRow2"), "subjectLabel")->property("text").toString(), QString("Requested"));
    host_.click("suggestSend");
    // Nothing is ticked or typed yet, so the button sends nothing.
    QVERIFY(sent.isEmpty());
    host_.click("subjectRow0");
    QVERIFY(state->canSend());
    // Ticked by the keyboard: the rows are made again and the row keeps the focus.
    host_.find("subjectRow0")->forceActiveFocus(Qt::TabFocusReason);
    // The click had ticked the row, so this Space unticks it and the next one ticks it again.
    QTest::keyClick(host_.window(), Qt::Key_Space);
    QVERIFY(!state->canSend());
    // The row is looked up again on each try, because the item that had the focus before the key
    // may be gone.
    QTRY_VERIFY(host_.find("subjectRow0")->hasActiveFocus());
    QTest::keyClick(host_.window(), Qt::Key_Space);
    QVERIFY(state->canSend());
    QTRY_VERIFY(host_.find("subjectRow0")->hasActiveFocus());
    // Typed text reaches the state.
    host_.find("suggestInput")->forceActiveFocus();
    // Sent key by key to the window, so the text takes the same way through the focused input as
    // real typing.
    for (const char c : QByteArray("Robotics")) QTest::keyClick(host_.window(), c);
    QTRY_COMPARE(state->text(), QString("Robotics"));
    host_.click("suggestSend");
    QTRY_VERIFY(state->done());
    // A single entry: the ticked subject, then the text. The click made before anything was chosen
    // left no trace.
    QCOMPARE(sent, (QList<QStringList>{{"Compiler Design", "Robotics"}}));
    QTRY_COMPARE(textOf("suggestTitle"), QString("Thank you!"));
    QVERIFY(!host_.visible("suggestChoices"));
    // The same button stays and changes its label, while the choices above it are hidden.
    QCOMPARE(host_.find("suggestSend")->property("label").toString(), QString("Done"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

// These tests open windows, so they need a full GUI application.
QTEST_MAIN(TestHomeView)

}  // namespace tst_home_view

#include "tst_home_view.moc"
