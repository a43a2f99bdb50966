#pragma once

#include "app/core/course/course.h"
#include "app/core/utils/json.h"

namespace velmora {

// Reads a course as the server sends it. Throws `TypeError` for a missing required member or a
// member of the wrong kind, `FormatException` for an `available_from` that is not a date; the
// repositories turn either into a failed result, so one bad course fails its whole list.
Course courseFromJson(const Json& json);

}  // namespace velmora
