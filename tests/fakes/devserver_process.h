#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonDocument>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace velmora::test {

// The stand-in backend (velmora-devserver) run as a child process on free ports, for tests that
// talk to it over HTTP. Stopped when the object goes, and killed when the test program ends
// without stopping it.
class DevServerProcess {
 public:
  DevServerProcess() = default;
  ~DevServerProcess();
  DevServerProcess(const DevServerProcess&) = delete;
  DevServerProcess& operator=(const DevServerProcess&) = delete;

  // Starts it with the repository's fixtures, the test controls and the given extra arguments
  // (emulator mode for project "demo-velmora" unless `emulatorHost` is empty). False, with the
  // reason in `error()`, when it does not come up.
  bool start(const QStringList& extraArgs = {}, const QString& emulatorHost = QStringLiteral("127.0.0.1:9099"));
  void stop();

  QString apiOrigin() const { return api_; }
  QString webOrigin() const { return web_; }
  // The update feed's HTTPS origin; empty unless started with --update-dir.
  QString updateOrigin() const { return update_; }
  QString error() const { return error_; }
  QString log() const;
  qint64 processId() const { return process_.processId(); }

  static QString programPath();

 private:
  QProcess process_;
  QString api_;
  QString web_;
  QString update_;
  QString error_;
};

// One HTTP exchange, waited for (the event loop runs meanwhile).
struct HttpAnswer {
  int status = 0;  // 0 when the connection failed
  QByteArray body;
  QHash<QByteArray, QByteArray> headers;  // names in lower case
  QString networkError;                   // empty when the exchange completed
  QJsonDocument json() const { return QJsonDocument::fromJson(body); }
};

HttpAnswer httpCall(const QByteArray& method, const QString& url, const QByteArray& body = {},
                    const QList<QPair<QByteArray, QByteArray>>& headers = {}, int timeoutMs = 10000);

// An unsigned ID token in the identity emulator's form. `claims` are merged over the defaults:
// issuer and audience of `projectId`, expiry in an hour, subject `uid`, e-mail `email`.
QByteArray emulatorToken(const QString& uid, const QString& email, const QVariantMap& claims = {},
                         const QString& projectId = QStringLiteral("demo-velmora"), const QByteArray& alg = "none");

}  // namespace velmora::test
