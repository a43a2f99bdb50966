#pragma once

#include "app/features/flashcards/domain/flashcard.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <functional>
#include <optional>

namespace velmora {

class PageContext;

// How the unit resources page opens the flash-card drill. The flash-card module registers the
// opener in the registry; it opens the "/flashcards" route (`openFlashcards`).
struct FlashcardsRequest {
  QList<Flashcard> cards;
  std::function<void(const Flashcard& card)> onKnown;    // the student knows the card
  std::function<void(const Flashcard& card)> onRevisit;  // the student wants to see it again
  std::optional<QString> startAtId;
};

class FlashcardsOpener {
 public:
  virtual ~FlashcardsOpener() = default;
  // Pushes the full-screen drill; completes when it is popped.
  virtual QCoro::Task<void> openFlashcards(PageContext& pages, FlashcardsRequest request) = 0;
};

}  // namespace velmora
