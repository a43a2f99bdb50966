#include "app/core/network/api_client.h"

#include "app/core/error/exceptions.h"
#include "app/core/network/api_exception.h"
#include "app/core/utils/detached.h"
#include "app/core/utils/json_parse.h"
#include "app/core/utils/json_read.h"
#include "app/core/utils/json_write.h"
#include "platform/config/app_config.h"
#include "platform/platform_services.h"
#include "platform/services/device_info.h"
#include "platform/services/package_info.h"
#include "platform/services/preferences.h"

#include <QCoro/QCoroNetworkReply>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace velmora {

namespace {

struct DeleteLater {
  void operator()(QObject* o) const { o->deleteLater(); }
};

// Errors Qt reports when the exchange itself broke, as opposed to an answer with an error status.
// A refused resend (see `OneSendBody`) is one of them.
bool isTransportError(QNetworkReply::NetworkError e) {
  const int code = int(e);
  return (code > 0 && code < 200) || e == QNetworkReply::ProtocolUnknownError || e == QNetworkReply::ProtocolFailure ||
         e == QNetworkReply::ContentReSendError;
}

// The body of a request that changes state on the server. When the connection drops after the
// request went out and before an answer came (a reset, a kept-alive connection the server had just
// closed), Qt's HTTP/1 transport sends the request again on its own: an order or a payment would
// be made twice. It can resend only by rewinding the body, so this body does not rewind, and the
// call fails (ContentReSendError) instead of going out a second time.
class OneSendBody : public QIODevice {
 public:
  explicit OneSendBody(QByteArray bytes) : bytes_(std::move(bytes)) { open(QIODevice::ReadOnly); }

  bool isSequential() const override { return false; }
  qint64 size() const override { return bytes_.size(); }
  bool reset() override { return false; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    const qint64 n = std::min(maxSize, bytes_.size() - pos());
    if (n <= 0) return n == 0 ? 0 : -1;
    std::memcpy(data, bytes_.constData() + pos(), static_cast<size_t>(n));
    return n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QByteArray bytes_;
};

bool changesState(const QByteArray& verb) { return verb != "GET" && verb != "HEAD" && verb != "OPTIONS"; }

QByteArray encodeQuery(const Query& query) {
  QByteArray out;
  for (const auto& [key, value] : query) {
    if (!out.isEmpty()) out += '&';
    out += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
  }
  return out;
}

bool sameOrigin(const QUrl& a, const QUrl& b) {
  return a.scheme() == b.scheme() && a.host() == b.host() && a.port() == b.port();
}

// Empty gives JSON null; malformed UTF-8 or JSON fails with a `FormatException`.
Json decode(const QByteArray& body) {
  if (body.isEmpty()) return nullptr;
  return json::parse(body);
}

}  // namespace

ApiClient::Options ApiClient::optionsFor(const platform::AppConfig& config,
                                         const platform::PlatformServices& services) {
  return Options{
      .baseUrl = config.apiOrigin,
      .preferences = services.get<platform::Preferences>(),
      .deviceInfo = services.get<platform::DeviceInfo>(),
      .packageInfo = services.get<platform::PackageInfo>(),
      .maxBodyBytes = config.apiMaxBodyBytes,
  };
}

ApiClient::ApiClient(Options options)
    : baseUrl_(std::move(options.baseUrl)),
      origin_(baseUrl_),
      tokenProvider_(std::move(options.tokenProvider)),
      deviceId_(std::move(options.deviceId)),
      context_(options.packageInfo, options.deviceInfo),
      network_(options.network),
      headerTimeout_(options.headerTimeout),
      bodyIdleTimeout_(options.bodyIdleTimeout),
      session_(std::move(options.session)),
      maxBodyBytes_(options.maxBodyBytes > 0 ? options.maxBodyBytes : kDefaultMaxBodyBytes),
      onDeviceMismatch_(std::move(options.onDeviceMismatch)) {
  while (baseUrl_.endsWith(QLatin1Char('/'))) baseUrl_.chop(1);
  if (!deviceId_) {
    ownDeviceId_ = std::make_unique<DeviceId>(options.preferences);
    deviceId_ = [ids = ownDeviceId_.get()] { return ids->get(); };
  }
  if (!network_) {
    ownNetwork_ = std::make_unique<QNetworkAccessManager>();
    network_ = ownNetwork_.get();
  }
}

ApiClient::~ApiClient() = default;

QCoro::Task<Json> ApiClient::request(QString method, QString path, RequestOptions options) {
  // A path that does not start with "/" could move the request to another host (the token with it).
  if (!path.startsWith(QLatin1Char('/'))) throw std::invalid_argument("API paths start with \"/\"");

  QUrl url(baseUrl_ + path);
  if (options.query) {
    const QByteArray query = encodeQuery(*options.query);
    url.setQuery(query.isEmpty() ? QString() : QString::fromLatin1(query), QUrl::StrictMode);
  }
  if (!url.isValid() || !sameOrigin(url, origin_)) throw std::invalid_argument("API path leaves the API origin");

  // Before the token is asked for: a request that takes a token of the session is of that session.
  const quint64 session = session_ ? session_() : 0;
  QNetworkRequest req(url);
  req.setRawHeader("content-type", options.bytes ? options.contentType.toUtf8() : QByteArray("application/json"));
  req.setRawHeader("accept", "application/json");
  if (options.auth && tokenProvider_) {
    const std::optional<QString> token = co_await tokenProvider_();
    if (token) req.setRawHeader("authorization", "Bearer " + token->toUtf8());
  }
  for (const auto& [name, value] : co_await context_.headers()) req.setRawHeader(name, value);
  if (options.device) req.setRawHeader("x-device-id", (co_await deviceId_()).toUtf8());
  const QByteArray verb = method.toLatin1();
  // Redirects stay on the API origin, so the token never follows one elsewhere. A request that
  // changes state follows none: following one sends it a second time.
  req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, changesState(verb)
                                                                 ? QNetworkRequest::ManualRedirectPolicy
                                                                 : QNetworkRequest::SameOriginRedirectPolicy);

