// The bundle page's rules: pre-picks, mode, size and pick rules, the bar, the hints and the saving
// line over the edge cases that matter, and the purchase into the payment flow.
#include "app/core/error/exceptions.h"
#include "app/core/utils/json.h"
#include "app/features/packages/presentation/bundle_page.h"
#include "tests/fakes/fake_page_context.h"

#include <QtTest>

using namespace velmora;

namespace tst_bundle_page {

namespace {

// Lets the fixtures be written with single quotes: each one becomes a double quote before parsing,
// so a text value in a fixture cannot contain an apostrophe.
BundleOptions optionsOf(const char* text) {
  return BundleOptions::fromJson(Json::parse(QByteArray(text).replace('\'', '"').toStdString()));
}

// Four candidates; c1 and c2 in the cart, c3 owns the topper package (so only hustler fits it).
const char* kOptions =
    "{'modes': [{'key': 'topper', 'tier': 3, 'prices': {'2': 1000, '3': 1350, '4': 1600}},"
    "           {'key': 'hustler', 'tier': 2, 'prices': {'2': 800, '4': 1400}, 'available': false}],"
    " 'candidates': [{'course_id': 'c1', 'price_single_topper': 900, 'price_single_hustler': 500, 'in_cart': true},"
    "                {'course_id': 'c3', 'owned_tier': 3, 'can_hustler': true, 'in_cart': true,"
    "                 'price_single_topper': 1, 'price_single_hustler': 400},"
    "                {'course_id': 'c2', 'price_single_topper': 700, 'price_single_hustler': 450, 'in_cart': true},"
    "                {'course_id': 'c4', 'price_single_topper': 500, 'can_hustler': false},"
    "                {'course_id': 'c5', 'price_single_topper': 300}]}";

// Holds a page together with the fake answers and records behind its three calls. The calls
// capture this, so a Rig must stay where it was built. The page is the last member on purpose:
// what its calls use is constructed before it and destroyed after it.
struct Rig {
  test::FakePageContext pages;
  BundleOptions answer = optionsOf(kOptions);
  bool failLoad = false;
  std::optional<QString> addFailure;
  QList<std::pair<QString, QStringList>> added;
  int reloads = 0;
  BundlePage page;

  Rig()
      : page(pages, BundlePage::Calls{[this]() -> QCoro::Task<BundleOptions> {
                                        // The lambda is a coroutine, so the exception is kept in
                                        // the task and reaches the page when it awaits the load,
                                        // as a failed request would.
                                        if (failLoad) throw std::runtime_error("offline");
                                        // A copy: QCoro moves from an lvalue handed to co_return,
                                        // which would empty the rig's answer after the first load.
                                        co_return BundleOptions(answer);
                                      },
                                      [this](QString mode, QStringList ids) -> QCoro::Task<void> {
                                        // Recorded before the failure is thrown, so a refused
                                        // attempt also leaves its mode and ids in the list.
                                        added << std::pair{mode, ids};
                                        if (addFailure) throw Exception(*addFailure);
                                        co_return;
                                      },
                                      [this]() -> QCoro::Task<void> {
                                        ++reloads;
                                        co_return;
                                      }}) {}
  // Runs the event loop until the load has finished, so a test can check the page on the next
  // line.
  void load() { QCoro::waitFor(page.loadTask()); }
};

}  // namespace

class TestBundlePage : public QObject {
  Q_OBJECT

 private slots:
  // The pre-picks follow the order of the candidates, c1, c3, c2, with c3 passed over. Only the
  // first load makes them: after c1 is taken off, loading again leaves c2 alone, so a refresh does
  // not undo the user's choice.
  void theFirstLoadPicksTwoBuyableSubjectsInTheCart() {
    Rig rig;
    QCOMPARE(rig.page.look(), BundlePage::Loading);
    QVERIFY(!rig.page.hasBar());
    rig.load();
    QCOMPARE(rig.page.look(), BundlePage::Ready);
    // c3 is in the cart but owns the topper package: neither picked nor listed.
    QCOMPARE(rig.page.picked(), QStringList({"c1", "c2"}));
    QCOMPARE(rig.page.count(), 2);
    QStringList listed;
    for (const QVariant& s : rig.page.subjects()) listed << s.toMap().value("courseId").toString();
    QCOMPARE(listed, QStringList({"c1", "c2", "c4", "c5"}));
    // A later load neither picks nor drops.
    rig.page.toggle("c1");
    rig.load();
    QCOMPARE(rig.page.picked(), QStringList({"c2"}));
  }

