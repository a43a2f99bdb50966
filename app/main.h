#pragma once

#include <QCoro/QCoroTask>

class QQuickView;

namespace velmora::platform {
class PlatformServices;
class MethodChannelEnd;
struct AppConfig;
}  // namespace velmora::platform

namespace velmora {

// What the program hands the app library: the window to draw into, the platform services it
// registered, and the library's end of the "velmora/updater" channel.
struct AppHost {
  QQuickView* view = nullptr;
  platform::PlatformServices* services = nullptr;
  platform::MethodChannelEnd* updaterChannel = nullptr;
  const platform::AppConfig* config = nullptr;
};

// The host handed to `main`; valid for the life of the process once `main` has started.
const AppHost& appHost();

// The library's entry: prepares fonts, identity, theme, language and the service registry in
// their fixed order, then shows the root view in the host's window.
QCoro::Task<void> main(AppHost host);

}  // namespace velmora
