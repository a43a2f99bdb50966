#include "app/core/format/shown_text.h"

namespace velmora {

QString shownText(const QString& text) {
  if (text.size() <= kShownTextLimit) return text;
  const qsizetype cut = text.at(kShownTextLimit - 1).isHighSurrogate() ? kShownTextLimit - 1 : kShownTextLimit;
  return text.left(cut) + QChar(0x2026);
}

}  // namespace velmora
