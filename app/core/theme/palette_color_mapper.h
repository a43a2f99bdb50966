#pragma once

#include "app/core/theme/app_palette.h"

#include <QColor>
#include <QHashFunctions>

namespace velmora {

// Recolours the app's SVG art, drawn in the light brand colours, into a palette. Two mappers are
// equal when they hold the very same palette and flag, so a recoloured picture cached under a
// mapper is reused until the palette changes.
class PaletteColorMapper {
 public:
  PaletteColorMapper(const AppPalette& palette, bool mapWhite = false) : palette_(&palette), mapWhite_(mapWhite) {}

  // The replacement for a colour of the art; colours the art does not design stay as they are.
  // A replacement keeps the given colour's alpha.
  QColor substitute(const QColor& color) const;

  const AppPalette& palette() const { return *palette_; }
  bool mapWhite() const { return mapWhite_; }

  bool operator==(const PaletteColorMapper& other) const = default;

 private:
  const AppPalette* palette_;
  bool mapWhite_;
};

inline size_t qHash(const PaletteColorMapper& m, size_t seed = 0) {
  return qHashMulti(seed, &m.palette(), m.mapWhite());
}

}  // namespace velmora
