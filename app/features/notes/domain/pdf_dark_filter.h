#pragma once

#include <QColor>

class QImage;

namespace velmora {

// Dark reading: every channel of what the document shows is mapped on the 0..255 scale, alpha
// kept: R' = 230 − 216/255·R, G' = 234 − 210/255·G, B' = 242 − 194/255·B. White paper becomes
// #0E1830 and black print #E6EAF2.
QColor darkFiltered(const QColor& color);
// The same over a whole rendered page (premultiplied or plain ARGB, or RGB).
void applyDarkFilter(QImage& image);

// The colour that the dark filter turns into `color` (each channel rounded half away from zero,
// then clamped), alpha kept; `light` unchanged when not dark. The viewer's own layers over the
// document are drawn with the filter's result, which is `color` itself in dark mode.
QColor preCompensated(bool dark, const QColor& color, const QColor& light);

}  // namespace velmora
