#include "app/core/settings/app_language.h"

#include "app/core/strings/app_strings.h"

namespace velmora {

const QList<AppLanguage>& AppLanguage::all() {
  static const QList<AppLanguage> languages = {
      {QStringLiteral("en"), AppStrings::english()},
      {QStringLiteral("hi"), QStringLiteral("\u0939\u093F\u0928\u094D\u0926\u0940")},
      {QStringLiteral("te"), QStringLiteral("\u0C24\u0C46\u0C32\u0C41\u0C17\u0C41")},
  };
  return languages;
}

}  // namespace velmora
