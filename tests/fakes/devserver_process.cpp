#include "tests/fakes/devserver_process.h"

#include "tests/fakes/test_support.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>

namespace velmora::test {

DevServerProcess::~DevServerProcess() { stop(); }

QString DevServerProcess::programPath() {
  const QString built = qEnvironmentVariable("VELMORA_BINARY_DIR");
  if (!built.isEmpty()) return built + QStringLiteral("/bin/velmora-devserver");
  // Test programs sit in build/tests; the devserver in build/bin.
  return QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/velmora-devserver");
}

bool DevServerProcess::start(const QStringList& extraArgs, const QString& emulatorHost) {
  QStringList args{QStringLiteral("--api-port"), QStringLiteral("0"), QStringLiteral("--web-port"), QStringLiteral("0"),
                   QStringLiteral("--data"), sourceDir() + QStringLiteral("/devserver/data"),
                   QStringLiteral("--project"), QStringLiteral("demo-velmora"),
                   // Connections stay open between requests, as a real server keeps them: a
                   // server that closes each one at once races the client's next request on it.
                   QStringLiteral("--control"), QStringLiteral("--keep-alive"), QStringLiteral("5")};
  if (!emulatorHost.isEmpty()) args << QStringLiteral("--auth-emulator") << emulatorHost;
  // The generated videos, next to the program in the build tree.
  const QString media = QFileInfo(programPath()).absolutePath() + QStringLiteral("/../devserver/media");
  if (QFileInfo(media).isDir()) args << QStringLiteral("--media") << QFileInfo(media).canonicalFilePath();
  args << extraArgs;
  process_.setProcessChannelMode(QProcess::SeparateChannels);
  endWithThisProgram(process_);
  process_.start(programPath(), args);
  if (!process_.waitForStarted(5000)) {
    error_ = QStringLiteral("cannot start %1: %2").arg(programPath(), process_.errorString());
    return false;
  }
  // The whole first line: the update origin, when served, ends it.
  static const QRegularExpression banner(
      QStringLiteral("api (http://\\S+) web (http://\\S+)(?: update (https://\\S+))?\\n"));
  QByteArray out;
  QDeadlineTimer deadline(10000);
  while (!deadline.hasExpired()) {
    if (process_.canReadLine() || process_.waitForReadyRead(200)) out += process_.readLine();
    const auto m = banner.match(QString::fromUtf8(out));
    if (m.hasMatch()) {
      api_ = m.captured(1);
      web_ = m.captured(2);
      update_ = m.captured(3);
      return true;
    }
    if (process_.state() == QProcess::NotRunning) break;
  }
  error_ = QStringLiteral("devserver did not come up: ") + log();
  return false;
}

void DevServerProcess::stop() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.terminate();
  if (!process_.waitForFinished(5000)) {
    process_.kill();
    process_.waitForFinished(2000);
  }
}

QString DevServerProcess::log() const {
  return QString::fromUtf8(const_cast<QProcess&>(process_).readAllStandardError());
}

HttpAnswer httpCall(const QByteArray& method, const QString& url, const QByteArray& body,
                    const QList<QPair<QByteArray, QByteArray>>& headers, int timeoutMs) {
  static auto* manager = new QNetworkAccessManager(QCoreApplication::instance());
  QNetworkRequest request{QUrl(url)};
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  if (!body.isEmpty()) request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
  for (const auto& [name, value] : headers) request.setRawHeader(name, value);
  QNetworkReply* reply = manager->sendCustomRequest(request, method, body);
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  loop.exec();
  HttpAnswer answer;
  if (!reply->isFinished()) {
    reply->abort();
    answer.networkError = QStringLiteral("timed out");
  } else {
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    for (const auto& [name, value] : reply->rawHeaderPairs()) answer.headers.insert(name.toLower(), value);
    // An error status is an answer; only transport errors (codes below 100) fail the exchange.
    if (reply->error() > QNetworkReply::NoError && reply->error() < 100) answer.networkError = reply->errorString();
  }
  reply->deleteLater();
  return answer;
}

QByteArray emulatorToken(const QString& uid, const QString& email, const QVariantMap& claims, const QString& projectId,
                         const QByteArray& alg) {
  const auto encode = [](const QJsonObject& o) {
    return QJsonDocument(o)
        .toJson(QJsonDocument::Compact)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
  };
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  QJsonObject payload{{"iss", QStringLiteral("https://securetoken.google.com/") + projectId},
                      {"aud", projectId},
                      {"iat", now},
                      {"exp", now + 3600},
                      {"sub", uid},
                      {"user_id", uid},
                      {"email", email}};
  for (auto it = claims.begin(); it != claims.end(); ++it) {
    if (it.value().isNull())
      payload.remove(it.key());
    else
      payload.insert(it.key(), QJsonValue::fromVariant(it.value()));
  }
  return encode(QJsonObject{{"alg", QString::fromLatin1(alg)}, {"typ", "JWT"}}) + '.' + encode(payload) + '.';
}

}  // namespace velmora::test
