#pragma once

#include <QString>

namespace velmora {

// The English builders of the texts with values.
class AppStringsEn {
 public:
  static QString subtitleWithTag(const QString& subtitle, const QString& tag);
#include "app/core/strings/app_strings_builders.inc"

  // English in every language.
#include "app/core/strings/app_strings_english_builders.inc"
};

}  // namespace velmora
