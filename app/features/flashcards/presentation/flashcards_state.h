#pragma once

#include "app/features/flashcards/domain/flashcard.h"

#include <QList>
#include <QString>

namespace velmora {

// One moment of a flash-card drill: the round's cards, the card in view and how it shows, and the
// round's tally.
struct FlashcardsState {
  QList<Flashcard> deck;    // the cards of this round
  int index = 0;            // the card in view; the deck's length once the round is over
  QList<Flashcard> missed;  // marked "Revisit" in this round
  int known = 0;            // marked "Got it" in this round
  int round = 1;
  bool flipped = false;     // the card shows, or is turning to, its answer
  bool hintShown = false;   // the card's hint is shown on its front
  bool revisiting = false;  // the round was begun with "Revisit <n> cards"

  bool finished() const { return index >= deck.size(); }
  // The card in view, or null once the round is over.
  const Flashcard* current() const { return finished() ? nullptr : &deck[index]; }
  // "<i> / <n>"; empty once the round is over.
  QString counter() const;
  // Share of the round done; full when the deck is empty.
  double progress() const { return deck.isEmpty() ? 1.0 : double(index) / double(deck.size()); }
  // "Show a hint" is offered: the question side, a hint to give, not shown yet.
  bool offersHint() const;
  // The card's turn belongs to "<card id>-<round>", so each card of each round starts unturned.
  QString cardKey() const;
  bool allKnown() const { return missed.isEmpty(); }

  bool operator==(const FlashcardsState&) const = default;
};

}  // namespace velmora
