/*
 * Wires the support feature into the app: one function fills the service locator, the other adds
 * two routes, and supportModule() hands both over as a descriptor. The registered lambdas resolve
 * their dependencies when they run, from data source to repository to use cases to cubits. Both
 * routes end in buildChatPage(), which the inbox calls for an embedded chat and the payment route
 * for a chat of its own.
 */
#include "app/features/support/support_module.h"

#include "app/core/di/app_context.h"
#include "app/core/media/image_uploader.h"
#include "app/core/network/api_client.h"
#include "app/core/router/app_router.h"
#include "app/core/router/screen_url.h"
#include "app/core/view_state/view_cache.h"
#include "app/features/support/data/remote_support_data_source.h"
#include "app/features/support/data/support_repository_impl.h"
#include "app/features/support/presentation/chat_page.h"
#include "app/features/support/presentation/support_page.h"
#include "platform/config/app_config.h"

namespace velmora {

namespace {

void registerServices(AppContext& app) {
  ServiceLocator& sl = app.sl;
  // The lambda keeps a reference to the locator, so the locator must outlive its registrations.
  sl.registerLazySingleton<SupportDataSource>(
      [&sl] { return std::make_shared<RemoteSupportDataSource>(sl.get<ApiClient>()); });
  sl.registerLazySingleton<SupportRepository>(
      [&sl] { return std::make_shared<SupportRepositoryImpl>(sl.get<SupportDataSource>()); });
  registerUseCase<GetThreads, SupportRepository>(sl);
  registerUseCase<GetChat, SupportRepository>(sl);
  registerUseCase<SendMessage, SupportRepository>(sl);
  sl.registerFactory<SupportCubit>(
      [&app] { return std::make_shared<SupportCubit>(app.sl.get<GetThreads>(), app.cache()); });
  // Each run of this lambda builds a new ChatCubit, so chats made one after another need not share
  // state.
  sl.registerFactory<ChatCubit>(
      [&sl] { return std::make_shared<ChatCubit>(sl.get<GetChat>(), sl.get<SendMessage>()); });
}

// The picture picking and upload are the profile module's registrations.
ChatPage* buildChatPage(AppContext& app, const QString& threadId, bool embedded) {
  ChatPage::Deps deps;
  deps.cubit = app.sl.get<ChatCubit>();
  deps.uploader = app.sl.get<ImageUploader>();
  deps.cameraOffered = app.sl.get<PicturePicker>()->hasCamera();
  // PickedPictures is optional: without a registration deps.picked keeps its initial value and the
  // chat is still built.
  if (app.sl.isRegistered<PickedPictures>()) deps.picked = app.sl.get<PickedPictures>();
  return new ChatPage(app.pages(), std::move(deps), threadId, embedded);
}

void addRoutes(AppContext& app) {
  AppRouter& router = app.router();
  // The page gets a builder instead of a chat, so a thread's chat is made only once it is
  // selected; app is held by reference and must outlive the route.
  router.setPage(QStringLiteral("/support"), qmlScreen("Velmora.Support", "SupportScreen"), [&app](const RouteMatch&) {
    return new SupportPage(app.pages(), app.sl.get<SupportCubit>(),
                           [&app](const QString& id) { return buildChatPage(app, id, true); });
  });
  // Help with a payment pushes this route without a thread: that opens the payments thread.
  router.setPage(QStringLiteral("/support/payment-chat"), qmlScreen("Velmora.Support", "ChatScreen"),
                 [&app](const RouteMatch& m) {
                   // An extra that is missing or null falls back to "payments"; a real value is
                   // turned into text and used as the thread id.
                   const QString threadId =
                       m.extra.isValid() && !m.extra.isNull() ? m.extra.toString() : QStringLiteral("payments");
                   return buildChatPage(app, threadId, false);
                 });
}

}  // namespace

AppModule supportModule() { return {"support", registerServices, addRoutes}; }

}  // namespace velmora
