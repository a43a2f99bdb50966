#pragma once

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <nlohmann/json.hpp>

class QNetworkAccessManager;

namespace velmora::platform {

// Tokens of a signed-in session as the Identity Toolkit and Secure Token APIs return them.
struct IdentityTokens {
  QString idToken;
  QString refreshToken;
  qint64 expiresInSeconds = 0;
  QString uid;
};

// Speaks the Firebase Authentication REST API: the Identity Toolkit (`accounts:*`) and the Secure
// Token endpoint. With an emulator host ("127.0.0.1:9099") every call goes to the emulator in the
// clear instead. Failures are thrown as `IdentityError`.
class IdentityRestClient {
 public:
  IdentityRestClient(QNetworkAccessManager* network, QString apiKey, QString emulatorHost);

  void setApiKey(const QString& apiKey) { apiKey_ = apiKey; }
  void setEmulatorHost(const QString& host) { emulatorHost_ = host; }

  // POSTs `body` to an Identity Toolkit method ("accounts:signInWithPassword") and returns the
  // answer's JSON object.
  QCoro::Task<nlohmann::json> call(const QString& method, nlohmann::json body);

  // Exchanges a refresh token for a fresh ID token.
  QCoro::Task<IdentityTokens> refresh(const QString& refreshToken);

  // Reads the tokens of a sign-in, update or link answer (idToken, refreshToken, expiresIn, localId).
  static IdentityTokens tokensFrom(const nlohmann::json& answer);

  QUrl toolkitUrl(const QString& method) const;
  QUrl tokenUrl() const;

 private:
  QCoro::Task<nlohmann::json> post(QUrl url, QByteArray contentType, QByteArray body);

  QNetworkAccessManager* network_;
  QString apiKey_;
  QString emulatorHost_;
};

}  // namespace velmora::platform
