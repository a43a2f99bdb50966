#pragma once

#include "devserver/http_util.h"

#include <optional>
#include <string>

namespace velmora::devserver {

// The demo's pictures, drawn here rather than kept as files: simple flat art in the course's
// colour. `kind` and `name` come from the address /media/pictures/<kind>/<name>.png:
// - "course" (800 × 450, opaque): a course's art, on its `image_color`, with a motif of its subject;
// - "thumb" (240 × 240, opaque): the same art as a square thumbnail;
// - "lesson" (600 × 200, opaque): a lesson video's still, named by the video's id;
// - "person" (256 × 256, opaque): a head-and-shoulders portrait, its colours picked by the name;
// - "art" (440 × 440, transparent): promotion and notification art, by name.
// A PNG file, or nothing for an unknown kind, course or art name.
std::optional<std::string> drawDemoPicture(const std::string& kind, const std::string& name, const Json& catalogue);

}  // namespace velmora::devserver
