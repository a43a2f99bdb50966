#include "app/app_modules.h"

#include "app/features/auth/auth_module.h"
#include "app/features/bookmarks/bookmarks_module.h"
#include "app/features/boot/boot_module.h"
#include "app/features/cart/cart_module.h"
#include "app/features/flashcards/flashcards_module.h"
#include "app/features/for_you/for_you_module.h"
#include "app/features/home/home_module.h"
#include "app/features/legal/legal_module.h"
#include "app/features/mindmap/mindmap_module.h"
#include "app/features/notes/notes_module.h"
#include "app/features/notifications/notifications_module.h"
#include "app/features/onboarding/onboarding_module.h"
#include "app/features/packages/packages_module.h"
#include "app/features/payment/payment_module.h"
#include "app/features/profile/profile_module.h"
#include "app/features/relax/relax_module.h"
#include "app/features/resources/resources_module.h"
#include "app/features/search/search_module.h"
#include "app/features/subject/subject_module.h"
#include "app/features/support/support_module.h"
#include "app/features/video/video_module.h"

namespace velmora {

AppModules appModules() {
  static const AppModule modules[] = {
      authModule(),       bootModule(),          bookmarksModule(),  subjectModule(), resourcesModule(),
      searchModule(),     cartModule(),          packagesModule(),   paymentModule(), homeModule(),
      forYouModule(),     notificationsModule(), onboardingModule(), legalModule(),   mindmapModule(),
      flashcardsModule(), relaxModule(),         notesModule(),      profileModule(), videoModule(),
      supportModule(),
  };
  return modules;
}

}  // namespace velmora
