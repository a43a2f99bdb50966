// The packages sheet and the bundle page in QML over their real state: cards, badges, the buy bar
// and its countdown, taps and keys reaching the state; the bundle page's sections, rows and bar.
// Any QML warning fails the test.
#include "app/core/router/screen_url.h"
#include "app/core/strings/app_strings.h"
#include "app/core/utils/json.h"
#include "app/features/packages/presentation/bundle_page.h"
#include "app/features/packages/presentation/opening_countdown.h"
#include "app/features/packages/presentation/packages_sheet_state.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <cstdio>

using namespace velmora;
using namespace std::chrono_literals;
using test::findItem;

namespace tst_packages_view {

namespace {

Json jsonOf(const char* text) { return Json::parse(QByteArray(text).replace('\'', '"').toStdString()); }

Course course() {
  return Course(
      {.id = "c1", .code = "CS201", .title = "Data Structures", .category = "Core", .description = "", .price = 0});
}

}  // namespace

class TestPackagesView : public QObject {
  Q_OBJECT

  test::ScreenHost host_;
  // Records pushes, closes and sheets for the state under test; init replaces it so counts start
  // from zero in each test.
  test::FakePageContext pages_;
  std::shared_ptr<test::FakeClock> ticks_;
  std::unique_ptr<CountdownClock> clock_;
  QDateTime start_ = QDateTime(QDate(2026, 12, 16), QTime(9, 0));

  // Prints the missing name because callers use the result at once, and a null alone wouldn't tell
  // which item was absent.
  QQuickItem* find(QQuickItem* from, const char* name) {
    QQuickItem* found = findItem(from, name);
    if (!found) std::fprintf(stderr, "no item %s\n", name);
    return found;
  }
  // Activates a control from the keyboard (the list may have it scrolled out of view).
  void press(QQuickItem* at) {
    // Key events go to the window's focused item, so focus has to move before the key is sent.
    at->forceActiveFocus();
    QTest::keyClick(host_.window(), Qt::Key_Return);
  }
  QString labelOf(QQuickItem* button) { return find(button, "buttonLabel")->property("text").toString(); }

  // A failed check in here returns from this helper only. Callers therefore test
  // currentTestFailed() before they look up items.
  void show(const char* module, const char* screen, const QVariantMap& properties, int width, int height) {
    // A sheet is as tall as its content; the bundle screen fills the window.
    host_.show(module, screen, QSize(width, height), properties, {.fullHeight = false, .waitForFirstFrame = false});
    QQuickItem* root = host_.root();
    QVERIFY(root);
    // Done after loading, when the implicit height is known. A root without one falls back to the
    // given height, as the bundle screen does.
    root->setHeight(root->implicitHeight() > 0 && QByteArray(screen) != "BundleScreen" ? root->implicitHeight()
                                                                                       : height);
    // The first frame wasn't awaited above because the height still had to change; this waits for
    // one drawn at the final size.
    QVERIFY(test::waitForFrame(host_.window()));
  }

 private slots:
  void initTestCase() { test::prepareViewTest(); }
  void init() {
    // The expected texts are written in English, so the language is set before each test.
    AppStrings::use("en");
    pages_ = {};
    // A fresh clock per test, so seconds advanced in one don't shift the countdowns of the next.
    ticks_ = std::make_shared<test::FakeClock>();
    clock_ = std::make_unique<CountdownClock>(ticks_, [this] {
      // The difference is in microseconds; dividing by 1000 gives the milliseconds addMSecs takes.
      // As in the kit's test, the second taken off makes an untouched clock read start_.
      return start_.addMSecs((ticks_->now() - std::chrono::microseconds(1'000'000)).count() / 1000);
    });
  }
  // Runs after failed tests too, so a window left by one doesn't stay for the next.
  void cleanup() { host_.close(); }

