#include "app/app_context.h"

#include "app/core/router/app_router.h"
#include "app/core/security/session_guard.h"
#include "app/core/widgets/snack_bar_host.h"

#include <QJSEngine>
#include <QQmlEngine>

namespace velmora {

namespace {
SnackBarHost* sharedMessenger() {
  static auto* host = new SnackBarHost;
  return host;
}
}  // namespace

AppContext::AppContext(QObject* parent) : QObject(parent) {}

AppContext* AppContext::create(QQmlEngine* engine, QJSEngine*) {
  auto* context = new AppContext(engine);
  QJSEngine::setObjectOwnership(&appRouter(), QJSEngine::CppOwnership);
  QJSEngine::setObjectOwnership(sharedMessenger(), QJSEngine::CppOwnership);
  QJSEngine::setObjectOwnership(&ModalSheetHost::shared(), QJSEngine::CppOwnership);
  // The guard shows its message only while a view hosts the snack bars.
  SessionGuard::messenger() = sharedMessenger();
  return context;
}

AppRouter* AppContext::router() const { return &appRouter(); }

SnackBarHost* AppContext::messenger() const { return sharedMessenger(); }

ModalSheetHost* AppContext::sheets() const { return &ModalSheetHost::shared(); }

}  // namespace velmora
