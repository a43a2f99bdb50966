// The packages sheet's rules: which package is owned and chosen, the buy bar's hint and action,
// the unit range, loading (also after the sheet went) and buying into the payment flow.
#include "app/core/strings/app_strings.h"
#include "app/core/utils/json.h"
#include "app/features/packages/presentation/packages_sheet_state.h"
#include "tests/fakes/fake_page_context.h"

#include <QtTest>

#include <functional>

using namespace velmora;

namespace tst_packages_sheet {

namespace {

// JSON written with single quotes (moc misreads raw strings).
CoursePackages packagesOf(const char* text) {
  // Every single quote turns into a double one, so the text can't hold an apostrophe inside a
  // value.
  return CoursePackages::fromJson(Json::parse(QByteArray(text).replace('\'', '"').toStdString()));
}

Course course() {
  return Course(
      {.id = "c1", .code = "CS201", .title = "Data Structures", .category = "Core", .description = "", .price = 0});
}

// A sheet over answers the test hands out by hand.
struct Rig {
  // The sheet gets this host and lambdas that hold this, so a Rig must not be copied or moved. The
  // sheet is declared last and so destroyed first, while all that its lambdas reach still exists.
  test::FakePageContext host;
  // Must be set before a load that is meant to succeed, since the loader dereferences it
  // unchecked.
  std::optional<CoursePackages> answer;
  bool failLoad = false;
  int loads = 0;
  // Empty means the cart accepts the package; a text is the refusal shown to the user.
  std::optional<QString> addError;
  QList<qint64> addedTiers;
  int freeCalls = 0;
  std::unique_ptr<PackagesSheetState> sheet;

  explicit Rig(bool offerFree = true) {
    std::function<void()> free;
    // Otherwise the function stays empty, which is how the sheet learns that there is no free way
    // on.
    if (offerFree) free = [this] { ++freeCalls; };
    sheet = std::make_unique<PackagesSheetState>(
        host, course(), free,
        [this](QString) -> QCoro::Task<CoursePackages> {
          // Counted before the throw, so failed loads are in the total too.
          ++loads;
          if (failLoad) throw std::runtime_error("offline");
          co_return CoursePackages(*answer);  // a copy: QCoro moves from an lvalue handed to co_return
        },
        [this](Course, qint64 tier) -> QCoro::Task<std::optional<QString>> {
          // Noted before the answer, so a refused purchase leaves its tier here as well.
          addedTiers << tier;
          co_return std::optional<QString>(addError);
        },
        nullptr);
  }
  void load(const char* json) {
    answer = packagesOf(json);
    // Runs the event loop until the task ends, so the sheet's state can be checked on the next
    // line.
    QCoro::waitFor(sheet->loadTask());
  }
  // The index follows the order on the sheet, not in the JSON: kBoth lists hustler first, yet
  // topper is plan 0. It must be within plans().
  QVariantMap plan(int i) const { return sheet->plans().at(i).toMap(); }
};

// Has each part the sheet can show: two paid packages, one with a list price, a free card with
// features, and a bundle price. Tests that need one odd value write their own JSON.
const char* kBoth =
    "{'course_id': 'c1', 'packages': [{'key': 'hustler', 'tier': 2, 'price': 699},"
    " {'key': 'topper', 'tier': 3, 'price': 999, 'list_price': 1299}, {'key': 'free', 'features': ['A', 'B']}],"
    " 'bundle': {'from_price': 899}}";

}  // namespace

class TestPackagesSheet : public QObject {
  Q_OBJECT

