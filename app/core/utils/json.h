#pragma once

#include <nlohmann/json.hpp>

namespace velmora {

// JSON as it travels: member order kept, integers told from fractions, any top-level value.
using Json = nlohmann::ordered_json;

}  // namespace velmora
