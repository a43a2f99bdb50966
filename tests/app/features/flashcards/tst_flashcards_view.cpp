// The flash-card drill in QML over its real page and state holder: the counter and progress, the
// hint, turning the card (by button, tap and keyboard), the marks and their reports, the summary
// of a round with and without misses, the revisit round with its line, Done, and the empty deck.
// Any QML warning fails the test.
#include "app/core/layout/scale.h"
#include "app/features/flashcards/presentation/flashcards_page.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <algorithm>

using namespace velmora;
using test::findItem;

namespace tst_flashcards_view {

namespace {

QList<Flashcard> deck(int n) {
  QList<Flashcard> cards;
  for (int i = 1; i <= n; ++i)
    cards << Flashcard{.id = QString("c%1").arg(i),
                       .front = QString("Q%1").arg(i),
                       .back = QString("A%1").arg(i),
                       .hint = i == 1 ? QString("think") : QString()};
  return cards;
}

}  // namespace

class TestFlashcardsView : public QObject {
  Q_OBJECT

  test::FakePageContext pages_;
  QStringList marks_;
  test::ScreenHost host_;
  std::unique_ptr<FlashcardsPage> page_;

  void click(const char* name) {
    // What just became visible is laid out with the next frame.
    QVERIFY(test::waitForFrame(host_.window()));
    QQuickItem* item = host_.item(name);
    QVERIFY(item && item->isVisible());
    host_.click(item);
  }
  double progress() {
    return host_.item("flashcardsProgressFill")->width() / host_.item("flashcardsProgress")->width();
  }

  void show(QList<Flashcard> cards, std::optional<QString> startAt = std::nullopt) {
    auto args = std::make_shared<FlashcardsRequest>();
    args->cards = std::move(cards);
    args->startAtId = std::move(startAt);
    args->onKnown = [this](const Flashcard& c) { marks_ << "known " + c.id; };
    args->onRevisit = [this](const Flashcard& c) { marks_ << "revisit " + c.id; };
    // New rounds in reverse order, so the test knows them.
    page_ =
        std::make_unique<FlashcardsPage>(pages_, args, [](QList<Flashcard>& c) { std::reverse(c.begin(), c.end()); });
    host_.show("Velmora.Flashcards", "FlashcardsScreen", QSize(480, 700), page_.get(), {.waitForFirstFrame = false});
  }
  // Turns the current card and marks it.
  void mark(bool known) {
    click("flipButton");
    click(known ? "gotItButton" : "revisitButton");
  }

 private slots:
  void initTestCase() { test::prepareViewTest(); }
  void init() {
    pages_ = {};
    marks_.clear();
  }
  void cleanup() {
    host_.close();
    page_.reset();
  }

