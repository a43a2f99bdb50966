#pragma once

#include <QStringList>

namespace velmora {

// The fonts that ship in the app's resources.
class AppFonts {
 public:
  // Registers every shipped font once; later calls do nothing. Returns the families loaded.
  static QStringList registerAll();
  // Registers the face of the splash art's brand row ("Funnel Sans" bold) alone, so the first
  // frame need not wait for the others; `registerAll` adds the rest. Later calls do nothing.
  static void registerSplashFace();
};

}  // namespace velmora
