#pragma once

#include <QStringList>

namespace velmora {

// The fonts that ship in the app's resources.
class AppFonts {
 public:
  // Registers every shipped font once; later calls do nothing. Returns the families loaded.
  static QStringList registerAll();
};

}  // namespace velmora
