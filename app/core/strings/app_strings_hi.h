#pragma once

#include <QString>

namespace velmora {

// The Hindi builders of the texts with values. Telugu uses `subtitleWithTag` from here.
class AppStringsHi {
 public:
  static QString subtitleWithTag(const QString& subtitle, const QString& tag);
#include "app/core/strings/app_strings_builders.inc"
};

}  // namespace velmora
