#pragma once

#include "platform/config/app_config.h"

namespace velmora {

// The identity project's options. They are deployment configuration, read at start, never
// compiled in.
struct DefaultFirebaseOptions {
  static platform::FirebaseOptions currentPlatform();
  // Replaces the options `currentPlatform` returns (the program does this once at start).
  static void configure(const platform::FirebaseOptions& options);
};

}  // namespace velmora
