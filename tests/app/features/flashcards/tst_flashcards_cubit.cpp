// The flash-card drill: where the first round starts, marking cards in rounds, the summary's
// tally, new rounds of the missed cards or of all of them, hints and turning, and the reports.
#include "app/features/flashcards/presentation/flashcards_cubit.h"

#include <QtTest>

#include <algorithm>

using namespace velmora;

namespace tst_flashcards_cubit {

namespace {

// Cards c1…cN; the even ones carry a hint.
QList<Flashcard> cards(int count) {
  QList<Flashcard> list;
  for (int i = 1; i <= count; ++i)
    list.append({.id = QString("c%1").arg(i),
                 .front = QString("Q%1").arg(i),
                 .back = QString("A%1").arg(i),
                 .hint = i % 2 == 0 ? QString("H%1").arg(i) : QString()});
  return list;
}

QStringList ids(const QList<Flashcard>& list) {
  QStringList out;
  for (const Flashcard& card : list) out.append(card.id);
  return out;
}

// A drill whose reports go to `log` ("known c1", "revisit c2") and whose shuffles reverse the order,
// so that a new round's order is known.
struct Drill {
  // Declared before the cubit, whose callbacks append to it, so it is built first and destroyed
  // last.
  QStringList log;
  FlashcardsCubit cubit;

  // The report callbacks capture `this`, so a Drill has to stay where it was built; the tests keep
  // each one as a local variable.
  Drill(QList<Flashcard> list, std::optional<QString> startAt)
      : cubit(std::move(list), std::move(startAt),
              {.onKnown = [this](const Flashcard& c) { log.append("known " + c.id); },
               .onRevisit = [this](const Flashcard& c) { log.append("revisit " + c.id); }},
              [](QList<Flashcard>& deck) { std::reverse(deck.begin(), deck.end()); }) {}

  // t: tap the card, f: "Flip card", h: "Show a hint", k: "Got it", r: "Revisit",
  // R: "Revisit <n> cards", S: "Start over"; spaces are for reading.
  void run(const char* script) {
    // Each letter is one call on the cubit, made in order; any other character, such as a space,
    // falls to the default branch and does nothing. For example "fk fr" turns the first card and
    // marks it known, then turns the second and marks it missed.
    for (const char* c = script; *c; ++c) {
      switch (*c) {
        case 't':
          cubit.tapCard();
          break;
        case 'f':
          cubit.flipCard();
          break;
        case 'h':
          cubit.showHint();
          break;
        case 'k':
          cubit.answer(true);
          break;
        case 'r':
          cubit.answer(false);
          break;
        case 'R':
          cubit.revisitMissed();
          break;
        case 'S':
          cubit.startOver();
          break;
        default:
          break;
      }
    }
  }
};

}  // namespace

class TestFlashcardsCubit : public QObject {
  Q_OBJECT

 private slots:
  // The start card only moves the index: the deck keeps all its cards in their given order, and
  // progress counts the cards before the current one, so c3 of 5 gives index 2 and 2 / 5 = 0.4. An
  // unknown id falls back to the first card, and an empty deck counts as complete at 1.0 with an
  // empty counter.
  void theFirstRoundStartsAtTheCardAskedFor() {
    struct Case {
      const char* name;
      int count;
      std::optional<QString> startAt;
      int index;
      QString counter;
      double progress;
    };
    const Case cases[] = {
        {"no card asked for", 5, std::nullopt, 0, "1 / 5", 0.0},
        {"the third card", 5, "c3", 2, "3 / 5", 0.4},
        {"the last card", 5, "c5", 4, "5 / 5", 0.8},
        {"an id that names no card", 5, "zz", 0, "1 / 5", 0.0},
        {"no cards", 0, "c1", 0, "", 1.0},
    };
    for (const Case& c : cases) {
      Drill drill(cards(c.count), c.startAt);
      const FlashcardsState& s = drill.cubit.state();
      // qFuzzyCompare is unreliable when a value is 0, which is the expected progress in two rows,
      // so both sides are shifted by 1.
      QVERIFY2(s.index == c.index && s.counter() == c.counter && qFuzzyCompare(s.progress() + 1, c.progress + 1),
               c.name);
      QCOMPARE(s.deck, cards(c.count));
      QCOMPARE(s.round, 1);
      QCOMPARE(drill.cubit.hasCards(), c.count > 0);
    }
  }

