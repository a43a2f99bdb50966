#pragma once

#include <QString>

namespace velmora {

// The Telugu builders of the texts with values.
class AppStringsTe {
 public:
#include "app/core/strings/app_strings_builders.inc"
};

}  // namespace velmora