  void aRoundFromTheStartCardToAllKnown() {
    test::WarningGuard guard;
    show(deck(5), QString("c3"));
    QCOMPARE(host_.textOf("flashcardsTitle"), QString("Flashcards"));
    QCOMPARE(host_.textOf("flashcardsCounter"), QString("3 / 5"));
    QCOMPARE(progress(), 0.4);
    QCOMPARE(host_.textOf("cardFrontText"), QString("Q3"));
    QVERIFY(!host_.visible("showHint"));
    QVERIFY(!host_.visible("gotItButton"));

    click("flipButton");
    QVERIFY(host_.visible("gotItButton") && host_.visible("revisitButton"));
    QTRY_VERIFY(host_.visible("cardBack"));
    QCOMPARE(host_.textOf("cardBackText"), QString("A3"));
    click("gotItButton");
    QCOMPARE(host_.textOf("flashcardsCounter"), QString("4 / 5"));
    // The next card starts on its question, unturned.
    QVERIFY(host_.visible("cardFront") && !host_.visible("cardBack"));
    mark(true);
    mark(true);
    QCOMPARE(marks_, (QStringList{"known c3", "known c4", "known c5"}));

    QVERIFY(host_.visible("flashcardsSummary"));
    QCOMPARE(host_.textOf("flashcardsCounter"), QString());
    QCOMPARE(progress(), 1.0);
    QCOMPARE(host_.textOf("summaryTitle"), QString::fromUtf8("You’ve got them all."));
    QCOMPARE(host_.textOf("summaryLine"), QString("3 of 5 cards known. Come back tomorrow to keep them fresh."));
    QVERIFY(!host_.visible("revisitCardsButton"));
    click("doneButton");
    QCOMPARE(pages_.popped.size(), 1);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void theHintAndTurningBackAndForth() {
    test::WarningGuard guard;
    show(deck(2));
    QVERIFY(host_.visible("showHint"));
    QVERIFY(!host_.visible("cardHintText"));
    click("showHint");
    QVERIFY(!host_.visible("showHint"));
    QCOMPARE(host_.textOf("cardHintText"), QString("Hint: think"));
    // A tap on the card turns it either way; the hint is still on the question after turning back.
    click("flashcard");
    QTRY_VERIFY(host_.visible("cardBack"));
    click("flashcard");
    QTRY_VERIFY(host_.visible("cardFront"));
    QVERIFY(host_.visible("cardHintText"));
    QVERIFY(!host_.visible("gotItButton"));
    mark(false);
    // The next card has no hint to offer.
    QVERIFY(!host_.visible("showHint"));
    QCOMPARE(marks_, QStringList{"revisit c1"});
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void missedCardsMakeARevisitRound() {
    test::WarningGuard guard;
    show(deck(4));
    mark(false);
    mark(true);
    mark(false);
    mark(true);
    QCOMPARE(host_.textOf("summaryTitle"), QString("Nice round."));
    QCOMPARE(host_.textOf("summaryLine"), QString("2 known, 2 to revisit."));
    QCOMPARE(host_.item("revisitCardsButton")->property("label").toString(), QString("Revisit 2 cards"));
    QVERIFY(host_.visible("startOverButton"));
    QVERIFY(!host_.visible("flashcardsRoundLine"));

    click("revisitCardsButton");
    QCOMPARE(host_.textOf("flashcardsCounter"), QString("1 / 2"));
    QCOMPARE(host_.textOf("flashcardsRoundLine"), QString::fromUtf8("Round 2 • cards you missed"));
    QVERIFY(host_.visible("flashcardsRoundLine"));
    // The card starts below the line while it shows, and at the top again without it.
    const qreal lineHeight = host_.item("flashcardsRoundLine")->height();
    QVERIFY(lineHeight > 0);
    QVERIFY(host_.item("flashcard")->y() > lineHeight);
    QCOMPARE(host_.textOf("cardFrontText"), QString("Q3"));  // the missed cards, shuffled (reversed here)
    mark(false);
    mark(true);
    QCOMPARE(host_.item("revisitCardsButton")->property("label").toString(), QString("Revisit 1 card"));
    click("startOverButton");
    QCOMPARE(host_.textOf("flashcardsCounter"), QString("1 / 4"));
    QVERIFY(!host_.visible("flashcardsRoundLine"));
    QCOMPARE(host_.item("flashcard")->y(), 0.0);
    QCOMPARE(marks_, (QStringList{"revisit c1", "known c2", "revisit c3", "known c4", "revisit c3", "known c1"}));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void everyControlAnswersTheKeyboard() {
    test::WarningGuard guard;
    show(deck(1));
    QQuickItem* close = host_.item("flashcardsClose");
    close->forceActiveFocus();
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QQuickItem* card = host_.item("flashcard");
    QVERIFY(card->hasActiveFocus());
    QCOMPARE(test::accessibleNameProperty(card), QString("Q1"));
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QVERIFY(host_.item("showHint")->hasActiveFocus());
    QTest::keyClick(host_.window(), Qt::Key_Space);
    QVERIFY(host_.visible("cardHintText"));
    // The hint line went; the flip button is next after the card.
    card->forceActiveFocus();
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QVERIFY(host_.item("flipButton")->hasActiveFocus());
    QTest::keyClick(host_.window(), Qt::Key_Return);
    QVERIFY(page_->flipped());
    card->forceActiveFocus();
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QVERIFY(host_.item("revisitButton")->hasActiveFocus());
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QVERIFY(host_.item("gotItButton")->hasActiveFocus());
    QTest::keyClick(host_.window(), Qt::Key_Space);
    QCOMPARE(marks_, QStringList{"known c1"});
    QTRY_VERIFY(host_.visible("doneButton"));
    host_.item("doneButton")->forceActiveFocus();
    QTest::keyClick(host_.window(), Qt::Key_Enter);
    QCOMPARE(pages_.popped.size(), 1);
    close->forceActiveFocus();
    QTest::keyClick(host_.window(), Qt::Key_Space);
    QCOMPARE(pages_.popped.size(), 2);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void anEmptyDeckSaysSo() {
    test::WarningGuard guard;
    show({});
    QVERIFY(host_.visible("flashcardsEmpty"));
    QCOMPARE(host_.textOf("flashcardsEmpty"), QString("There are no flashcards for this unit yet."));
    QCOMPARE(host_.textOf("flashcardsCounter"), QString());
    QCOMPARE(progress(), 1.0);
    QVERIFY(!host_.visible("flashcardsSummary"));
    QVERIFY(!host_.visible("flipButton"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

QTEST_MAIN(TestFlashcardsView)

}  // namespace tst_flashcards_view

#include "tst_flashcards_view.moc"