  void roundsTallyTheMarksAndReportEachOne() {
    struct Case {
      const char* name;
      int count;
      std::optional<QString> startAt;
      const char* script;
      // Where the drill stands afterwards.
      int round;
      QStringList deck;
      // Equal to the deck's size once the round is over, as in the rows that end on the summary.
      int index;
      int known;
      QStringList missed;
      bool revisiting;
      // Covers all rounds of the script, whereas `known` and `missed` hold the tally of the
      // current round alone.
      QStringList log;
    };
    // The longest script shows how rounds chain. Round 1 misses c2 and c4; R reverses them to c4,
    // c2; there c4 is missed again and c2 known, so the next R deals c4 alone. Marking it known
    // ends round 3 at index 1 with 1 known, while the log has all seven marks. S, by contrast,
    // deals the full deck again, even when the first round began at c2.
    const Case cases[] = {
        {"from the third card, all known: the summary counts 3 of the 5",
         5,
         "c3",
         "fk fk tk",
         1,
         ids(cards(5)),
         5,
         3,
         {},
         false,
         {"known c3", "known c4", "known c5"}},
        {"two of four missed",
         4,
         {},
         "fk fr fk fr",
         1,
         ids(cards(4)),
         4,
         2,
         {"c2", "c4"},
         false,
         {"known c1", "revisit c2", "known c3", "revisit c4"}},
        {"the missed cards again, shuffled, with a fresh tally",
         4,
         {},
         "fk fr fk fr R",
         2,
         {"c4", "c2"},
         0,
         0,
         {},
         true,
         {"known c1", "revisit c2", "known c3", "revisit c4"}},
        {"later rounds report too; one missed card again",
         4,
         {},
         "fk fr fk fr R fr fk R fk",
         3,
         {"c4"},
         1,
         1,
         {},
         true,
         {"known c1", "revisit c2", "known c3", "revisit c4", "revisit c4", "known c2", "known c4"}},
        {"start over: all the cards, whatever the first card was",
         3,
         "c2",
         "fr fk S",
         2,
         {"c3", "c2", "c1"},
         0,
         0,
         {},
         false,
         {"revisit c2", "known c3"}},
        {"no marking on the question side", 3, {}, "k r hk t tk", 1, ids(cards(3)), 0, 0, {}, false, {}},
        {"no new round before the summary", 3, {}, "fr R S", 1, ids(cards(3)), 1, 0, {"c1"}, false, {"revisit c1"}},
        {"no revisit round without missed cards",
         2,
         {},
         "fk fk R",
         1,
         ids(cards(2)),
         2,
         2,
         {},
         false,
         {"known c1", "known c2"}},
        {"marks after the round is over change nothing", 1, {}, "fk fk fr", 1, {"c1"}, 1, 1, {}, false, {"known c1"}},
        {"no cards: nothing to do", 0, {}, "tfhkrRS", 1, {}, 0, 0, {}, false, {}},
    };
    for (const Case& c : cases) {
      Drill drill(cards(c.count), c.startAt);
      drill.run(c.script);
      const FlashcardsState& s = drill.cubit.state();
      const QString got = QString("round %1, deck %2, index %3, known %4, missed %5, revisiting %6, log %7")
                              .arg(s.round)
                              .arg(ids(s.deck).join(' '))
                              .arg(s.index)
                              .arg(s.known)
                              .arg(ids(s.missed).join(' '))
                              .arg(s.revisiting)
                              .arg(drill.log.join(", "));
      // The whole outcome is compared at once and `got` spells out every part of it, so a failing
      // row shows its full state next to its name.
      QVERIFY2(s.round == c.round && ids(s.deck) == c.deck && s.index == c.index && s.known == c.known &&
                   ids(s.missed) == c.missed && s.revisiting == c.revisiting && drill.log == c.log,
               qPrintable(QString("%1: %2").arg(c.name, got)));
      // Holds for all the rows because each script ends just after a mark, a new round or an even
      // number of turns, or has no cards to turn.
      QVERIFY2(!s.flipped && !s.hintShown, c.name);
    }
  }

