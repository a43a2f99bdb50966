#include "app/features/profile/profile_module.h"

#include "app/core/di/app_context.h"
#include "app/core/media/desktop_picture_picker.h"
#include "app/core/media/image_uploader.h"
#include "app/core/media/picture_file_dialog.h"
#include "app/core/network/api_client.h"
#include "app/core/router/app_router.h"
#include "app/core/router/screen_url.h"
#include "app/core/view_state/view_cache.h"
#include "app/features/auth/domain/auth_use_cases.h"
#include "app/features/profile/data/platform_account_session.h"
#include "app/features/profile/data/profile_repository_impl.h"
#include "app/features/profile/data/remote_profile_data_source.h"
#include "app/features/profile/presentation/edit_details_page.h"
#include "app/features/profile/presentation/mudra_history_page.h"
#include "app/features/profile/presentation/my_data_page.h"
#include "app/features/profile/presentation/payment_details_page.h"
#include "app/features/profile/presentation/payment_format.h"
#include "app/features/profile/presentation/payment_history_page.h"
#include "app/features/profile/presentation/profile_page.h"
#include "app/features/profile/presentation/set_password_page.h"
#include "app/features/profile/presentation/settings_pages.h"
#include "platform/config/app_config.h"
#include "platform/services/google_sign_in.h"
#include "platform/services/identity_service.h"
#include "platform/services/package_info.h"
#include "platform/services/preferences.h"
#include "platform/services/share_service.h"