  QByteArray payload;
  if (options.bytes)
    payload = *options.bytes;
  else if (options.body)
    payload = json::write(*options.body);

  QNetworkReply* sent = nullptr;
  OneSendBody* once = nullptr;
  if (changesState(verb)) {
    once = new OneSendBody(payload);
    req.setHeader(QNetworkRequest::ContentLengthHeader, payload.size());
    sent = network_->sendCustomRequest(req, verb, once);
    once->setParent(sent);
  } else if (payload.isEmpty() && verb == "GET") {
    sent = network_->get(req);
  } else {
    sent = network_->sendCustomRequest(req, verb, payload);
  }
  std::unique_ptr<QNetworkReply, DeleteLater> reply(sent);

  // Two limits, both the same failure: the status line and headers must come within
  // `headerTimeout_`, and then the body may not stall for `bodyIdleTimeout_`; a slow but moving
  // body is waited for.
  bool timedOut = false;
  auto expire = [&timedOut, r = reply.get()] {
    timedOut = true;
    r->abort();
  };
  QTimer headerLimit;
  headerLimit.setSingleShot(true);
  QObject::connect(&headerLimit, &QTimer::timeout, reply.get(), expire);
  QTimer bodyLimit;
  bodyLimit.setSingleShot(true);
  bodyLimit.setInterval(bodyIdleTimeout_);
  QObject::connect(&bodyLimit, &QTimer::timeout, reply.get(), expire);
  QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &headerLimit,
                   [&headerLimit, &bodyLimit, r = reply.get()] {
                     if (!r->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) return;
                     headerLimit.stop();
                     bodyLimit.start();
                   });
  QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &bodyLimit, [&bodyLimit] {
    if (bodyLimit.isActive()) bodyLimit.start();
  });
  // The body is read whole and decoded on this thread: one past the cap is not read further,
  // whether its length was announced or not.
  bool tooLarge = false;
  auto refuseIfTooLarge = [&tooLarge, cap = maxBodyBytes_, r = reply.get()] {
    if (tooLarge) return;
    bool announced = false;
    const qint64 length = r->header(QNetworkRequest::ContentLengthHeader).toLongLong(&announced);
    if ((announced && length > cap) || r->bytesAvailable() > cap) {
      tooLarge = true;
      // Not from inside the reply's own signal: an error answer is still reporting its error there.
      QMetaObject::invokeMethod(r, &QNetworkReply::abort, Qt::QueuedConnection);
    }
  };
  QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, reply.get(), refuseIfTooLarge);
  QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), refuseIfTooLarge);
  headerLimit.start(headerTimeout_);
  co_await reply.get();
  headerLimit.stop();
  bodyLimit.stop();

  const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (timedOut || tooLarge || !statusAttr.isValid()) throw ApiException::network();
  const int status = statusAttr.toInt();
  // A redirect not followed is no answer to the call (Qt may report it as a refused resend).
  if (status >= 300 && status < 400)
    throw ApiException(status, QStringLiteral("error"), QString::fromUtf16(ApiException::genericMessage));
  if (isTransportError(reply->error())) throw ApiException::network();

  Json decoded = decode(reply->readAll());
  if (status < 400) co_return decoded;

  const Json* error = nullptr;
  if (decoded.is_object()) {
    const auto it = decoded.find("error");
    if (it != decoded.end()) error = &*it;
  }
  if (error && error->is_object()) {
    const auto code = error->find("code");
    if (code != error->end() && *code == "device_mismatch" && onDeviceMismatch_)
      detached([hook = onDeviceMismatch_, session] { return hook(session); });
    throw ApiException(status, json::asText(*error, "code"), json::asText(*error, "message"));
  }
  throw ApiException(status, QStringLiteral("error"), QString::fromUtf16(ApiException::genericMessage));
}

QCoro::Task<Json> ApiClient::get(QString path, GetOptions options) {
  return request(QStringLiteral("GET"), std::move(path),
                 RequestOptions{.query = std::move(options.query), .auth = options.auth, .device = options.device});
}

QCoro::Task<Json> ApiClient::post(QString path, PostOptions options) {
  return request(QStringLiteral("POST"), std::move(path),
                 RequestOptions{.body = std::move(options.body), .device = options.device});
}

QCoro::Task<Json> ApiClient::put(QString path, Json body) {
  return request(QStringLiteral("PUT"), std::move(path), RequestOptions{.body = std::move(body)});
}

QCoro::Task<Json> ApiClient::del(QString path) { return request(QStringLiteral("DELETE"), std::move(path)); }

QCoro::Task<Json> ApiClient::postBytes(QString path, QByteArray bytes, QString contentType) {
  return request(QStringLiteral("POST"), std::move(path),
                 RequestOptions{.bytes = std::move(bytes), .contentType = std::move(contentType)});
}

}  // namespace velmora
