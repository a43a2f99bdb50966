#pragma once

#include "app/features/flashcards/domain/flashcards_opener.h"

#include <QCoro/QCoroTask>
#include <QMetaType>

#include <memory>

namespace velmora {

class PageContext;

// The full-screen flash-card route; its extra is a `std::shared_ptr<FlashcardsRequest>`: the
// unit's cards in the server's order, the card to start the first round at, and the two marks,
// each reported once per marking.
inline constexpr const char* kFlashcardsRoute = "/flashcards";

// Shows the flash-card drill full screen; completes when it closes.
QCoro::Task<void> openFlashcards(PageContext& pages, FlashcardsRequest request);

}  // namespace velmora

Q_DECLARE_METATYPE(std::shared_ptr<velmora::FlashcardsRequest>)
