#pragma once

// Stand-ins for Google's side of a browser sign-in: the authorisation and token endpoints, and a
// "browser" that loads the authorisation page and follows its redirect.

#include "platform/config/app_config.h"
#include "platform/services/google_sign_in.h"
#include "tests/fakes/fake_http_server.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace velmora::test {

using platform::AppConfig;
using platform::GoogleSignIn;

inline QByteArray unsignedJwt(const QByteArray& claims) {
  const auto enc = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
  return QByteArray(R"({"alg":"none","typ":"JWT"})").toBase64(enc) + '.' + claims.toBase64(enc) + '.';
}

// Stand-in Google endpoints. `redirect` decides what the authorisation page sends back.
struct FakeGoogle {
  FakeHttpServer server;
  QUrlQuery authorization;
  QUrlQuery tokenForm;
  std::function<QString(const QUrlQuery&)> redirect = [](const QUrlQuery& q) {
    return QStringLiteral("?code=the-code&state=") + q.queryItemValue("state", QUrl::FullyEncoded);
  };
  FakeHttpServer::Response tokenAnswer = FakeHttpServer::Response::raw(
      200, "{\"id_token\":\"" + unsignedJwt(R"({"sub":"g-1","email":"ada@example.test","name":"Ada L"})") +
               "\",\"access_token\":\"at-1\"}");

  FakeGoogle() {
    server.on("GET", "/authorize", [this](const FakeHttpServer::Request& r) {
      authorization = r.queryItems();
      const QString target = authorization.queryItemValue("redirect_uri", QUrl::FullyDecoded) + redirect(authorization);
      FakeHttpServer::Response answer = FakeHttpServer::Response::raw(302, {}, "text/html");
      answer.headers = {{"Location", target.toUtf8()}};
      return answer;
    });
    server.on("POST", "/token", [this](const FakeHttpServer::Request& r) {
      tokenForm = QUrlQuery(QString::fromUtf8(r.body));
      return tokenAnswer;
    });
  }

  AppConfig config() const {
    AppConfig c = AppConfig::defaults();
    c.googleClientId = QStringLiteral("desktop-client.apps.example");
    c.googleClientSecret = QStringLiteral("desktop-secret");
    c.googleAuthEndpoint = server.origin() + QStringLiteral("/authorize");
    c.googleTokenEndpoint = server.origin() + QStringLiteral("/token");
    return c;
  }
};

// A "browser" that loads the page and follows its redirect to the loopback listener.
struct FakeBrowser {
  QNetworkAccessManager network;
  int opened = 0;
  GoogleSignIn::BrowserOpener opener() {
    return [this](const QUrl& url) {
      ++opened;
      QNetworkReply* reply = network.get(QNetworkRequest(url));
      QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
      return true;
    };
  }
};

}  // namespace velmora::test
