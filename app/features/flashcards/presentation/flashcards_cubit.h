#pragma once

#include "app/core/view_state/cubit.h"
#include "app/features/flashcards/presentation/flashcards_state.h"

#include <functional>
#include <optional>

namespace velmora {

// The flash-card drill of a unit, in rounds: each card is turned to its answer and marked "Got it"
// or "Revisit"; after the last card the summary offers a round of the missed cards or a fresh start
// with all of them, each shuffled. Marks are reported as they happen, once per marking.
class FlashcardsCubit : public Cubit<FlashcardsState> {
  Q_OBJECT

 public:
  struct Callbacks {
    std::function<void(const Flashcard&)> onKnown;
    std::function<void(const Flashcard&)> onRevisit;
  };
  // Puts a new round's cards in random order; by default uniformly, with a fresh generator each time.
  using Shuffle = std::function<void(QList<Flashcard>&)>;

  // The first round runs from the card with id `startAtId` (the first card when none matches) to
  // the end of the list.
  FlashcardsCubit(QList<Flashcard> cards, const std::optional<QString>& startAtId, Callbacks callbacks,
                  Shuffle shuffle = {}, QObject* parent = nullptr);

  const QList<Flashcard>& cards() const { return cards_; }
  bool hasCards() const { return !cards_.isEmpty(); }

  // A tap on the card turns it either way.
  void tapCard();
  // "Flip card": to the answer, never back.
  void flipCard();
  // "Show a hint".
  void showHint();
  // "Got it" (known) or "Revisit", on the answer side only.
  void answer(bool known);
  // From the summary: a round of this round's missed cards.
  void revisitMissed();
  // From the summary: a round of all the cards, whatever card the drill started at.
  void startOver();

  static void shuffleUniformly(QList<Flashcard>& cards);

 private:
  void again(QList<Flashcard> cards, bool revisiting);

  QList<Flashcard> cards_;
  Callbacks callbacks_;
  Shuffle shuffle_;
};

}  // namespace velmora