 private slots:
  void ownedAndChosenPackages_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("badges");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("hint");
    // The hint is the price gap, 999 - 699 = 300, and the feature gap: hustler has 2 of the 7
    // rows, leaving 5 extras.
    QTest::newRow("topper first, hint against hustler")
        << QByteArray(kBoth) << "topper"
        << "best,open" << int(PackagesSheetState::Buy) << "₹300 more than Hustler for 5 extras";
    // With no owned flag on the packages, the course's tier 2 marks even the tier 3 package as
    // owned. Nothing is left to sell, so the hint is empty.
    QTest::newRow("owned tier 2 owns both")
        << QByteArray(
               "{'course_id': 'c', 'owned_tier': 2, 'packages': [{'key': 'hustler', 'tier': 2, 'price': 1},"
               " {'key': 'topper', 'tier': 3, 'price': 9}]}")
        << "topper"
        << "owned,owned" << int(PackagesSheetState::Owned) << "";
    // The package's own flag wins over the course's tier: 2 is below 3, but false keeps hustler
    // for sale. The choice skips the owned topper, and the hint now names what topper would add.
    QTest::newRow("owned tier 3 but hustler says not owned")
        << QByteArray(
               "{'course_id': 'c', 'owned_tier': 3, 'packages': [{'key': 'topper', 'tier': 3, 'price': 999},"
               " {'key': 'hustler', 'tier': 2, 'price': 699, 'owned': false}]}")
        << "hustler"
        << "owned,open" << int(PackagesSheetState::Buy) << "Topper adds 5 extras for ₹300";
    QTest::newRow("only hustler")
        << QByteArray("{'course_id': 'c', 'packages': [{'key': 'hustler', 'tier': 2, 'price': 699}]}") << "hustler"
        << "open" << int(PackagesSheetState::Buy) << "";
    // The closed package trades its badge for a countdown but doesn't take the choice. With equal
    // prices and hustler closed, no hint is expected.
    QTest::newRow("hustler not open yet, topper chosen")
        << QByteArray(
               "{'course_id': 'c', 'packages': [{'key': 'hustler', 'tier': 2, 'price': 699, 'available': false},"
               " {'key': 'topper', 'tier': 3, 'price': 699}]}")
        << "topper"
        << "best,countdown" << int(PackagesSheetState::Buy) << "";
    // Unlike a closed hustler, a closed topper keeps its badge, so only the bar tells that it
    // isn't open.
    QTest::newRow("topper closed keeps its badge; bar counts down")
        << QByteArray(
               "{'course_id': 'c', 'packages': [{'key': 'topper', 'tier': 3, 'price': 999, 'available': false}]}")
        << "topper"
        << "best" << int(PackagesSheetState::Countdown) << "";
    // A price alone isn't enough: the purchase passes a tier to the cart. The package is still
    // chosen and badged, only its action changes.
    QTest::newRow("no tier cannot be bought")
        << QByteArray("{'course_id': 'c', 'packages': [{'key': 'topper', 'price': 999}]}") << "topper"
        << "best" << int(PackagesSheetState::Unbuyable) << "";
  }
  void ownedAndChosenPackages() {
    QFETCH(QByteArray, json);
    QFETCH(QString, selected);
    QFETCH(QString, badges);
    QFETCH(int, action);
    QFETCH(QString, hint);
    Rig rig;
    rig.load(json.constData());
    QCOMPARE(rig.sheet->look(), PackagesSheetState::Loaded);
    QCOMPARE(rig.sheet->barKey(), selected);
    QStringList shown;
    for (const QVariant& p : rig.sheet->plans()) shown << p.toMap().value("badge").toString();
    QCOMPARE(shown.join(','), badges);
    // Compared as int because the data column holds the enum as int.
    QCOMPARE(int(rig.sheet->barAction()), action);
    QCOMPARE(rig.sheet->barHint(), hint);
  }

  void tappingAPackageChoosesIt() {
    Rig rig;
    rig.load(kBoth);
    QCOMPARE(rig.plan(0).value("key").toString(), "topper");
    QCOMPARE(rig.plan(0).value("listPrice").toString(), "₹1299");
    QVERIFY(rig.plan(0).value("selected").toBool());
    // The bar follows the choice: price, label and hint all switch to hustler, and the hint turns
    // round to say what topper adds.
    rig.sheet->select("hustler");
    QVERIFY(rig.plan(1).value("selected").toBool());
    QCOMPARE(rig.sheet->barPrice(), "₹699");
    QCOMPARE(rig.sheet->buyLabel(), "Get Hustler");
    QCOMPARE(rig.sheet->barHint(), "Topper adds 5 extras for ₹300");
    // The hustler card lacks five of the seven rows.
    int included = 0;
    // Each true adds 1, so the sum is the number of rows ticked.
    for (const QVariant& f : rig.plan(1).value("features").toList()) included += f.toMap().value("included").toBool();
    QCOMPARE(included, 2);
  }

