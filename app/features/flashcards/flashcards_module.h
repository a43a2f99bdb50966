#pragma once

#include "app/core/di/app_module.h"

namespace velmora {

// The flash-card drill's full-screen route, "/flashcards", opened by `openFlashcards`, and the
// `FlashcardsOpener` the unit resources page opens it through.
AppModule flashcardsModule();

}  // namespace velmora
