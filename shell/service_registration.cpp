#include "shell/service_registration.h"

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
  Q_UNUSED(config);
  using namespace velmora::platform;
  add(registry, new AudioPlayerService);
  add(registry, new DeviceInfo);
  add(registry, new FileSelector);
  add(registry, new IdentityService);
  add(registry, new FirebaseCore);
  add(registry, new MessagingService);
  add(registry, new LocalNotifications);
  add(registry, new GoogleSignIn);
  add(registry, new PackageInfo);
  add(registry, new ShareService);
  add(registry, new Preferences);
  add(registry, new LinkOpener);
  add(registry, new VideoPlayerService);
  add(registry, new WebViewService);
}

}  // namespace velmora::shell
