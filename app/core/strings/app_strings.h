#pragma once

#include "app/core/strings/app_strings_signals.h"

#include <QString>

#include <span>

namespace velmora {

// The texts the app shows, in English, Hindi and Telugu, and the one process-wide language.
// Every fixed text is a getter generated from strings.tsv; texts with values are built by the
// methods below through `AppStringsEn`, `AppStringsHi` or `AppStringsTe`.
class AppStrings {
 public:
  // Makes "en", "hi" or "te" current (anything else gives "en") and returns the code in force.
  static QString use(const QString& code);
  static QString code();
  // Emits `languageChanged` after `use` changed the language.
  static AppStringsSignals* notifier();

  // One row of the strings table. An empty translation shows the English text.
  struct Row {
    const char* key;
    bool englishOnly;
    const char* en;
    const char* hi;
    const char* te;
  };
  static std::span<const Row> rows();

#include "app/core/strings/app_strings_getters.inc"

  // Texts with values, in the current language.
  static QString subtitleWithTag(const QString& subtitle, const QString& tag);
#include "app/core/strings/app_strings_builders.inc"

  // Texts with values that are English in every language.
#include "app/core/strings/app_strings_english_builders.inc"

 private:
  static QString pick(const Row& row);
};

}  // namespace velmora
