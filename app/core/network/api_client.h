#pragma once

#include "app/core/network/device_context.h"
#include "app/core/network/device_id.h"
#include "app/core/utils/json.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QNetworkAccessManager;

namespace velmora::platform {
struct AppConfig;
class DeviceInfo;
class PackageInfo;
class PlatformServices;
class Preferences;
}  // namespace velmora::platform

namespace velmora {

// Query pairs, sent in this order.
using Query = QList<std::pair<QString, QString>>;

// Everything `ApiClient::request` can be told besides the method and the path.
struct RequestOptions {
  // Replaces any query written into the path.
  std::optional<Query> query;
  // Sent as JSON.
  std::optional<Json> body;
  // Sent unchanged with `contentType`.
  std::optional<QByteArray> bytes;
  QString contentType;
  // Send the identity token.
  bool auth = true;
  // Send `x-device-id`.
  bool device = true;
};

struct GetOptions {
  std::optional<Query> query;
  bool auth = true;
  bool device = true;
};

struct PostOptions {
  std::optional<Json> body;
  bool device = true;
};

// The one way to the backend: JSON over HTTPS to the API origin, with the identity token and the
// device headers, at most 30 s of waiting for an answer and at most 30 s without a byte of its
// body, a body of at most `Options::maxBodyBytes`, and every failure turned into an
// `ApiException`. Answers decode to any JSON value; an empty body gives JSON null. A request that
// changes state on the server (anything but GET) is sent at most once per call.
class ApiClient {
 public:
  // The current ID token, or nothing when nobody is signed in.
  using TokenProvider = std::function<QCoro::Task<std::optional<QString>>()>;
  using DeviceIdProvider = std::function<QCoro::Task<QString>()>;

  static constexpr qint64 kDefaultMaxBodyBytes = qint64{32} * 1024 * 1024;

  struct Options {
    // The API origin, without a trailing slash.
    QString baseUrl;
    TokenProvider tokenProvider;
    platform::Preferences* preferences = nullptr;
    platform::DeviceInfo* deviceInfo = nullptr;
    platform::PackageInfo* packageInfo = nullptr;
    // Not owned; when null the client makes its own.
    QNetworkAccessManager* network = nullptr;
    // Default: a `DeviceId` over `preferences`.
    DeviceIdProvider deviceId;
    // How long to wait for the status line and headers.
    std::chrono::milliseconds headerTimeout{30000};
    // How long the body may go without a byte once the headers are in.
    std::chrono::milliseconds bodyIdleTimeout{30000};
    // The most an answer's body may hold, in bytes; reading stops past it and the call fails as
    // a network failure. Real answers are far smaller; 0 or less gives the default.
    qint64 maxBodyBytes = kDefaultMaxBodyBytes;
    // The session a request is sent in, read before anything else of the request; handed back
    // with the answer to `onDeviceMismatch`, so that an answer of a session that has ended since
    // is known as such.
    std::function<quint64()> session;
    // Called, without waiting, by every answer whose error code is "device_mismatch", with the
    // session its request was sent in.
    std::function<QCoro::Task<void>(quint64 session)> onDeviceMismatch;
  };

  // What the running app hands the client: the configured API origin and the registered platform
  // services. The token provider is left for the identity layer to fill in.
  static Options optionsFor(const platform::AppConfig& config, const platform::PlatformServices& services);

  explicit ApiClient(Options options);
  ~ApiClient();
  ApiClient(const ApiClient&) = delete;
  ApiClient& operator=(const ApiClient&) = delete;

  // `method` in capitals; `path` starts with "/" and is appended to the API origin.
  QCoro::Task<Json> request(QString method, QString path, RequestOptions options = {});

  QCoro::Task<Json> get(QString path, GetOptions options = {});
  // Always with the identity token.
  QCoro::Task<Json> post(QString path, PostOptions options = {});
  QCoro::Task<Json> put(QString path, Json body);
  QCoro::Task<Json> del(QString path);
  QCoro::Task<Json> postBytes(QString path, QByteArray bytes, QString contentType);

  const QString& baseUrl() const { return baseUrl_; }

 private:
  QString baseUrl_;
  QUrl origin_;
  TokenProvider tokenProvider_;
  std::unique_ptr<DeviceId> ownDeviceId_;
  DeviceIdProvider deviceId_;
  DeviceContext context_;
  std::unique_ptr<QNetworkAccessManager> ownNetwork_;
  QNetworkAccessManager* network_;
  std::chrono::milliseconds headerTimeout_;
  std::chrono::milliseconds bodyIdleTimeout_;
  std::function<quint64()> session_;
  qint64 maxBodyBytes_;
  std::function<QCoro::Task<void>(quint64)> onDeviceMismatch_;
};

}  // namespace velmora