  void freeCardBundleStripAndUnits() {
    Rig rig;
    rig.load(kBoth);
    QVERIFY(rig.sheet->offersFree());
    QCOMPARE(rig.sheet->freeFeatures(), "A · B");
    QCOMPARE(rig.sheet->bundleFrom(), "Bundles from ₹899");
    // No callback, and JSON with a free card only. The card alone doesn't make free offered, nor
    // does it count as a plan, so there is no bar either.
    Rig noFree(false);
    noFree.load("{'course_id': 'c', 'packages': [{'key': 'free'}]}");
    QVERIFY(!noFree.sheet->offersFree());
    QVERIFY(!noFree.sheet->hasBar());
    QVERIFY(noFree.sheet->plans().isEmpty());
    QVERIFY(noFree.sheet->bundleFrom().isEmpty());

    QCOMPARE(PackagesSheetState::unitRange(QString("1")), "1-2");
    QCOMPARE(PackagesSheetState::unitRange(QString("both")), "1-5");
    QCOMPARE(PackagesSheetState::unitRange(QString("2")), "3-5");
    // A course without a unit reads like unit 2, so the missing value has a range of its own to
    // show.
    QCOMPARE(PackagesSheetState::unitRange(std::nullopt), "3-5");
  }

  void aFailedLoadHidesTheBarAndTryAgainLoads() {
    Rig rig;
    // A good load comes first, so the failure has a visible bar to take away.
    rig.load(kBoth);
    rig.failLoad = true;
    QCoro::waitFor(rig.sheet->loadTask());
    QCOMPARE(rig.sheet->look(), PackagesSheetState::Failed);
    QVERIFY(!rig.sheet->hasBar());
    rig.failLoad = false;
    QCoro::waitFor(rig.sheet->loadTask());
    QCOMPARE(rig.sheet->look(), PackagesSheetState::Loaded);
    // One good, one failed and one repeated load. Building the sheet starts none by itself, or
    // this would be higher.
    QCOMPARE(rig.loads, 3);
  }

  void buyingClosesThenOpensThePayment() {
    Rig rig;
    rig.load(kBoth);
    QCoro::waitFor(rig.sheet->buyTask());
    // Nothing was selected by hand, so tier 3 comes from topper being chosen at load.
    QCOMPARE(rig.addedTiers, QList<qint64>({3}));
    QCOMPARE(rig.host.sheetsClosed, 1);
    QCOMPARE(rig.host.pushed, QStringList({"/cart/payment"}));
    QVERIFY(rig.sheet->busy());  // the sheet is gone; nothing clears it
  }

  void aRefusedPurchaseShowsItsTextAndStays() {
    Rig rig;
    rig.load(kBoth);
    rig.addError = QStringLiteral("This course is already in a bundle in your cart.");
    QCoro::waitFor(rig.sheet->buyTask());
    QCOMPARE(rig.host.snacks, QStringList({"This course is already in a bundle in your cart."}));
    QCOMPARE(rig.host.sheetsClosed, 0);
    // Cleared after a refusal, since the sheet stays open and the user may try again.
    QVERIFY(!rig.sheet->busy());
  }

  void aSheetThatWentOpensNothing() {
    Rig rig;
    rig.load(kBoth);
    // Marks the sheet as gone before either task starts; both must then run to their end without
    // touching the page.
    rig.sheet->close();
    QCoro::waitFor(rig.sheet->buyTask());
    QCOMPARE(rig.addedTiers.size(), 1);  // the cart still changes
    QVERIFY(rig.host.pushed.isEmpty());
    // An empty answer makes a late update visible: had it been taken, plans would drop from 2 to
    // 0.
    rig.answer = packagesOf("{'course_id': 'c1', 'packages': []}");
    QCoro::waitFor(rig.sheet->loadTask());
    QCOMPARE(rig.sheet->plans().size(), 2);
  }

  void freeAndBundlesCloseFirst() {
    Rig rig;
    // Works before any load, since neither this nor openBundles needs the packages.
    rig.sheet->continueFree();
    QCOMPARE(rig.host.sheetsClosed, 1);
    QCOMPARE(rig.freeCalls, 1);
    rig.sheet->openBundles();
    // The fake host only counts, so the second close on the same sheet shows up as 2.
    QCOMPARE(rig.host.sheetsClosed, 2);
    QCOMPARE(rig.host.pushed, QStringList({"/bundle"}));
  }
};

QTEST_GUILESS_MAIN(TestPackagesSheet)

}  // namespace tst_packages_sheet

#include "tst_packages_sheet.moc"
