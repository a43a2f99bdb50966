// The explore, search and category screens in QML over their real pages, a real search state
// holder and fake use cases: each state of each screen, the tile layouts on both sides of the
// wide threshold, typing and clearing a search, and the keyboard path. Any QML warning fails.
#include "app/core/strings/app_strings.h"
#include "app/core/theme/theme_controller.h"
#include "app/core/view_state/view_cache.h"
#include "app/features/search/presentation/category_page.h"
#include "app/features/search/presentation/cubit/search_cubit.h"
#include "app/features/search/presentation/explore_page.h"
#include "app/features/search/presentation/search_find_page.h"
#include "tests/fakes/fake_catalogue.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <QCoro/QCoroTask>

using namespace velmora;
using velmora::test::course;
using velmora::test::findItem;

namespace tst_catalogue_screens_view {

namespace {

// Counts and flags feed the expectations below: Program Core has two courses, cloud alone is set
// as open for pre-registration, os carries no tag, and uhv is the one course whose code does not
// begin with CS, which keeps it out of the typed searches.
CoursesByCategory catalogue() {
  return {
      {"Program Core",
       {course("ds", "CS201", "Data Structures", "Program Core", {.purchased = true}),
        course("os", "CS204", "Operating Systems", "Program Core", {.enrolled = false})}},
      {"Program Elective",
       {course("cloud", "CS314", "Cloud Computing", "Program Elective", {.enrolled = false, .preRegistration = true})}},
      {"University Core", {course("uhv", "UHV100", "Universal Human Values", "University Core")}},
  };
}

// A scene written inline (its QML after the imports of QtQuick and Velmora.Search) in a window
// of the root item's size, shown until its first frame. The item goes before the window, the
// window before the engine.
struct InlineScene {
  QQmlEngine engine;
  QQuickWindow window;
  std::unique_ptr<QQuickItem> item;

  // The root must be an Item with its own width and height, because the window takes its size from
  // them. Returns false when the QML gives no such item or no frame arrives, so callers wrap it in
  // QVERIFY.
  bool show(const QByteArray& qml) {
    // A plain engine is used here, so it has to be told where to find the Velmora.Search module
    // imported below.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Velmora.Search\n" + qml, QUrl());
    // Null both when the QML fails to compile and when its root is not an Item; the component's
    // errors are then printed, since the caller sees only false.
    item.reset(qobject_cast<QQuickItem*>(component.create()));
    if (!item) {
      qWarning("%s", qPrintable(component.errorString()));
      return false;
    }
    window.resize(int(item->width()), int(item->height()));
    // Sets the visual parent only, without which nothing would be drawn. The unique_ptr goes on
    // owning the item.
    item->setParentItem(window.contentItem());
    window.show();
    return test::waitForFrame(&window);
  }
};

}  // namespace

class TestCatalogueScreensView : public QObject {
  Q_OBJECT

  std::shared_ptr<test::FakeGetCourses> courses_;
  std::shared_ptr<test::FakeGetBranches> branches_;
  std::unique_ptr<ViewCache> cache_;
  test::ScreenHost host_;
  // Owned here and used by the screen in host_, so it has to outlive that screen.
  std::unique_ptr<QObject> page_;
  test::FakePageContext pages_;

  std::shared_ptr<SearchCubit> cubit() { return std::make_shared<SearchCubit>(courses_, branches_, *cache_); }

  // Takes ownership of page. The former page is deleted before the new screen is loaded, so a test
  // that shows a second screen must close the host first, as the ring test does and as cleanup()
  // does for the category test.
  void show(const char* screen, QObject* page, int width = 1000, int height = 900) {
    page_.reset(page);
    host_.show("Velmora.Search", screen, QSize(width, height), page);
  }
  // The default width of 1000 is above the threshold of 840, so a test that passes no width gets
  // the flowing tiles.
  void showExplore(int width = 1000, int height = 900) {
    show("ExploreScreen", new ExplorePage(pages_, cubit()), width, height);
  }
  void showSearch() { show("SearchScreen", new SearchFindPage(pages_, cubit())); }

