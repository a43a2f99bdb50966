#pragma once

#include "app/core/di/app_host.h"
#include "app/core/di/service_locator.h"
#include "app/core/update/release_notes.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QQmlEngine;

namespace velmora::platform {
struct AppConfig;
}

namespace velmora {

class AppRouter;
class ModalSheetHost;
class PageContext;
class ReadyGate;
class RewardBus;
class SessionGuard;
class SignInFlag;
class SnackBarHost;
class UpdateLink;
class ViewCache;

// Joins between features that do not know each other. The cart and the bookmarks set theirs when
// they exist; until then the hooks do only their own part.
struct RegistryHooks {
  // Reloads the shared cart without waiting.
  std::function<void()> reloadCart;
  // Empties the shared bookmarks.
  std::function<void()> resetBookmarks;
};

// Everything one running app shares: the registry, the router, the sheet and snack-bar hosts, the
// view cache, the session guard, the reward bus, the sign-in flag and what the version check
// learnt. The program makes one; a test makes its own, so nothing carries over between tests.
class AppContext : public QObject {
  Q_OBJECT
 public:
  explicit AppContext(AppHost host = {}, QObject* parent = nullptr);
  ~AppContext() override;

  const AppHost& host() const { return host_; }
  // The host's configuration, or the defaults when it has none.
  const platform::AppConfig& config() const;
  // A registered platform service, or null when the host has none.
  template <class T>
  T* service() const {
    return qobject_cast<T*>(findService(T::key));
  }

  // The registry of services, repositories, use cases and page state holders.
  ServiceLocator sl;

  AppRouter& router() const { return *router_; }
  // What pages are handed to move through the app and show sheets, snack bars and links.
  PageContext& pages() const { return *pages_; }
  ModalSheetHost& sheets() const { return *sheets_; }
  SnackBarHost& messenger() const { return *messenger_; }
  ViewCache& cache() const { return *cache_; }
  SessionGuard& guard() const { return *guard_; }
  RewardBus& rewards() const { return *rewards_; }
  const std::shared_ptr<SignInFlag>& signIn() const { return signIn_; }
  // The download page, as the latest version check left it.
  UpdateLink& updateLink() const { return *updateLink_; }
  // The notes of the running release from the latest version check (none when it gave none).
  std::optional<ReleaseNotes>& runningNotes() { return runningNotes_; }
  RegistryHooks& hooks() { return hooks_; }
  // Open once the identity service has restored the session a previous run kept (at start-up,
  // alongside the theme and language); open from the first without platform services.
  ReadyGate& identityReady() const { return *identityReady_; }

  // Makes this the context that QML's `AppContext` singleton shows in `engine`.
  void attach(QQmlEngine* engine);
  // The context attached to `engine`, or null.
  static AppContext* of(const QQmlEngine* engine);

 private:
  QObject* findService(const char* key) const;

  AppHost host_;
  AppRouter* router_;
  ModalSheetHost* sheets_;
  SnackBarHost* messenger_;
  RewardBus* rewards_;
  ReadyGate* identityReady_;
  std::unique_ptr<PageContext> pages_;
  std::unique_ptr<ViewCache> cache_;
  std::unique_ptr<SessionGuard> guard_;
  std::shared_ptr<SignInFlag> signIn_;
  std::unique_ptr<UpdateLink> updateLink_;
  std::optional<ReleaseNotes> runningNotes_;
  RegistryHooks hooks_;
};

}  // namespace velmora
