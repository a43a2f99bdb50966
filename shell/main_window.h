#pragma once

#include <QQuickView>

namespace velmora::platform {
class PlatformServices;
class MethodChannel;
struct AppConfig;
}  // namespace velmora::platform

namespace velmora::shell {

// The program's main window: hosts the app library's views.
class MainWindow : public QQuickView {
  Q_OBJECT
 public:
  static constexpr QSize kContentSize{1280, 800};
  static constexpr QSize kMinimumContentSize{480, 600};

  explicit MainWindow(QWindow* parent = nullptr);

  // The one-time set-up: size and centre the window, register the platform services, open the
  // updater channel and hand it to the updater.
  void setUp(const platform::AppConfig& config);

  platform::PlatformServices* services() const { return services_; }
  platform::MethodChannel* updaterChannel() const { return channel_; }

 private:
  platform::PlatformServices* services_ = nullptr;
  platform::MethodChannel* channel_ = nullptr;
};

}  // namespace velmora::shell
