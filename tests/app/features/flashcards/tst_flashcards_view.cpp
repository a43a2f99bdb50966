// The flash-card drill in QML over its real page and state holder: the counter and progress, the
// hint, turning the card (by button, tap and keyboard), the marks and their reports, the summary
// of a round with and without misses, the revisit round with its line, Done, and the empty deck.
// Any QML warning fails the test.
#include "app/core/layout/scale.h"
#include "app/core/router/screen_url.h"
#include "app/features/flashcards/presentation/flashcards_page.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <algorithm>

using namespace velmora;
using test::findItem;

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
  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QQuickWindow> window_;
  std::unique_ptr<FlashcardsPage> page_;
  QQuickItem* root_ = nullptr;

  QQuickItem* find(const char* name) {
    QQuickItem* found = findItem(root_, name);
    if (!found) qWarning("no item %s", name);
    return found;
  }
  QString text(const char* name) { return find(name)->property("text").toString(); }
  bool shown(const char* name) {
    QQuickItem* item = findItem(root_, name);
    return item && item->isVisible();
  }
  void click(const char* name) {
    // What just became visible is laid out with the next frame.
    QVERIFY(test::waitForFrame(window_.get()));
    QQuickItem* item = find(name);
    QVERIFY(item && item->isVisible());
    QTest::mouseClick(window_.get(), Qt::LeftButton, {},
                      item->mapToScene({item->width() / 2, item->height() / 2}).toPoint());
  }
  double progress() { return find("flashcardsProgressFill")->width() / find("flashcardsProgress")->width(); }

  void show(QList<Flashcard> cards, std::optional<QString> startAt = std::nullopt) {
    auto args = std::make_shared<FlashcardsRequest>();
    args->cards = std::move(cards);
    args->startAtId = std::move(startAt);
    args->onKnown = [this](const Flashcard& c) { marks_ << "known " + c.id; };
    args->onRevisit = [this](const Flashcard& c) { marks_ << "revisit " + c.id; };
    // New rounds in reverse order, so the test knows them.
    page_ =
        std::make_unique<FlashcardsPage>(pages_, args, [](QList<Flashcard>& c) { std::reverse(c.begin(), c.end()); });
    window_ = std::make_unique<QQuickWindow>();
    window_->resize(480, 700);
    QQmlComponent component(engine_.get(), qmlScreen("Velmora.Flashcards", "FlashcardsScreen"));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    root_ =
        qobject_cast<QQuickItem*>(component.createWithInitialProperties({{"page", QVariant::fromValue(page_.get())}}));
    QVERIFY(root_);
    root_->setParentItem(window_->contentItem());
    root_->setSize(window_->size());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  // Turns the current card and marks it.
  void mark(bool known) {
    click("flipButton");
    click(known ? "gotItButton" : "revisitButton");
  }

 private slots:
  void initTestCase() {
    test::prepareViewTest();
    engine_ = std::make_unique<QQmlEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
  }
  void init() {
    pages_ = {};
    marks_.clear();
  }
  void cleanup() {
    delete root_;
    root_ = nullptr;
    window_.reset();
    page_.reset();
  }

  void aRoundFromTheStartCardToAllKnown() {
    test::WarningGuard guard;
    show(deck(5), QString("c3"));
    QCOMPARE(text("flashcardsTitle"), QString("Flashcards"));
    QCOMPARE(text("flashcardsCounter"), QString("3 / 5"));
    QCOMPARE(progress(), 0.4);
    QCOMPARE(text("cardFrontText"), QString("Q3"));
    QVERIFY(!shown("showHint"));
    QVERIFY(!shown("gotItButton"));

    click("flipButton");
    QVERIFY(shown("gotItButton") && shown("revisitButton"));
    QTRY_VERIFY(shown("cardBack"));
    QCOMPARE(text("cardBackText"), QString("A3"));
    click("gotItButton");
    QCOMPARE(text("flashcardsCounter"), QString("4 / 5"));
    // The next card starts on its question, unturned.
    QVERIFY(shown("cardFront") && !shown("cardBack"));
    mark(true);
    mark(true);
    QCOMPARE(marks_, (QStringList{"known c3", "known c4", "known c5"}));

    QVERIFY(shown("flashcardsSummary"));
    QCOMPARE(text("flashcardsCounter"), QString());
    QCOMPARE(progress(), 1.0);
    QCOMPARE(text("summaryTitle"), QString::fromUtf8("You’ve got them all."));
    QCOMPARE(text("summaryLine"), QString("3 of 5 cards known. Come back tomorrow to keep them fresh."));
    QVERIFY(!shown("revisitCardsButton"));
    click("doneButton");
    QCOMPARE(pages_.popped.size(), 1);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void theHintAndTurningBackAndForth() {
    test::WarningGuard guard;
    show(deck(2));
    QVERIFY(shown("showHint"));
    QVERIFY(!shown("cardHintText"));
    click("showHint");
    QVERIFY(!shown("showHint"));
    QCOMPARE(text("cardHintText"), QString("Hint: think"));
    // A tap on the card turns it either way; the hint is still on the question after turning back.
    click("flashcard");
    QTRY_VERIFY(shown("cardBack"));
    click("flashcard");
    QTRY_VERIFY(shown("cardFront"));
    QVERIFY(shown("cardHintText"));
    QVERIFY(!shown("gotItButton"));
    mark(false);
    // The next card has no hint to offer.
    QVERIFY(!shown("showHint"));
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
    QCOMPARE(text("summaryTitle"), QString("Nice round."));
    QCOMPARE(text("summaryLine"), QString("2 known, 2 to revisit."));
    QCOMPARE(find("revisitCardsButton")->property("label").toString(), QString("Revisit 2 cards"));
    QVERIFY(shown("startOverButton"));
    QVERIFY(!shown("flashcardsRoundLine"));

    click("revisitCardsButton");
    QCOMPARE(text("flashcardsCounter"), QString("1 / 2"));
    QCOMPARE(text("flashcardsRoundLine"), QString::fromUtf8("Round 2 • cards you missed"));
    QVERIFY(shown("flashcardsRoundLine"));
    // The card starts below the line while it shows, and at the top again without it.
    const qreal lineHeight = find("flashcardsRoundLine")->height();
    QVERIFY(lineHeight > 0);
    QVERIFY(find("flashcard")->y() > lineHeight);
    QCOMPARE(text("cardFrontText"), QString("Q3"));  // the missed cards, shuffled (reversed here)
    mark(false);
    mark(true);
    QCOMPARE(find("revisitCardsButton")->property("label").toString(), QString("Revisit 1 card"));
    click("startOverButton");
    QCOMPARE(text("flashcardsCounter"), QString("1 / 4"));
    QVERIFY(!shown("flashcardsRoundLine"));
    QCOMPARE(find("flashcard")->y(), 0.0);
    QCOMPARE(marks_, (QStringList{"revisit c1", "known c2", "revisit c3", "known c4", "revisit c3", "known c1"}));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void everyControlAnswersTheKeyboard() {
    test::WarningGuard guard;
    show(deck(1));
    QQuickItem* close = find("flashcardsClose");
    close->forceActiveFocus();
    QTest::keyClick(window_.get(), Qt::Key_Tab);
    QQuickItem* card = find("flashcard");
    QVERIFY(card->hasActiveFocus());
    QCOMPARE(QQmlProperty(card, "Accessible.name", qmlContext(card)).read().toString(), QString("Q1"));
    QTest::keyClick(window_.get(), Qt::Key_Tab);
    QVERIFY(find("showHint")->hasActiveFocus());
    QTest::keyClick(window_.get(), Qt::Key_Space);
    QVERIFY(shown("cardHintText"));
    // The hint line went; the flip button is next after the card.
    card->forceActiveFocus();
    QTest::keyClick(window_.get(), Qt::Key_Tab);
    QVERIFY(find("flipButton")->hasActiveFocus());
    QTest::keyClick(window_.get(), Qt::Key_Return);
    QVERIFY(page_->flipped());
    card->forceActiveFocus();
    QTest::keyClick(window_.get(), Qt::Key_Tab);
    QVERIFY(find("revisitButton")->hasActiveFocus());
    QTest::keyClick(window_.get(), Qt::Key_Tab);
    QVERIFY(find("gotItButton")->hasActiveFocus());
    QTest::keyClick(window_.get(), Qt::Key_Space);
    QCOMPARE(marks_, QStringList{"known c1"});
    QTRY_VERIFY(shown("doneButton"));
    find("doneButton")->forceActiveFocus();
    QTest::keyClick(window_.get(), Qt::Key_Enter);
    QCOMPARE(pages_.popped.size(), 1);
    close->forceActiveFocus();
    QTest::keyClick(window_.get(), Qt::Key_Space);
    QCOMPARE(pages_.popped.size(), 2);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void anEmptyDeckSaysSo() {
    test::WarningGuard guard;
    show({});
    QVERIFY(shown("flashcardsEmpty"));
    QCOMPARE(text("flashcardsEmpty"), QString("There are no flashcards for this unit yet."));
    QCOMPARE(text("flashcardsCounter"), QString());
    QCOMPARE(progress(), 1.0);
    QVERIFY(!shown("flashcardsSummary"));
    QVERIFY(!shown("flipButton"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

QTEST_MAIN(TestFlashcardsView)
#include "tst_flashcards_view.moc"
