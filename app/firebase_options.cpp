#include "app/firebase_options.h"

namespace velmora {

namespace {
platform::FirebaseOptions& stored() {
  static platform::FirebaseOptions options = platform::AppConfig::defaults().firebase;
  return options;
}
}  // namespace

platform::FirebaseOptions DefaultFirebaseOptions::currentPlatform() { return stored(); }

void DefaultFirebaseOptions::configure(const platform::FirebaseOptions& options) { stored() = options; }

}  // namespace velmora
