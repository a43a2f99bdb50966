#include "app/main.h"
#include "app/firebase_options.h"
#include "platform/config/app_config.h"
#include "platform/method_channel.h"
#include "shell/app_identity.h"
#include "shell/font_notes.h"
#include "shell/main_window.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace {

// Qt Quick packs small pictures into one texture atlas, sized from the window: 2048 × 1024 for a
// window 1280 wide, 8 MB made whole with the first icon (system memory with a software renderer
// or an integrated GPU). The app's icons and thumbnails fill a small part of it; 1024 × 1024 holds
// them, and larger pictures take textures of their own as before. A value in the environment wins.
void sizeTextureAtlas() {
  for (const char* name : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"}) {
    if (!qEnvironmentVariableIsSet(name)) qputenv(name, "1024");
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  velmora::shell::quietFontScriptNotes();
  sizeTextureAtlas();
  // What web views need before the application object exists, without starting the web engine:
  // it loads with the first web view (a legal page, the checkout), not with every start.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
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
