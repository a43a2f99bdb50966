#include "shell/service_registration.h"

#include "platform/identity/secret_store.h"
#include "platform/platform_services.h"
#include "platform/services/audio_player.h"
#include "platform/services/device_info.h"
#include "platform/services/file_selector.h"
#include "platform/services/firebase_core.h"
#include "platform/services/google_sign_in.h"
#include "platform/services/identity_service.h"
#include "platform/services/link_opener.h"
#include "platform/services/local_notifications.h"
#include "platform/services/messaging_service.h"
#include "platform/services/package_info.h"
#include "platform/services/preferences.h"
#include "platform/services/share_service.h"
#include "platform/services/video_player.h"
#include "platform/services/webview.h"

namespace velmora::shell {

namespace {
template <class T>
void add(platform::PlatformServices& registry, T* service) {
  registry.add(QString::fromLatin1(T::key), service);
}
}  // namespace

void registerPlatformServices(platform::PlatformServices& registry, const platform::AppConfig& config) {
  using namespace velmora::platform;
  auto* identity = new IdentityService(config, KeychainSecretStore::createDefault());
  add(registry, new AudioPlayerService);
  add(registry, new DeviceInfo);
  add(registry, new FileSelector);
  add(registry, identity);
  add(registry, new FirebaseCore(identity));
  add(registry, new MessagingService);
  add(registry, new LocalNotifications);
  add(registry, new GoogleSignIn(config));
  add(registry, new PackageInfo);
  add(registry, new ShareService);
  add(registry, new Preferences);
  add(registry, new LinkOpener);
  add(registry, new VideoPlayerService);
  add(registry, new WebViewService);
}

}  // namespace velmora::shell