namespace velmora {

namespace {

void registerPictures(AppContext& app) {
  ServiceLocator& sl = app.sl;
  if (sl.isRegistered<ImageUploader>()) return;
  sl.registerLazySingleton<PickedPictures>([] { return std::make_shared<PickedPictures>(); });
  sl.registerLazySingleton<PicturePicker>(
      [] { return std::make_shared<DesktopPicturePicker>(FileChooser(), FileChooser(&pictureFileDialog)); });
  sl.registerLazySingleton<ImageUploader>([&sl] {
    return std::make_shared<RemoteImageUploader>(sl.get<ApiClient>(), sl.get<PicturePicker>(),
                                                 sl.get<PickedPictures>());
  });
}

void registerServices(AppContext& app) {
  ServiceLocator& sl = app.sl;
  sl.registerLazySingleton<AccountSession>([&app] {
    return std::make_shared<PlatformAccountSession>(app.service<platform::GoogleSignIn>(),
                                                    app.service<platform::IdentityService>());
  });
  sl.registerLazySingleton<ProfileDataSource>(
      [&sl] { return std::make_shared<RemoteProfileDataSource>(sl.get<ApiClient>(), sl.get<AccountSession>()); });
  sl.registerLazySingleton<ProfileRepository>(
      [&sl] { return std::make_shared<ProfileRepositoryImpl>(sl.get<ProfileDataSource>()); });
  registerUseCase<GetProfile, ProfileRepository>(sl);
  registerUseCase<UpdateProfile, ProfileRepository>(sl);
  registerUseCase<CheckUsername, ProfileRepository>(sl);
  registerUseCase<GetNotificationSettings, ProfileRepository>(sl);
  registerUseCase<SaveNotificationSettings, ProfileRepository>(sl);
  registerUseCase<GetMyData, ProfileRepository>(sl);
  registerUseCase<GetMudraHistory, ProfileRepository>(sl);
  registerUseCase<DeleteMyData, ProfileRepository>(sl);
  registerUseCase<DeleteAccount, ProfileRepository>(sl);
  registerUseCase<SignOut, ProfileRepository>(sl);

  sl.registerFactory<ProfileCubit>([&app] {
    return std::make_shared<ProfileCubit>(app.sl.get<GetProfile>(), app.sl.get<SignOut>(),
                                          [&app] { app.cache().clear(); });
  });
  // Every text follows `AppStrings` through its bindings, so a language switch needs no rebuild.
  sl.registerFactory<LanguageCubit>([&app] {
    return std::make_shared<LanguageCubit>(LanguageStore(app.service<platform::Preferences>()),
                                           std::function<void()>());
  });
  sl.registerFactory<NotificationSettingsCubit>([&sl] {
    return std::make_shared<NotificationSettingsCubit>(sl.get<GetNotificationSettings>(),
                                                       sl.get<SaveNotificationSettings>());
  });
  sl.registerFactory<EditDetailsCubit>([&sl] {
    return std::make_shared<EditDetailsCubit>(sl.get<GetProfile>(), sl.get<UpdateProfile>(), sl.get<CheckUsername>(),
                                              Clock::system());
  });
  sl.registerFactory<MyDataCubit>([&app] {
    return std::make_shared<MyDataCubit>(app.sl.get<GetMyData>(), app.sl.get<DeleteMyData>(),
                                         app.sl.get<DeleteAccount>(), [&app] { app.cache().clear(); });
  });
  registerPictures(app);
}

ProfilePage* buildProfilePage(AppContext& app) {
  ProfilePage::Deps deps;
  deps.cubit = app.sl.get<ProfileCubit>();
  deps.paymentHistory = app.sl.get<GetPaymentHistory>();
  deps.uploader = app.sl.get<ImageUploader>();
  deps.cameraOffered = app.sl.get<PicturePicker>()->hasCamera();
  if (auto* package = app.service<platform::PackageInfo>())
    deps.versionInfo = [package] { return std::pair{package->version(), package->buildNumber()}; };
  if (auto* share = app.service<platform::ShareService>())
    deps.share = [share](const QString& text, const QString& subject) { share->share(text, subject); };
  deps.websiteOrigin = app.config().websiteOrigin;
  deps.picked = app.sl.get<PickedPictures>();
  return new ProfilePage(app.pages(), std::move(deps));
}

void addRoutes(AppContext& app) {
  AppRouter& router = app.router();
  router.setPage(QStringLiteral("/profile"), qmlScreen("Velmora.Profile", "ProfileScreen"),
                 [&app](const RouteMatch&) { return buildProfilePage(app); });
  router.setPage(
      QStringLiteral("/profile/payment-history"), qmlScreen("Velmora.Profile", "PaymentHistoryScreen"),
      [&app](const RouteMatch&) { return new PaymentHistoryPage(app.pages(), app.sl.get<PaymentHistoryCubit>()); });
  router.setPage(QStringLiteral("/profile/payment-history/details"),
                 qmlScreen("Velmora.Profile", "PaymentDetailsScreen"), [&app](const RouteMatch& m) {
                   std::optional<PaymentRecord> record;
                   if (m.extra.canConvert<PaymentRecord>()) record = m.extra.value<PaymentRecord>();
                   return new PaymentDetailsPage(app.pages(), std::move(record));
                 });
  router.setPage(QStringLiteral("/profile/language"), qmlScreen("Velmora.Profile", "LanguageScreen"),
                 [&app](const RouteMatch&) { return new LanguagePage(app.pages(), app.sl.get<LanguageCubit>()); });
  router.setPage(QStringLiteral("/profile/notification-settings"),
                 qmlScreen("Velmora.Profile", "NotificationSettingsScreen"), [&app](const RouteMatch&) {
                   return new NotificationSettingsPage(app.pages(), app.sl.get<NotificationSettingsCubit>());
                 });
  router.setPage(
      QStringLiteral("/profile/edit"), qmlScreen("Velmora.Profile", "EditDetailsScreen"),
      [&app](const RouteMatch&) { return new EditDetailsPage(app.pages(), app.sl.get<EditDetailsCubit>()); });
  router.setPage(
      QStringLiteral("/profile/mudras"), qmlScreen("Velmora.Profile", "MudraHistoryScreen"), [&app](const RouteMatch&) {
        return new MudraHistoryPage(app.pages(), [&app] { return app.sl.get<GetMudraHistory>()->call(NoParams{}); });
      });
  router.setPage(QStringLiteral("/profile/my-data"), qmlScreen("Velmora.Profile", "MyDataScreen"),
                 [&app](const RouteMatch&) { return new MyDataPage(app.pages(), app.sl.get<MyDataCubit>()); });
  router.setPage(QStringLiteral("/profile/password"), qmlScreen("Velmora.Profile", "SetPasswordScreen"),
                 [&app](const RouteMatch&) {
                   SetPasswordPage::Deps deps;
                   deps.setPassword = [&app](QString password) {
                     return app.sl.get<SetPassword>()->call(std::move(password));
                   };
                   deps.canPop = [&app] { return app.router().canPop(); };
                   return new SetPasswordPage(app.pages(), std::move(deps));
                 });
}

}  // namespace

AppModule profileModule() { return {"profile", registerServices, addRoutes}; }

}  // namespace velmora
