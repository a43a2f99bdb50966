#pragma once

#include <QString>

#include <nlohmann/json.hpp>

namespace velmora::platform {

// The text member `key` of a JSON object from an identity or Google answer; empty when the value
// is not an object or the member is missing or not a text.
inline QString jsonText(const nlohmann::json& object, const char* key) {
  if (!object.is_object()) return {};
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return {};
  return QString::fromStdString(it->get<std::string>());
}

}  // namespace velmora::platform
