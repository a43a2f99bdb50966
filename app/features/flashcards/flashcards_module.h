#pragma once

#include "app/core/di/app_module.h"

namespace velmora {

// The flash-card drill's full-screen route, "/flashcards", opened by `openFlashcards`.
AppModule flashcardsModule();

}  // namespace velmora