  void theSheetShowsCardsAndBuys() {
    // Made before the screen loads, so warnings from building the QML are caught as well as later
    // ones.
    test::WarningGuard guard;
    int added = 0;
    // Two hours after start_, hence the 02:00:00 below. Written in UTC so the text names the same
    // instant in any time zone.
    const QString opens = start_.addSecs(7200).toUTC().toString(Qt::ISODate);
    const CoursePackages packages = CoursePackages::fromJson(
        jsonOf(("{'course_id': 'c1', 'packages': [{'key': 'topper', 'tier': 3, 'price': 999, 'list_price': 1299},"
                " {'key': 'hustler', 'tier': 2, 'price': 699, 'available': false, 'available_from': '" +
                opens.toLatin1() + "'}], 'bundle': {'from_price': 899}}")
                   .constData()));
    // The empty braces are the free callback: without one the free card stays hidden, as checked
    // below.
    PackagesSheetState state(
        pages_, course(), {}, [&](QString) -> QCoro::Task<CoursePackages> { co_return CoursePackages(packages); },
        [&](Course, qint64) -> QCoro::Task<std::optional<QString>> {
          ++added;
          co_return std::nullopt;
        },
        clock_.get());
    // Finished before the screen is built, so the cards are there on its first frame.
    QCoro::waitFor(state.loadTask());
    show("Velmora.Packages", "PackagesSheet", {{"sheetState", QVariant::fromValue(&state)}}, 480, 800);
    if (QTest::currentTestFailed()) return;

    QCOMPARE(find(host_.root(), "packagesSubtitle")->property("text").toString(), "CS201 · Data Structures");
    // The course carries no unit, which gives the range 3-5.
    QCOMPARE(find(host_.root(), "packagesUnits")->property("text").toString(), "Unlocks units 3-5");
    QQuickItem* topper = find(host_.root(), "plan_topper");
    QQuickItem* hustler = find(host_.root(), "plan_hustler");
    // The cards must match in height although only topper has a list price.
    QCOMPARE(topper->height(), hustler->height());
    QCOMPARE(find(topper, "badgeLabel")->property("text").toString(), "Best for marks");
    QCOMPARE(find(hustler, "badgeLabel")->property("text").toString(), "Opens in 02:00:00");
    QVERIFY(test::isShown(find(topper, "planListPrice")));
    QVERIFY(!test::isShown(find(host_.root(), "freeCard")));
    QVERIFY(test::isShown(find(host_.root(), "bundleStrip")));
    QQuickItem* buy = find(host_.root(), "packagesBuy");
    QCOMPARE(labelOf(buy), "Get Topper");
    QCOMPARE(find(host_.root(), "barHint")->property("text").toString(), "₹300 more than Hustler for 5 extras");

    // The closed package: a disabled countdown in the bar, counting each second.
    host_.click(hustler);
    QVERIFY(!buy->isEnabled());
    QCOMPARE(labelOf(buy), "Opens in 02:00:00");
    // One advance moves both the bar and the badge, as they count by the same clock.
    ticks_->advance(1s);
    QCOMPARE(labelOf(buy), "Opens in 01:59:59");
    QCOMPARE(find(hustler, "badgeLabel")->property("text").toString(), "Opens in 01:59:59");

    // Back to Topper by keyboard, then buy with Space.
    topper->forceActiveFocus();
    QVERIFY(test::showsFocus(topper));
    QCOMPARE(test::accessibleName(topper), "Topper");
    // Return on a focused card chooses it, which also brings the buy button back for the next
    // step.
    QTest::keyClick(host_.window(), Qt::Key_Return);
    QCOMPARE(state.barKey(), "topper");
    buy->forceActiveFocus();
    QTest::keyClick(host_.window(), Qt::Key_Space);
    // Retried because the key only starts the purchase, and nothing here waits for its task.
    QTRY_COMPARE(pages_.pushed, QStringList({"/cart/payment"}));
    // One key press must reach the cart once.
    QCOMPARE(added, 1);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void theSheetsFailureOffersTryAgainAndFree() {
    test::WarningGuard guard;
    int free = 0;
    PackagesSheetState state(
        pages_, course(), [&] { ++free; },
        [](QString) -> QCoro::Task<CoursePackages> {
          throw std::runtime_error("offline");
          // Never reached, but co_return makes this lambda a coroutine. Without it the error would
          // leave the call itself instead of being held in the task until awaited.
          co_return CoursePackages{};
        },
        {}, clock_.get());
    // The failure is handled inside the sheet; the wait returns normally and the screen opens on
    // the failed look.
    QCoro::waitFor(state.loadTask());
    show("Velmora.Packages", "PackagesSheet", {{"sheetState", QVariant::fromValue(&state)}}, 480, 800);
    if (QTest::currentTestFailed()) return;
    QVERIFY(test::isShown(find(host_.root(), "packagesRetry")));
    QVERIFY(!test::isShown(find(host_.root(), "packagesBar")));
    // The failure view has its own free button, which must close the sheet and run the callback
    // once.
    host_.click(find(host_.root(), "packagesFailureFree"));
    QCOMPARE(free, 1);
    QCOMPARE(pages_.sheetsClosed, 1);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void theBundlePage() {
    test::WarningGuard guard;
    // Topper has prices for 2, 3 and 4 subjects, hustler for 2 only and closed without a date.
    // Subject a is in the cart already, so it starts out picked. There are three candidates, one
    // short of the largest step.
    const BundleOptions options = BundleOptions::fromJson(jsonOf(
        "{'modes': [{'key': 'topper', 'tier': 3, 'prices': {'2': 1000, '3': 1350, '4': 1600}},"
        "           {'key': 'hustler', 'tier': 2, 'prices': {'2': 800}, 'available': false}],"
        " 'candidates': [{'course_id': 'a', 'title': 'Data Structures', 'code': 'CS201', 'price_single_topper': 700,"
        "                 'in_cart': true},"
        "                {'course_id': 'b', 'title': 'Operating Systems', 'price_single_topper': 600},"
        "                {'course_id': 'c', 'title': 'Machine Learning', 'price_single_topper': 900}]}"));
    // Declared before the page because its calls write here by reference.
    QStringList bought;
    BundlePage page(pages_,
                    BundlePage::Calls{[&]() -> QCoro::Task<BundleOptions> { co_return BundleOptions(options); },
                                      [&](QString, QStringList ids) -> QCoro::Task<void> {
                                        bought = ids;
                                        co_return;
                                      },
                                      []() -> QCoro::Task<void> { co_return; }},
                    clock_.get());
    QCoro::waitFor(page.loadTask());
    show("Velmora.Packages", "BundleScreen", {{"page", QVariant::fromValue(&page)}}, 480, 900);
    if (QTest::currentTestFailed()) return;

    QQuickItem* topper = find(host_.root(), "mode_topper");
    QCOMPARE(topper->height(), find(host_.root(), "mode_hustler")->height());
    // The lowest price per subject over the steps: 1000 / 2 = 500, 1350 / 3 = 450, 1600 / 4 = 400.
    QCOMPARE(find(topper, "modeFromPrice")->property("text").toString(), "₹400");
    // Closed with no opening date, so the badge shows the waiting text instead of a time.
    QCOMPARE(find(find(host_.root(), "mode_hustler"), "badgeLabel")->property("text").toString(), "Awaiting exam date");
    QCOMPARE(find(host_.root(), "bundlePicked")->property("text").toString(), "1 of 2 picked");
    QQuickItem* buy = find(host_.root(), "bundleBuy");
    // The smallest step is 2 and only subject a is picked, so buying waits for one more.
    QVERIFY(!buy->isEnabled());
    QCOMPARE(find(host_.root(), "barHint")->property("text").toString(), "Pick 1 more subject");
    QVERIFY(test::isShown(find(host_.root(), "bundleHero")));

    QQuickItem* row = find(host_.root(), "subject_b");
    row->forceActiveFocus();
    QVERIFY(test::showsFocus(row));
    // Space toggles the focused row, adding b behind the a that came from the cart.
    QTest::keyClick(host_.window(), Qt::Key_Space);
    QCOMPARE(page.picked(), QStringList({"a", "b"}));
    QCOMPARE(find(host_.root(), "barPrice")->property("text").toString(), "₹1000");
    // Bought singly the two cost 700 + 600 = 1300, against 1000 for the pair.
    QCOMPARE(find(host_.root(), "barHint")->property("text").toString(), "You save ₹300");
    // The next step is 3 subjects at 1350, so 450 for each of them.
    QCOMPARE(find(host_.root(), "bundleNudge")->property("text").toString(), "Add one more subject: ₹450 each");
    QVERIFY(buy->isEnabled());

    // Four-subject step: more than the three candidates, dimmed and deaf.
    QQuickItem* four = find(host_.root(), "step_4");
    QVERIFY(!four->isEnabled());
    QCOMPARE(four->opacity(), 0.45);

    // The hustler mode is not open: its countdown stands in the bar.
    press(find(host_.root(), "mode_hustler"));
    QCOMPARE(labelOf(buy), "Awaiting exam date");
    QVERIFY(!buy->isEnabled());
    // Going back to topper must keep the picks: the purchase below still sends a and b.
    press(topper);
    host_.click(buy);
    // Retried for the same reason as on the sheet: the click doesn't wait for the purchase to end.
    QTRY_COMPARE(pages_.pushed, QStringList({"/cart/payment"}));
    QCOMPARE(bought, QStringList({"a", "b"}));

    press(find(host_.root(), "bundleInfo"));
    // The info opens as a sheet over the page, so it is recorded in sheets and not in pushed.
    QCOMPARE(pages_.sheets.size(), 1);
    QCOMPARE(pages_.sheets[0].content, qmlScreen("Velmora.Packages", "BundleInfoSheet"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

QTEST_MAIN(TestPackagesView)

}  // namespace tst_packages_view

#include "tst_packages_view.moc"
