/*
 * Swaps a fixed set of art colours, matched exactly, for colours of the held palette or tints
 * mixed from them.
 */
#include "app/core/theme/palette_color_mapper.h"

#include "app/core/theme/app_colors.h"

namespace velmora {

QColor PaletteColorMapper::substitute(const QColor& color) const {
  // Alpha is left out of the match, so a half-transparent #263A61 is still recognised; the
  // original alpha is put back on the result below.
  const QRgb opaque = color.rgb() | 0xFF000000u;
  const QColor white(255, 255, 255);
  QColor out;
  // Without the flag, white matches no branch and is returned unchanged.
  if (mapWhite_ && opaque == qRgb(0xFF, 0xFF, 0xFF))
    out = palette_->paper;
  else if (opaque == qRgb(0x26, 0x3A, 0x61))
    out = palette_->nautilus;
  else if (opaque == qRgb(0x24, 0x52, 0x7A))
    out = palette_->threeAmInShibuya;
  else if (opaque == qRgb(0x3F, 0x6E, 0x99))
    out = AppColors::lerp(palette_->threeAmInShibuya, white, 0.22);
  else if (opaque == qRgb(0x5B, 0x86, 0xB0))
    out = AppColors::lerp(palette_->threeAmInShibuya, white, 0.4);
  else if (opaque == qRgb(0xE6, 0xDF, 0xCF))
    out = AppColors::lerp(palette_->openBook, palette_->blackPearl, 0.08);
  else
    return color;
  out.setAlphaF(color.alphaF());
  return out;
}

}  // namespace velmora