 private slots:
  void initTestCase() { test::prepareViewTest(); }
  void init() {
    AppStrings::use("en");
    courses_ = std::make_shared<test::FakeGetCourses>();
    branches_ = std::make_shared<test::FakeGetBranches>();
    cache_ = std::make_unique<ViewCache>();
    pages_ = {};
  }
  // The screen is closed before its page is deleted, because its bindings still read the page. The
  // theme is shared by the whole process and goes back to light here, which also happens when a
  // test fails halfway through its dark row.
  void cleanup() {
    host_.close();
    page_.reset();
    QCoro::waitFor(ThemeController::setMode(QStringLiteral("light")));
  }

  // A corner mask covers each of the four corners outside its rounded rectangle in its colour
  // (one corner drawn mirrored) and leaves the rest to what lies below, on the view tests'
  // renderer.
  void cornerMaskCoversTheFourCorners() {
    test::WarningGuard guard;
    InlineScene scene;
    QVERIFY(
        scene.show("Rectangle { width: 100; height: 80; color: \"red\"\n"
                   "  CornerMask { anchors.fill: parent; radius: 20; color: \"white\" } }"));
    const QImage shot = scene.window.grabWindow();
    // The points lie one pixel in from each edge of the 100 by 80 scene. With a radius of 20 the
    // arc at the top left is centred on (20, 20); (1, 1) is about 27 away from it, so it lies
    // outside the arc and must be white.
    for (const QPoint corner : {QPoint(1, 1), QPoint(98, 1), QPoint(1, 78), QPoint(98, 78)})
      QVERIFY2(shot.pixelColor(corner) == QColor(Qt::white), qPrintable(QString::number(corner.x())));
    // These must stay red: the centre, points on the straight edges just past a corner, such as
    // (22, 1), and points inside the arcs. (10, 10) is about 14 from the centre (20, 20), within
    // the radius, so a mask filling the whole corner square would fail.
    for (const QPoint inside :
         {QPoint(50, 40), QPoint(22, 1), QPoint(77, 78), QPoint(1, 40), QPoint(98, 40), QPoint(10, 10), QPoint(89, 69)})
      QVERIFY2(shot.pixelColor(inside) == QColor(Qt::red),
               qPrintable(QStringLiteral("%1,%2").arg(inside.x()).arg(inside.y())));
    // Destroyed before the guard is read, so that warnings raised while the item goes away count
    // as well.
    scene.item.reset();
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // Masks of one window with the same radius share their corner texture: each still draws its
  // own colour, a colour change reaches only its own mask, and one mask going leaves the other's.
  void cornerMasksShareATextureButKeepTheirColours() {
    test::WarningGuard guard;
    InlineScene scene;
    QVERIFY(scene.show(
        "Rectangle { width: 200; height: 80; color: \"red\"\n"
        "  CornerMask { objectName: \"a\"; width: 100; height: 80; radius: 20; color: \"white\" }\n"
        "  CornerMask { objectName: \"b\"; x: 100; width: 100; height: 80; radius: 20; color: \"white\" }\n"
        "  CornerMask { objectName: \"c\"; x: 100; width: 100; height: 80; radius: 20; color: \"white\" } }"));
    QQuickWindow& window = scene.window;
    QQuickItem* item = scene.item.get();
    // Samples the four corners of the 100 by 80 mask that starts at x = left, then its middle. The
    // fifth colour must stay red, as a mask may not paint over the content.
    auto corners = [&window](int left) {
      const QImage shot = window.grabWindow();
      QList<QColor> out;
      for (const QPoint corner : {QPoint(1, 1), QPoint(98, 1), QPoint(1, 78), QPoint(98, 78)})
        out << shot.pixelColor(corner + QPoint(left, 0));
      out << shot.pixelColor(QPoint(left + 50, 40));
      return out;
    };
    const QList<QColor> white{Qt::white, Qt::white, Qt::white, Qt::white, Qt::red};
    const QList<QColor> blue{Qt::blue, Qt::blue, Qt::blue, Qt::blue, Qt::red};
    QCOMPARE(corners(0), white);
    QCOMPARE(corners(100), white);
    // c lies exactly over b and is drawn after it, so until now the right half showed c. With c
    // gone the same pixels show b, which must still have its corners.
    delete findItem(item, "c");
    findItem(item, "b")->setProperty("color", QColor(Qt::blue));
    // A property change reaches the picture with the next frame, so it is waited for before
    // grabbing.
    QVERIFY(test::waitForFrame(&window));
    // The left mask stays white although the one sharing its texture has turned blue: the colour
    // must not be part of what they share.
    QCOMPARE(corners(0), white);
    QCOMPARE(corners(100), blue);
    findItem(item, "a")->setProperty("color", QColor(Qt::blue));
    QVERIFY(test::waitForFrame(&window));
    QCOMPARE(corners(0), blue);
    QCOMPARE(corners(100), blue);
    scene.item.reset();
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void exploreLoadingThenFailureThenRetry() {
    test::WarningGuard guard;
    // Keeps the answer back, so the spinner can be checked straight after showing the screen.
    courses_->p.hold();
    courses_->p.answer = Err{ServerFailure("The server is down.")};
    showExplore();
    QVERIFY(host_.visible("exploreSpinner"));
    QCOMPARE(host_.item("exploreSpinner")->property("color").value<QColor>(), QColor(Qt::white));
    QVERIFY(!host_.visible("exploreList"));
    courses_->p.gate->open();
    QTRY_VERIFY(host_.visible("exploreFailure"));
    // Looked up inside the failure view, since names as general as "message" and "retryButton" say
    // nothing about where they belong.
    QCOMPARE(findItem(host_.item("exploreFailure"), "message")->property("text").toString(), "The server is down.");
    // The gate is removed and the answer replaced before the click, because the click starts the
    // new fetch.
    courses_->p.gate.reset();
    courses_->p.answer = Ok{catalogue()};
    host_.click(findItem(host_.item("exploreFailure"), "retryButton"));
    QTRY_VERIFY(host_.visible("exploreList"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void exploreFilled() {
    test::WarningGuard guard;
    courses_->p.answer = Ok{catalogue()};
    branches_->p.answer = Ok{QList<Branch>{{"cse", "Computer Science and Engineering", catalogue().at(0).courses}}};
    // Taller than the default 900, so that the sections and the rows down to exploreRow_uhv are in
    // view together and can be clicked without scrolling.
    showExplore(1000, 1400);
    QTRY_VERIFY(host_.visible("exploreList"));
    QVERIFY(test::waitForFrame(host_.window()));
    for (const char* name : {"tile_Program Core", "tile_Program Elective", "tile_University Core", "allCoursesHeading",
                             "preRegistrationList", "openCard_cloud", "branch_0", "exploreRow_ds", "exploreRow_uhv"})
      QVERIFY2(host_.visible(name), name);
    QVERIFY(!host_.visible("exploreEmpty"));
    // The programme was given the list of Program Core, ds and os, hence 2.
    QCOMPARE(findItem(host_.item("branch_0"), "branchCount")->property("text").toString(), "2 courses");
    QCOMPARE(findItem(host_.item("exploreRow_ds"), "rowSubtitle")->property("text").toString(),
             "CS201 • Program Core • Subscribed");
    QCOMPARE(findItem(host_.item("exploreRow_os"), "rowSubtitle")->property("text").toString(), "CS204 • Program Core");
    QCOMPARE(host_.item("openCard_cloud")->height(), 218.0);

    host_.click(host_.item("tile_Program Elective"));
    host_.click(host_.item("branch_0"));
    host_.click(host_.item("exploreRow_uhv"));
    host_.click(host_.item("exploreSearchField"));
    // The fake context only records a push, so the explore screen stays up and all four clicks can
    // be made in a row; the list also fixes their order.
    QCOMPARE(pages_.pushed, (QStringList{"/search/category", "/search/program", "/subject/uhv", "/search/find"}));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void exploreStaysAtItsTopWhileItsSectionsArrive() {
    test::WarningGuard guard;
    // The catalogue shown last time is there at once; the programmes come later and the header
    // grows above the rows.
    cache_->put("explore", catalogue());
    courses_->p.answer = Ok{catalogue()};
    // Only the programmes are held, so the rows are on screen before the section above them grows.
    branches_->p.hold();
    branches_->p.answer = Ok{QList<Branch>{{"cse", "Computer Science", {}}, {"ece", "Electronics", {}}}};
    showExplore();
    QVERIFY(host_.visible("exploreBack"));
    // The back button's place in the window stands for the scroll position: if the list held its
    // rows still while the header grew, the button would move up.
    const double top = host_.item("exploreBack")->mapToScene({0, 0}).y();
    branches_->p.gate->open();
    // The second of the two programmes, so both are shown before the position is compared again.
    QTRY_VERIFY(host_.visible("branch_1"));
    QVERIFY(test::waitForFrame(host_.window()));
    QCOMPARE(host_.item("exploreBack")->mapToScene({0, 0}).y(), top);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void exploreEmptyShowsTheSearchRowProgrammesAndTheWaitingText() {
    test::WarningGuard guard;
    // No catalogue is set, so the courses fake gives its default answer, which has to show as an
    // empty catalogue. The programmes come from their own use case and are shown all the same.
    branches_->p.answer = Ok{QList<Branch>{{"ece", "Electronics", {}}}};
    showExplore();
    QTRY_VERIFY(host_.visible("exploreEmpty"));
    QVERIFY(host_.visible("exploreSearchField"));
    QVERIFY(host_.visible("branch_0"));
    QVERIFY(!host_.visible("allCoursesHeading"));
    QVERIFY(!host_.visible("tileFlow"));
    QVERIFY(!host_.visible("preRegistrationList"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void tilesFlowFromTheWideWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("wide");
    // 839 is the last width with the grid and 840 the first with the flow, so an off-by-one in the
    // comparison fails one of the rows.
    QTest::newRow("839") << 839 << false;
    QTest::newRow("840") << 840 << true;
  }
  void tilesFlowFromTheWideWidth() {
    QFETCH(int, width);
    QFETCH(bool, wide);
    test::WarningGuard guard;
    courses_->p.answer = Ok{catalogue()};
    showExplore(width);
    QTRY_VERIFY(host_.visible("exploreList"));
    QCOMPARE(host_.visible("tileFlow"), wide);
    QCOMPARE(host_.visible("tileGrid"), !wide);
    // The tile is searched for inside the layout expected at this width, so a tile of the same
    // name in the other one cannot satisfy the checks.
    QQuickItem* first = findItem(host_.item(wide ? "tileFlow" : "tileGrid"), "tile_Program Core");
    QQuickItem* second = findItem(host_.item(wide ? "tileFlow" : "tileGrid"), "tile_Program Elective");
    if (wide) {
      // Wide tiles have a fixed size whatever the window's width; the second starts 172 + 12 = 184
      // to the right of the first.
      QCOMPARE(first->width(), 172.0);
      QCOMPARE(first->height(), 60.0);
      QCOMPARE(second->x() - first->x(), 172.0 + 12.0);
    } else {
      // Two columns share what is left after 40 and one gap of 12. At 839 that is 787 / 2 = 393.5
      // per tile, about 135.7 high at the ratio 2.9, with the second tile at 405.5.
      const double tileWidth = (width - 40 - 12) / 2.0;
      QCOMPARE(first->width(), tileWidth);
      QCOMPARE(first->height(), tileWidth / 2.9);
      QCOMPARE(second->x(), tileWidth + 12);
    }
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void keyboardReachesAndOpensATile() {
    test::WarningGuard guard;
    courses_->p.answer = Ok{catalogue()};
    showExplore();
    QTRY_VERIFY(host_.visible("exploreList"));
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QTRY_VERIFY(host_.item("exploreBack")->hasActiveFocus());
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QVERIFY(host_.item("searchTapArea")->hasActiveFocus());
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QVERIFY(host_.item("tile_Program Core")->hasActiveFocus());
    // Return opens the focused tile. Backtab then steps back to the search area, which Space
    // opens, so both keys are covered and the pushes come as category, then find.
    QTest::keyClick(host_.window(), Qt::Key_Return);
    QTest::keyClick(host_.window(), Qt::Key_Backtab);
    QTest::keyClick(host_.window(), Qt::Key_Space);
    QCOMPARE(pages_.pushed, (QStringList{"/search/category", "/search/find"}));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // Each control of the explore, search and category screens shows the one ring when it takes
  // the focus: whole, uncovered and standing out, in both palettes.
  void everyControlShowsItsRing_data() {
    QTest::addColumn<QString>("theme");
    QTest::newRow("light") << QStringLiteral("light");
    QTest::newRow("dark") << QStringLiteral("dark");
  }
  void everyControlShowsItsRing() {
    test::WarningGuard guard;
    QFETCH(QString, theme);
    // Waits for the change to finish before a screen is built, so the rings are judged in the
    // row's palette from the first frame.
    QCoro::waitFor(ThemeController::setMode(theme));
    QStringList faults;
    // Gathers the ring faults in a list instead of stopping at the first, so one run names each
    // control that falls short.
    auto check = [&](std::initializer_list<const char*> names) {
      for (const char* name : names) {
        // find() may give null while a row or tile is not yet made, so the pointer is tested
        // before its visibility; item() is called only after that.
        QTRY_VERIFY2(host_.find(name) && host_.find(name)->isVisible(), name);
        if (const QString fault = test::focusedRingFault(host_.item(name)); !fault.isEmpty()) faults << fault;
      }
    };
    courses_->p.answer = Ok{catalogue()};
    branches_->p.answer = Ok{QList<Branch>{{"cse", "Computer Science and Engineering", catalogue().at(0).courses}}};
    showExplore(480, 800);
    check({"exploreBack", "searchTapArea", "tile_Program Core", "openCard_cloud", "branch_0", "exploreRow_ds"});
    // The order of cleanup() by hand: the host goes first, since the next show() deletes the old
    // page.
    host_.close();
    page_.reset();
    showSearch();
    check({"searchInput"});
    // The clear button and the result rows are there only once something is typed. "cs2" matches
    // CS201 and CS204, which brings up the row checked next.
    host_.type("cs2");
    check({"searchBack", "searchClear", "resultRow_os"});
    host_.close();
    page_.reset();
    show("CategoryScreen",
         new CategoryPage(pages_, CategoryArgs{"Program Core", "The core.", "Category", catalogue().at(0).courses}),
         480);
    check({"categoryBack", "categoryCard_ds"});
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void searchTypingFilteringAndClearing() {
    test::WarningGuard guard;
    courses_->p.answer = Ok{catalogue()};
    showSearch();
    QTRY_VERIFY(host_.visible("searchPrompt"));
    // The field has the focus as soon as the screen opens, so the typing below needs no click
    // first.
    QVERIFY(findItem(host_.item("searchField"), "searchInput")->hasActiveFocus());
    QVERIFY(!host_.visible("searchClear"));
    // Blanks alone count as no query: the prompt stays and no-match does not appear.
    host_.type("   ");
    QVERIFY(host_.visible("searchPrompt"));
    QVERIFY(!host_.visible("noMatch"));
    // Typed after the three blanks and with one more behind it, yet the message quotes QUANT
    // alone, as the query is trimmed.
    host_.type("QUANT ");
    QTRY_VERIFY(host_.visible("noMatch"));
    QCOMPARE(host_.item("noMatch")->property("text").toString(), QString("No course matches “QUANT”."));
    host_.click(host_.item("searchClear"));
    QTRY_VERIFY(host_.visible("searchPrompt"));
    // Clearing has to empty the input itself; resetting only the page's query would leave the old
    // text on screen.
    QCOMPARE(findItem(host_.item("searchField"), "searchInput")->property("text").toString(), QString());
    // Lower case matches the codes CS201 and CS204, but not CS314 of cloud.
    host_.type("cs2");
    QTRY_VERIFY(host_.visible("searchResults"));
    QTRY_VERIFY(host_.visible("resultRow_os"));
    QVERIFY(host_.visible("resultRow_ds"));
    // Uses find() rather than visible(): the filtered-out row must not exist at all, not merely be
    // hidden.
    QVERIFY(!host_.find("resultRow_cloud"));
    host_.click(host_.item("resultRow_os"));
    host_.click(findItem(host_.item("searchField"), "searchBack"));
    QCOMPARE(pages_.pushed, QStringList{"/subject/os"});
    QCOMPARE(pages_.popped.size(), 1);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // Tab goes through the search page as it reads: back, the field, its clear button, then the
  // results from the top.
  void searchTabOrderFollowsTheLayout() {
    test::WarningGuard guard;
    courses_->p.answer = Ok{catalogue()};
    showSearch();
    QTRY_VERIFY(host_.visible("searchPrompt"));
    // Matches three courses, which gives several rows to step through and brings up the clear
    // button as a stop.
    host_.type("cs");
    QTRY_VERIFY(host_.visible("resultRow_os"));
    QStringList stops;
    const QString fault = test::readingOrderFault(host_.window(), &stops);
    QVERIFY2(fault.isEmpty(), qPrintable(fault + ": " + stops.join(" ")));
    // Only the first three stops are fixed by name; the order of the rows after them is left to
    // readingOrderFault().
    QCOMPARE(stops.mid(0, 3), (QStringList{"searchBack", "searchInput", "searchClear"}));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void searchLoadingAndFailure() {
    test::WarningGuard guard;
    // Held so that the spinner is certain to be seen; the failure can come only after the gate
    // opens.
    courses_->p.hold();
    courses_->p.answer = Err{ServerFailure("Offline.")};
    showSearch();
    QVERIFY(host_.visible("searchSpinner"));
    courses_->p.gate->open();
    QTRY_VERIFY(host_.visible("searchFailure"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void categoryFilledAndEmpty() {
    test::WarningGuard guard;
    const QList<Course> list = catalogue().at(0).courses;
    // At 600 wide the two cards stand side by side, which the gap and row checks below rely on.
    show("CategoryScreen",
         new CategoryPage(pages_, CategoryArgs{"Program Core", "The core. (2 courses)", "Category", list}), 600);
    QCOMPARE(host_.item("categoryTitle")->property("text").toString(), QString("Program Core"));
    QCOMPARE(host_.item("categoryBlurb")->property("text").toString(), QString("The core. (2 courses)"));
    QVERIFY(host_.visible("categoryLabel"));
    QVERIFY(!host_.visible("categoryEmpty"));
    QQuickItem* left = host_.item("categoryCard_ds");
    QQuickItem* right = host_.item("categoryCard_os");
    QCOMPARE(left->height(), 218.0);
    // Measured in window coordinates from the right edge of the first card to the left edge of the
    // second: a gap of 14. The equal y on the next line shows that they share a row.
    QCOMPARE(right->mapToScene({0, 0}).x() - (left->mapToScene({0, 0}).x() + left->width()), 14.0);
    QCOMPARE(right->mapToScene({0, 0}).y(), left->mapToScene({0, 0}).y());
    // Tab reads the header's back button before the courses.
    QStringList stops;
    const QString fault = test::readingOrderFault(host_.window(), &stops);
    QVERIFY2(fault.isEmpty(), qPrintable(fault + ": " + stops.join(" ")));
    // value(0) gives an empty string when there are no stops, so the comparison fails cleanly
    // instead of reading past the end.
    QCOMPARE(stops.value(0), QString("categoryBack"));
    host_.click(right);
    host_.click(host_.item("categoryBack"));
    QCOMPARE(pages_.pushed, QStringList{"/subject/os"});
    QCOMPARE(pages_.popped.size(), 1);
    // Called by hand to close the first screen before show() deletes its page. QtTest calls it
    // again after the test, for the second screen.
    cleanup();

    // The same screen with an empty list: the waiting text must take the place of the cards.
    show("CategoryScreen", new CategoryPage(pages_, CategoryArgs{"Faculty Core", "(0 courses)", "Category", {}}), 600);
    QVERIFY(host_.visible("categoryEmpty"));
    QCOMPARE(host_.item("categoryEmpty")->property("text").toString(), QString("No courses in this category yet."));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

QTEST_MAIN(TestCatalogueScreensView)

}  // namespace tst_catalogue_screens_view

#include "tst_catalogue_screens_view.moc"
