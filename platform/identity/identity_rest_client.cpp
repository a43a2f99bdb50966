/*
 * Turns identity operations into HTTP POSTs and their answers into JSON objects or token structs.
 * JSON calls and the form-encoded token refresh both build a URL with the API key in its query and
 * then go through post(), the one place that talks to the network and sorts failures into network
 * and server errors. The key and emulator host are read when a URL is built, so a change to either
 * affects later requests and not one already under way.
 */
#include "platform/identity/identity_rest_client.h"

#include "platform/identity/identity_error.h"
#include "platform/identity/json_text.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

#include <memory>

namespace velmora::platform {

namespace {

constexpr int kTimeoutMs = 30'000;

// Accepts the lifetime as a JSON number or as text, so 3600 and "3600" both give 3600. A missing
// member, another type or text that is not a number gives 0, which callers cannot tell from a real
// zero.
qint64 seconds(const nlohmann::json& object, const char* key) {
  if (!object.is_object()) return 0;
  const auto it = object.find(key);
  if (it == object.end()) return 0;
  if (it->is_number()) return it->get<qint64>();
  if (it->is_string()) return QString::fromStdString(it->get<std::string>()).toLongLong();
  return 0;
}

}  // namespace

IdentityRestClient::IdentityRestClient(QNetworkAccessManager* network, QString apiKey, QString emulatorHost)
    : network_(network), apiKey_(std::move(apiKey)), emulatorHost_(std::move(emulatorHost)) {}

// With an emulator host set, the service's own host name becomes the first path segment, which
// keeps this API and the token API apart on one address.
QUrl IdentityRestClient::toolkitUrl(const QString& method) const {
  QUrl url(emulatorHost_.isEmpty()
               ? QString::fromUtf8("https://identitytoolkit.googleapis.com/v1/") + method
               : QString::fromUtf8("http://%1/identitytoolkit.googleapis.com/v1/").arg(emulatorHost_) + method);
  QUrlQuery query;
  query.addQueryItem(QString::fromUtf8("key"), apiKey_);
  url.setQuery(query);
  return url;
}

QUrl IdentityRestClient::tokenUrl() const {
  QUrl url(emulatorHost_.isEmpty()
               ? QString::fromUtf8("https://securetoken.googleapis.com/v1/token")
               : QString::fromUtf8("http://%1/securetoken.googleapis.com/v1/token").arg(emulatorHost_));
  QUrlQuery query;
  query.addQueryItem(QString::fromUtf8("key"), apiKey_);
  url.setQuery(query);
  return url;
}

QCoro::Task<nlohmann::json> IdentityRestClient::call(const QString& method, nlohmann::json body) {
  co_return co_await post(toolkitUrl(method), "application/json", QByteArray::fromStdString(body.dump()));
}

QCoro::Task<IdentityTokens> IdentityRestClient::refresh(const QString& refreshToken) {
  QUrlQuery form;
  form.addQueryItem(QString::fromUtf8("grant_type"), QString::fromUtf8("refresh_token"));
  form.addQueryItem(QString::fromUtf8("refresh_token"), refreshToken);
  const nlohmann::json answer =
      co_await post(tokenUrl(), "application/x-www-form-urlencoded", form.toString(QUrl::FullyEncoded).toUtf8());
  IdentityTokens tokens;
  tokens.idToken = jsonText(answer, "id_token");
  tokens.refreshToken = jsonText(answer, "refresh_token");
  tokens.expiresInSeconds = seconds(answer, "expires_in");
  tokens.uid = jsonText(answer, "user_id");
  // A successful status without an ID token still counts as a failed refresh. tokensFrom() makes
  // no such check, so its callers must look for an empty idToken themselves.
  if (tokens.idToken.isEmpty()) throw IdentityError::fromServer(QString());
  co_return tokens;
}

IdentityTokens IdentityRestClient::tokensFrom(const nlohmann::json& answer) {
  IdentityTokens tokens;
  tokens.idToken = jsonText(answer, "idToken");
  tokens.refreshToken = jsonText(answer, "refreshToken");
  tokens.expiresInSeconds = seconds(answer, "expiresIn");
  tokens.uid = jsonText(answer, "localId");
  return tokens;
}

// The parameters are taken by value because they live in the coroutine frame across the wait;
// references could dangle once the caller moves on.
QCoro::Task<nlohmann::json> IdentityRestClient::post(QUrl url, QByteArray contentType, QByteArray body) {
  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
  request.setTransferTimeout(kTimeoutMs);
  std::unique_ptr<QNetworkReply> reply(network_->post(request, body));
  co_await qCoro(reply.get()).waitForFinished();

  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  // The status is tested instead of the reply's error, because Qt also reports 4xx and 5xx answers
  // as errors and their bodies are still wanted. No status at all means no HTTP answer arrived, as
  // when the connection fails.
  if (!status.isValid()) throw IdentityError::network();
  const QByteArray payload = reply->readAll();
  // The last argument turns parse exceptions off: bad JSON gives a discarded value, which is not
  // an object. An HTML page sent with a 502 therefore still reaches the status branch and throws
  // with an empty message.
  nlohmann::json answer =
      nlohmann::json::parse(payload.constData(), payload.constData() + payload.size(), nullptr, false);
  if (status.toInt() >= 400) {
    QString serverMessage;
    if (answer.is_object() && answer.contains("error")) serverMessage = jsonText(answer["error"], "message");
    throw IdentityError::fromServer(serverMessage);
  }
  if (!answer.is_object()) throw IdentityError::fromServer(QString());
  co_return answer;
}

}  // namespace velmora::platform
