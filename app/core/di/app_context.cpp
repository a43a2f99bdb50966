#include "app/core/di/app_context.h"

#include "app/core/rewards/mudra_reward.h"
#include "app/core/router/app_router.h"
#include "app/core/router/page_context.h"
#include "app/core/security/address_rule.h"
#include "app/core/security/session_guard.h"
#include "app/core/security/sign_in_flag.h"
#include "app/core/update/update_link.h"
#include "app/core/utils/detached.h"
#include "app/core/utils/ready_gate.h"
#include "app/core/view_state/view_cache.h"
#include "app/core/widgets/modal_sheet_host.h"
#include "app/core/widgets/snack_bar_host.h"
#include "platform/config/app_config.h"
#include "platform/platform_services.h"
#include "platform/services/link_opener.h"

#include <QQmlEngine>

namespace velmora {

namespace {

constexpr const char* kEngineProperty = "_velmora_app_context";

// The page context of the running app: the router, the sheet and snack-bar hosts, and the
// platform's link opener.
class AppPageContext final : public PageContext {
 public:
  explicit AppPageContext(const AppContext& app) : app_(app) {}

  void go(const QString& location, const QVariant& extra) override { app_.router().go(location, extra); }
  QCoro::Task<QVariant> push(const QString& location, QVariant extra) override {
    return app_.router().push(location, std::move(extra));
  }
  void open(const QString& location, const QVariant& extra) override { app_.router().pushLocation(location, extra); }
  void pop(const QVariant& result) override { app_.router().pop(result); }
  bool openLink(const QUrl& url) override {
    auto* opener = app_.service<platform::LinkOpener>();
    return opener && opener->open(url);
  }
  QCoro::Task<void> showSheet(SheetRequest sheet, QObject* owner) override {
    return app_.sheets().show(std::move(sheet.content), std::move(sheet.properties),
                              ModalSheetHost::Style{sheet.maxWidth, sheet.topRadius, sheet.scrim}, owner);
  }
  void closeSheet() override { app_.sheets().close(); }
  void showSnackBar(const QString& message) override { app_.messenger().show(message); }

 private:
  const AppContext& app_;
};

}  // namespace

AppContext::AppContext(AppHost host, QObject* parent)
    : QObject(parent),
      host_(host),
      router_(new AppRouter(this)),
      sheets_(new ModalSheetHost(this)),
      messenger_(new SnackBarHost(this)),
      rewards_(new RewardBus(this)),
      // The start-up opens it once the kept session is restored; without platform services there
      // is nothing to restore.
      identityReady_(new ReadyGate(host.services == nullptr, this)),
      pages_(std::make_unique<AppPageContext>(*this)),
      cache_(std::make_unique<ViewCache>()),
      guard_(std::make_unique<SessionGuard>(*pages_)),
      signIn_(std::make_shared<SignInFlag>()),
      updateLink_(std::make_unique<UpdateLink>(config().websiteOrigin)) {
  // Server addresses may use plain http only to loopback and to the configured origins' hosts.
  AddressRule::setCurrent(AddressRule({config().apiOrigin, config().websiteOrigin}));
  // QML reads these objects; they belong to the context, never to a JavaScript wrapper.
  for (QObject* shown : {static_cast<QObject*>(router_), static_cast<QObject*>(sheets_),
                         static_cast<QObject*>(messenger_), static_cast<QObject*>(rewards_)})
    QJSEngine::setObjectOwnership(shown, QJSEngine::CppOwnership);
}

AppContext::~AppContext() {
  // Pages go before the hosts and services they were handed.
  delete router_;
  router_ = nullptr;
}

const platform::AppConfig& AppContext::config() const {
  static const platform::AppConfig defaults = platform::AppConfig::defaults();
  return host_.config ? *host_.config : defaults;
}

QObject* AppContext::findService(const char* key) const {
  return host_.services ? host_.services->find(QString::fromLatin1(key)) : nullptr;
}

void AppContext::attach(QQmlEngine* engine) {
  engine->setProperty(kEngineProperty, QVariant::fromValue(static_cast<QObject*>(this)));
}

AppContext* AppContext::of(const QQmlEngine* engine) {
  return engine ? qobject_cast<AppContext*>(engine->property(kEngineProperty).value<QObject*>()) : nullptr;
}

}  // namespace velmora
