/*
 * Turns each account operation into a REST call and parses the JSON answer into a domain type;
 * what the client or a parser throws goes on to the caller. Each method copies the shared pointers
 * it needs into locals before it first suspends, so those objects outlive the wait even if this
 * source is released meanwhile. Deleting the account runs in a fixed order: the server first, then
 * the identity user, then `signOut`, which does not use the REST client.
 */
#include "app/features/profile/data/remote_profile_data_source.h"

#include "app/core/error/exceptions.h"
#include "app/core/network/api_client.h"
#include "app/core/security/session_guard.h"
#include "app/features/profile/data/profile_json.h"

#include <exception>

namespace velmora {

QCoro::Task<StudentProfile> RemoteProfileDataSource::getProfile() {
  const auto api = api_;
  auto request = api->get(QStringLiteral("/me"));
  const Json answer = co_await std::move(request);
  co_return studentProfileFromJson(answer);
}

QCoro::Task<StudentProfile> RemoteProfileDataSource::updateProfile(ProfileChange change) {
  const auto api = api_;
  RequestOptions options;
  options.body = profileChangeBody(change);
  auto request = api->request(QStringLiteral("PATCH"), QStringLiteral("/me"), std::move(options));
  // The answer to the PATCH is a whole profile, parsed just as in `getProfile`, so the caller
  // needs no second fetch.
  const Json answer = co_await std::move(request);
  co_return studentProfileFromJson(answer);
}

QCoro::Task<UsernameCheck> RemoteProfileDataSource::checkUsername(QString username) {
  const auto api = api_;
  GetOptions options;
  options.query = Query{{QStringLiteral("name"), username}};
  auto request = api->get(QStringLiteral("/me/username-available"), std::move(options));
  const Json answer = co_await std::move(request);
  co_return usernameCheckFromJson(answer);
}

QCoro::Task<QList<NotificationSetting>> RemoteProfileDataSource::getNotificationSettings() {
  const auto api = api_;
  auto request = api->get(QStringLiteral("/me/notification-settings"));
  const Json answer = co_await std::move(request);
  co_return notificationSettingsFromJson(answer);
}

QCoro::Task<QList<NotificationSetting>> RemoteProfileDataSource::saveNotificationSettings(SettingChanges changes) {
  const auto api = api_;
  auto request = api->put(QStringLiteral("/me/notification-settings"), settingChangesBody(changes));
  const Json answer = co_await std::move(request);
  co_return notificationSettingsFromJson(answer);
}

QCoro::Task<MyData> RemoteProfileDataSource::getMyData() {
  const auto api = api_;
  auto request = api->get(QStringLiteral("/me/data"));
  const Json answer = co_await std::move(request);
  co_return myDataFromJson(answer);
}

QCoro::Task<bool> RemoteProfileDataSource::deleteData(QStringList categoryIds) {
  const auto api = api_;
  RequestOptions options;
  options.body = deleteDataBody(categoryIds);
  auto request = api->request(QStringLiteral("DELETE"), QStringLiteral("/me/data"), std::move(options));
  // The answer itself is dropped: a failure arrives as an exception, so merely getting past this
  // line is what `true` stands for.
  co_await std::move(request);
  co_return true;
}

QCoro::Task<AccountDeletion> RemoteProfileDataSource::deleteAccount() {
  const auto api = api_;
  const auto session = session_;
  RequestOptions options;
  options.body = deleteAccountBody();
  auto request = api->request(QStringLiteral("DELETE"), QStringLiteral("/me"), std::move(options));
  // Awaited outside any try block: if this throws, the method ends before the session is touched,
  // and a refused deletion leaves the student signed in.
  co_await std::move(request);
  // The account is gone on the server; the identity user may already be gone too.
  try {
    auto step = session->deleteCurrentUser();
    co_await std::move(step);
  } catch (...) {
  }
  AccountDeletion deletion;
  try {
    // A throw from here becomes text in the result. Letting it out would make a finished deletion
    // look like a failed one.
    auto signingOut = signOut();
    co_await std::move(signingOut);
  } catch (...) {
    deletion.signOutFailure = textOfThrown(std::current_exception());
  }
  co_return deletion;
}

QCoro::Task<QList<MudraEntry>> RemoteProfileDataSource::getMudraHistory() {
  const auto api = api_;
  auto request = api->get(QStringLiteral("/me/mudra-history"));
  const Json answer = co_await std::move(request);
  co_return mudraHistoryFromJson(answer);
}

QCoro::Task<bool> RemoteProfileDataSource::signOut() {
  const auto session = session_;
  try {
    auto step = session->googleSignOut();
    co_await std::move(step);
  } catch (...) {
  }
  auto clearCredentials = clearDesktopGoogleCredentials();
  co_await std::move(clearCredentials);
  // Stays null when the identity sign-out succeeds, and the method then returns true.
  std::exception_ptr failure;
  try {
    auto step = session->identitySignOut();
    co_await std::move(step);
  } catch (...) {
    failure = std::current_exception();
  }
  // The same exception goes on to the caller: `deleteAccount` turns it into `signOutFailure`,
  // while a plain sign-out fails with it.
  if (failure) std::rethrow_exception(failure);
  co_return true;
}

}  // namespace velmora
