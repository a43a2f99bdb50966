#pragma once

#include "app/features/mindmap/domain/mindmap_doc.h"

#include <QString>

namespace velmora {

// Reads a mind map written in the app's line-oriented mind-map language, in one pass. The first
// fault ends the parse with a `MindmapSyntaxError` naming its line; nothing else is thrown for any
// source text. Keeps no state between calls.
MindmapDoc parseMindmap(const QString& source);

// Most nodes a map may hold.
inline constexpr int kMindmapMaxNodes = 200;

}  // namespace velmora
