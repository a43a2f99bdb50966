#pragma once

#include <QString>

namespace velmora {

// The most characters of one server text (a chat message, a notification, a review, a question)
// that a screen shows: laying out a longer one would hold the window up, and real texts stay far
// below it.
inline constexpr qsizetype kShownTextLimit = 10'000;

// `text` as a screen shows it: whole up to `kShownTextLimit` characters, else cut there (never
// inside a surrogate pair) and ended with "…". The data keeps the whole text.
QString shownText(const QString& text);

}  // namespace velmora
