#pragma once

#include "app/features/flashcards/domain/flashcard.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMetaType>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace velmora {

class PageContext;

// What the flash-card route is opened with: the unit's cards in the server's order, the card to
// start the first round at, and the two marks, each reported once per marking.
struct FlashcardsArgs {
  QList<Flashcard> cards;
  std::optional<QString> startAtId;
  std::function<void(const Flashcard&)> onKnown;
  std::function<void(const Flashcard&)> onRevisit;
};

// The full-screen flash-card route; its extra is a `std::shared_ptr<FlashcardsArgs>`.
inline constexpr const char* kFlashcardsRoute = "/flashcards";

// Shows the flash-card drill full screen; completes when it closes.
QCoro::Task<void> openFlashcards(PageContext& pages, FlashcardsArgs args);

}  // namespace velmora

Q_DECLARE_METATYPE(std::shared_ptr<velmora::FlashcardsArgs>)