  // allKnown() depends on there being no misses, not on every card being marked: starting at c3,
  // only 3 of the 5 are known and it still holds. Past the last card there is no current card, so
  // current() is null and the counter is empty.
  void summaryOfARound() {
    Drill allKnown(cards(5), "c3");
    allKnown.run("fk fk fk");
    QVERIFY(allKnown.cubit.state().finished());
    QVERIFY(allKnown.cubit.state().allKnown());
    QCOMPARE(allKnown.cubit.state().counter(), QString());
    QCOMPARE(allKnown.cubit.state().progress(), 1.0);
    QVERIFY(allKnown.cubit.state().current() == nullptr);

    Drill someMissed(cards(4), std::nullopt);
    someMissed.run("fk fr fk fr");
    QVERIFY(!someMissed.cubit.state().allKnown());
    someMissed.run("R");
    // The missed c2 and c4 come back reversed, so c4 is the first of 2 cards and nothing of the
    // new round is done yet.
    const FlashcardsState& revisit = someMissed.cubit.state();
    QCOMPARE(revisit.counter(), QString("1 / 2"));
    QCOMPARE(revisit.progress(), 0.0);
    QCOMPARE(revisit.cardKey(), QString("c4-2"));
  }

  void hintsAndTurning() {
    Drill drill(cards(3), "c2");  // c2 has a hint, c3 none
    // Fetches the state anew at each use, so every check sees the result of the latest run().
    const auto& s = [&]() -> const FlashcardsState& { return drill.cubit.state(); };
    QVERIFY(s().offersHint());
    drill.run("h");
    QVERIFY(s().hintShown && !s().offersHint());
    // The shown hint stays through turning both ways; "Flip card" never turns back.
    drill.run("t");
    QVERIFY(s().flipped && s().hintShown);
    drill.run("f");
    QVERIFY(s().flipped);
    drill.run("t");
    QVERIFY(!s().flipped && s().hintShown && !s().offersHint());
    // The next card starts unturned with its hint hidden; without a hint nothing is offered.
    drill.run("tk");
    QCOMPARE(s().current()->id, QString("c3"));
    QVERIFY(!s().flipped && !s().hintShown && !s().offersHint());
    drill.run("h");
    QVERIFY(!s().hintShown);
    // Not on the answer side either.
    Drill flipped(cards(2), "c2");
    flipped.run("f");
    QVERIFY(!flipped.cubit.state().offersHint());
  }

  void aClosedDrillReportsNothingMore() {
    Drill drill(cards(3), std::nullopt);
    // The second "f" matters: it turns c2 so that a mark would count. Without it the later "k"
    // would be ignored on the question side anyway, and the check would pass even if close() did
    // nothing.
    drill.run("fk f");
    drill.cubit.close();
    drill.run("k");
    QCOMPARE(drill.log, QStringList{"known c1"});
  }

  // Calls the real shuffle directly, since every Drill replaces it with a plain reversal.
  void newRoundsAreShuffledPermutations() {
    const QList<Flashcard> deck = cards(6);
    bool reordered = false;
    // One shuffle may by chance leave the order unchanged, which for six cards is 1 of 720 orders,
    // so a single changed order among 20 tries is enough.
    for (int i = 0; i < 20; ++i) {
      QList<Flashcard> shuffled = deck;
      FlashcardsCubit::shuffleUniformly(shuffled);
      QStringList a = ids(shuffled), b = ids(deck);
      reordered = reordered || a != b;
      // The orders are compared before this sort; afterwards equal lists prove that no card was
      // lost or doubled.
      a.sort(), b.sort();
      QCOMPARE(a, b);
    }
    QVERIFY(reordered);
  }
};

// The cubit is driven without any window, so a core application without the GUI is enough.
QTEST_GUILESS_MAIN(TestFlashcardsCubit)

}  // namespace tst_flashcards_cubit

#include "tst_flashcards_cubit.moc"
