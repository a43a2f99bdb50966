#include "app/features/flashcards/presentation/flashcards_cubit.h"

#include <QRandomGenerator>

#include <algorithm>

namespace velmora {

namespace {

FlashcardsState firstRound(const QList<Flashcard>& cards, const std::optional<QString>& startAtId) {
  FlashcardsState state{.deck = cards};
  if (startAtId) {
    const auto found =
        std::find_if(cards.cbegin(), cards.cend(), [&](const Flashcard& card) { return card.id == *startAtId; });
    if (found != cards.cend()) state.index = int(found - cards.cbegin());
  }
  return state;
}

}  // namespace

QString FlashcardsState::counter() const {
  if (finished()) return {};
  return QString::number(index + 1) + QStringLiteral(" / ") + QString::number(deck.size());
}

bool FlashcardsState::offersHint() const {
  const Flashcard* card = current();
  return card && !flipped && !hintShown && !card->hint.isEmpty();
}

QString FlashcardsState::cardKey() const {
  const Flashcard* card = current();
  return card ? card->id + QLatin1Char('-') + QString::number(round) : QString();
}

FlashcardsCubit::FlashcardsCubit(QList<Flashcard> cards, const std::optional<QString>& startAtId, Callbacks callbacks,
                                 Shuffle shuffle, QObject* parent)
    : Cubit(firstRound(cards, startAtId), parent),
      cards_(std::move(cards)),
      callbacks_(std::move(callbacks)),
      shuffle_(shuffle ? std::move(shuffle) : Shuffle(&FlashcardsCubit::shuffleUniformly)) {}

void FlashcardsCubit::tapCard() {
  if (state().finished()) return;
  FlashcardsState next = state();
  next.flipped = !next.flipped;
  emitState(std::move(next));
}

void FlashcardsCubit::flipCard() {
  if (state().finished()) return;
  FlashcardsState next = state();
  next.flipped = true;
  emitState(std::move(next));
}

void FlashcardsCubit::showHint() {
  if (!state().offersHint()) return;
  FlashcardsState next = state();
  next.hintShown = true;
  emitState(std::move(next));
}

void FlashcardsCubit::answer(bool known) {
  // Closed: the screen is gone mid-round and reports nothing more.
  if (isClosed() || state().finished() || !state().flipped) return;
  FlashcardsState next = state();
  const Flashcard card = next.deck[next.index];
  if (known) {
    next.known += 1;
  } else {
    next.missed.append(card);
  }
  const auto& report = known ? callbacks_.onKnown : callbacks_.onRevisit;
  if (report) report(card);
  next.index += 1;
  next.flipped = false;
  next.hintShown = false;
  emitState(std::move(next));
}

void FlashcardsCubit::revisitMissed() {
  if (!state().finished() || state().missed.isEmpty()) return;
  again(state().missed, true);
}

void FlashcardsCubit::startOver() {
  if (!state().finished() || cards_.isEmpty()) return;
  again(cards_, false);
}

void FlashcardsCubit::again(QList<Flashcard> cards, bool revisiting) {
  shuffle_(cards);
  emitState({.deck = std::move(cards), .round = state().round + 1, .revisiting = revisiting});
}

void FlashcardsCubit::shuffleUniformly(QList<Flashcard>& cards) {
  QRandomGenerator generator = QRandomGenerator::securelySeeded();
  std::shuffle(cards.begin(), cards.end(), generator);
}

}  // namespace velmora
