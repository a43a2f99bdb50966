#pragma once

#include <QColor>
#include <QList>

namespace velmora {

// One immutable set of the app's seven colours. The palettes are process-wide constants and are
// compared by identity: `&AppPalette::velmora()`.
struct AppPalette {
  QColor threeAmInShibuya;   // the lighter brand blue: art, tints such as the text cursor
  QColor nautilus;           // the deep brand blue: primary colour, filled buttons
  QColor mustardMusketeers;  // the gold accent: pressed and highlighted states, rings
  QColor hauteCouture;       // the red of errors and destructive actions
  QColor openBook;           // the warm background most pages use
  QColor blackPearl;         // ink: the default text colour
  QColor paper;              // surfaces: sheets, cards, the page background
  bool isDark = false;

  static const AppPalette& velmora();
  static const AppPalette& lavender();
  static const AppPalette& dark();
  // The light palettes; the first one is the light palette in use.
  static const QList<const AppPalette*>& all();
};

}  // namespace velmora