  // The chosen size and the picks are separate: with both pre-picks taken off the size stays 2,
  // the bar still shows the price for 2, and the hint counts what is missing. At size 4 with c4
  // and c5 picked, 4 - 2 = 2 are missing; c1 makes it 1, with the singular wording.
  void sizeAndPickRules() {
    Rig rig;
    rig.load();
    rig.page.toggle("c1");
    rig.page.toggle("c2");
    QCOMPARE(rig.page.count(), 2);
    QCOMPARE(rig.page.barPrice(), "₹1000");
    QCOMPARE(rig.page.barHint(), "Pick 2 more subjects");
    QVERIFY(!rig.page.canBuyNow());
    rig.page.pickSize(4);
    rig.page.toggle("c4");
    rig.page.toggle("c5");
    QCOMPARE(rig.page.barHint(), "Pick 2 more subjects");
    rig.page.toggle("c1");
    QCOMPARE(rig.page.barHint(), "Pick 1 more subject");
    rig.page.toggle("c2");
    QCOMPARE(rig.page.picked(), QStringList({"c4", "c5", "c1", "c2"}));
    rig.page.toggle("c3");  // a fifth is refused (and c3 is not offered anyway)
    QCOMPARE(rig.page.picked().size(), 4);
    // The four listed subjects are the four picked ones here. They stay enabled in a full bundle,
    // so that one can be taken off again.
    for (const QVariant& s : rig.page.subjects()) QVERIFY(s.toMap().value("enabled").toBool());
    // A smaller size cuts the picks from the end: c2 was picked last and goes, the first three
    // keep their order.
    rig.page.pickSize(3);
    QCOMPARE(rig.page.picked(), QStringList({"c4", "c5", "c1"}));
    QCOMPARE(rig.page.count(), 3);
    QVERIFY(rig.page.canBuyNow());
    QCOMPARE(rig.page.barHint(), "You save ₹350");  // 500 + 300 + 900 - 1350
  }

  // The hint quotes the price per subject of the next size up: 1350 / 3 = 450 after two picks and
  // 1600 / 4 = 400 after three. Four is the largest size, and one pick does not fill a bundle, so
  // there is no offer yet.
  void hintsUnderTheSubjects_data() {
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QString>("hint");
    QTest::newRow("two picked") << QStringList{"c1", "c2"} << "Add one more subject: ₹450 each";
    QTest::newRow("three picked") << QStringList{"c1", "c2", "c4"} << "Add one more subject: ₹400 each";
    QTest::newRow("four picked") << QStringList{"c1", "c2", "c4", "c5"} << "You have the lowest price per subject.";
    QTest::newRow("incomplete") << QStringList{"c1"} << "";
  }
  void hintsUnderTheSubjects() {
    QFETCH(QStringList, picks);
    QFETCH(QString, hint);
    Rig rig;
    rig.load();
    // The load has already picked c1 and c2. Both are taken off first, because toggling them again
    // from the row's list would remove them instead of adding them.
    rig.page.toggle("c1");
    rig.page.toggle("c2");
    for (const QString& id : picks) rig.page.toggle(id);
    QCOMPARE(rig.page.nudgeText(), hint);
    // With only as many eligible candidates as picked there is nothing to add.
    if (picks.size() == 2) QCOMPARE(rig.page.nudge(2), QString());
  }

