#include "app/app_modules.h"

#include "app/features/auth/auth_module.h"
#include "app/features/boot/boot_module.h"
#include "app/features/bookmarks/bookmarks_module.h"
#include "app/features/flashcards/flashcards_module.h"
#include "app/features/legal/legal_module.h"
#include "app/features/mindmap/mindmap_module.h"
#include "app/features/onboarding/onboarding_module.h"
#include "app/features/search/search_module.h"
#include "app/features/subject/subject_module.h"

namespace velmora {

AppModules appModules() {
  static const AppModule modules[] = {
      authModule(),
      bootModule(),
      bookmarksModule(),
      subjectModule(),
      searchModule(),
      onboardingModule(),
      legalModule(),
      mindmapModule(),
      flashcardsModule(),
  };
  return modules;
}

}  // namespace velmora
