#pragma once

#include "app/core/utils/json.h"

#include <QByteArray>

namespace velmora::json {

// Parses an answer body: any JSON value, strict UTF-8 (no overlong forms, no surrogates), member
// order kept, integers told from fractions (an integer too large for 64 bits reads as a
// fraction), a repeated member keeping its first place and its last value. Nesting deeper than
// `maxDepth` is refused rather than risking the stack. Fails with a `FormatException`.
//
// Answers are parsed on the UI thread for every request, so this is a tight pointer loop rather
// than the general-purpose parser, which takes about twice as long on the same text.
Json parse(const QByteArray& text, int maxDepth = 512);

}  // namespace velmora::json