  // The price is rounded to the nearest rupee with halves going up, 500.5 to 501, and the ≈ sign
  // appears only when the division leaves a remainder.
  void eachText_data() {
    QTest::addColumn<int>("price");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("text");
    QTest::newRow("1000 / 3") << 1000 << 3 << "≈ ₹333 each";
    QTest::newRow("1200 / 3") << 1200 << 3 << "₹400 each";
    QTest::newRow("1001 / 2") << 1001 << 2 << "≈ ₹501 each";
  }
  void eachText() {
    QFETCH(int, price);
    QFETCH(int, size);
    QFETCH(QString, text);
    QCOMPARE(BundlePage::each(price, size), text);
  }

  // Nothing is in the cart here, so the line does not depend on picks. The four singles cost 900 +
  // 700 + 500 + 300 = 2400 against 2200 for the bundle, which saves 200, and 2200 / 4 = 550 each.
  void theSavingLine() {
    Rig rig;
    rig.answer = optionsOf(
        "{'modes': [{'key': 'topper', 'tier': 3, 'prices': {'2': 1500, '3': 1900, '4': 2200}}],"
        " 'candidates': [{'course_id': 'a', 'price_single_topper': 900}, {'course_id': 'b', 'price_single_topper': "
        "700},"
        "                {'course_id': 'c', 'price_single_topper': 500}, {'course_id': 'd', 'price_single_topper': "
        "300}]}");
    rig.load();
    QCOMPARE(rig.page.savingTitle(), "Take 4 and keep ₹200 in your pocket");
    QCOMPARE(rig.page.savingBody(), "That’s ₹550 each, for the same content as buying one at a time.");
    // A pair at 5000 costs more than any two singles, so there is no saving to name and the
    // general title is shown. The page works on a copy of the answer, so the change needs another
    // load.
    rig.answer.modes[0].prices = {{2, 5000}};
    rig.load();
    QCOMPARE(rig.page.savingTitle(), "Bigger bundle, smaller price");
  }

  void switchingModeDropsWhatItCannotHold() {
    Rig rig;
    rig.load();
    // The third pick goes in although the size was 2: the bundle grows with the picks as long as
    // there is room.
    rig.page.toggle("c4");
    QCOMPARE(rig.page.picked(), QStringList({"c1", "c2", "c4"}));
    // c4 has can_hustler set to false and is dropped, while c1 and c2 carry over.
    rig.page.pickMode("hustler");
    QCOMPARE(rig.page.picked(), QStringList({"c1", "c2"}));
    // Hustler is not open: the bar counts down and nothing can be bought; 3 has no price.
    QVERIFY(rig.page.barCountdown());
    QVERIFY(!rig.page.canBuyNow());
    // c3 can be added in this mode because its can_hustler flag is true. That makes three picks, a
    // size without a hustler price, so the bar shows its prompt instead of an amount.
    rig.page.toggle("c3");
    QCOMPARE(rig.page.barPrice(), "Pick at least 2 subjects");
    // Going back drops c3, whose topper package is already owned. c4 does not return: a pick lost
    // in a switch is not remembered.
    rig.page.pickMode("topper");
    QCOMPARE(rig.page.picked(), QStringList({"c1", "c2"}));
  }

  // The page stays in topper mode even when the answer offers hustler alone. With no current mode
  // it falls back to prompts and general texts, shows no steps and marks no card as selected.
  void aModeNobodyOffers() {
    Rig rig;
    rig.answer = optionsOf(
        "{'modes': [{'key': 'hustler', 'tier': 2, 'prices': {'2': 800}}],"
        " 'candidates': [{'course_id': 'a'}, {'course_id': 'b'}]}");
    rig.load();
    QVERIFY(!rig.page.hasCurrent());
    QCOMPARE(rig.page.barPrice(), "Pick at least 2 subjects");
    QCOMPARE(rig.page.barHint(), "Pick 2 more subjects");
    QCOMPARE(rig.page.nudgeText(), QString());
    QCOMPARE(rig.page.savingTitle(), "Bigger bundle, smaller price");
    QVERIFY(!rig.page.canBuyNow());
    QVERIFY(rig.page.steps().isEmpty());
    for (const QVariant& m : rig.page.modes()) QVERIFY(!m.toMap().value("selected").toBool());
  }

