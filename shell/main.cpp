#include "app/firebase_options.h"
#include "app/main.h"
#include "platform/config/app_config.h"
#include "platform/method_channel.h"
#include "shell/app_identity.h"
#include "shell/main_window.h"

#include <QGuiApplication>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

int main(int argc, char* argv[]) {
  // Web views need this before the application object exists.
  QtWebEngineQuick::initialize();
  QGuiApplication app(argc, argv);
  velmora::shell::applyAppIdentity();
  QGuiApplication::setQuitOnLastWindowClosed(true);

  const velmora::platform::AppConfig config = velmora::platform::AppConfig::load();
  velmora::DefaultFirebaseOptions::configure(config.firebase);

  velmora::shell::MainWindow window;
  window.setUp(config);
  window.show();

  velmora::AppHost host{&window, window.services(), window.updaterChannel()->appEnd(), &config};
  auto started = velmora::main(host);
  Q_UNUSED(started);
  return QGuiApplication::exec();
}