  void modeCardsAndSteps() {
    Rig rig;
    rig.load();
    const QVariantMap topper = rig.page.modes().at(0).toMap();
    // The lowest price per subject over all sizes: 1000 / 2 = 500, 1350 / 3 = 450, 1600 / 4 = 400.
    QCOMPARE(topper.value("fromPrice").toString(), "₹400");
    QCOMPARE(topper.value("badge").toString(), "best");
    QCOMPARE(rig.page.modes().at(1).toMap().value("badge").toString(), "countdown");
    rig.answer.modes[0].prices = {{2, 999}, {3, 1000}};
    rig.answer.candidates = rig.answer.candidates.mid(0, 2);  // c1 and c3: one eligible
    rig.load();
    // 1000 / 3 = 333.33 is rounded up to 334 on the card, unlike in each(), which gives 333 for
    // the same numbers.
    QCOMPARE(rig.page.modes().at(0).toMap().value("fromPrice").toString(), "₹334");
    const QVariantList steps = rig.page.steps();
    // One step for each size that has a price, here 2 and 3.
    QCOMPARE(steps.size(), 2);
    // The selected step stays; a step for more subjects than are eligible is not enabled.
    QVERIFY(steps[0].toMap().value("selected").toBool());
    QVERIFY(!steps[0].toMap().value("enabled").toBool());
    QCOMPARE(steps[1].toMap().value("label").toString(), "3 subjects");
  }

  // A failed load changes the look but keeps the earlier options, so the bar still has something
  // to show. A load that succeeds with no modes does replace them, and the bar goes.
  void aFailedLoadKeepsOptionsAndPicks() {
    Rig rig;
    rig.load();
    rig.failLoad = true;
    rig.load();
    QCOMPARE(rig.page.look(), BundlePage::Failed);
    QVERIFY(rig.page.hasBar());
    QCOMPARE(rig.page.picked().size(), 2);
    rig.answer = optionsOf("{'modes': []}");
    rig.failLoad = false;
    rig.load();
    QCOMPARE(rig.page.look(), BundlePage::NotOnSale);
    QVERIFY(!rig.page.hasBar());
  }

  // The bundle is sent with the mode's key and the ids in the order picked. Afterwards the page is
  // no longer busy and the picks are still there for a user who comes back from the payment.
  void buyingReloadsTheCartThenOpensThePayment() {
    Rig rig;
    rig.load();
    QCoro::waitFor(rig.page.buyTask());
    QCOMPARE(rig.added.size(), 1);
    QCOMPARE(rig.added[0].first, "topper");
    QCOMPARE(rig.added[0].second, QStringList({"c1", "c2"}));
    QCOMPARE(rig.reloads, 1);
    QCOMPARE(rig.pages.pushed, QStringList({"/cart/payment"}));
    QVERIFY(!rig.page.busy());
    QCOMPARE(rig.page.picked(), QStringList({"c1", "c2"}));
  }

  void aRefusedBundleShowsItsReason_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("message") << "Pick 2 to 4 subjects for this bundle."
                             << "Pick 2 to 4 subjects for this bundle.";
    // A message that is empty or only spaces would give a blank snack bar, so the page's own text
    // takes its place.
    QTest::newRow("empty") << ""
                           << "Could not add the bundle. Try again.";
    QTest::newRow("blank") << "  "
                           << "Could not add the bundle. Try again.";
  }
  void aRefusedBundleShowsItsReason() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    Rig rig;
    rig.load();
    rig.addFailure = message;
    QCoro::waitFor(rig.page.buyTask());
    QCOMPARE(rig.pages.snacks, QStringList({shown}));
    // The failure ends the purchase before the cart is reloaded or the payment opened. busy has to
    // be cleared on this path too, or the page would stay in its buying state.
    QCOMPARE(rig.reloads, 0);
    QVERIFY(rig.pages.pushed.isEmpty());
    QVERIFY(!rig.page.busy());
  }
};

QTEST_GUILESS_MAIN(TestBundlePage)

}  // namespace tst_bundle_page

#include "tst_bundle_page.moc"
