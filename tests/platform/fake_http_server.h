/*
 * Serves programmed HTTP answers on a loopback port and keeps a record of what was asked. A test
 * adds handlers with route(), points its client at url(), and reads the recorded requests
 * afterwards. Bytes are gathered per socket until the head and body are complete; then the request
 * is recorded, matched by method and path, answered, and the connection closed. All of this runs
 * in signal handlers, so an answer comes only while the event loop of the server's thread is
 * running.
 */
#pragma once

// A tiny HTTP server on 127.0.0.1 for identity tests: routes answer programmed responses, every
// request is recorded. One request per connection.

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

namespace velmora::test {

struct FakeRequest {
  QByteArray method;
  QString path;
  QUrlQuery query;
  QHash<QByteArray, QByteArray> headers;  // names in lower case
  QByteArray body;
};

struct FakeResponse {
  int status = 200;
  QByteArray body;
  QByteArray contentType = "application/json";
  QList<QPair<QByteArray, QByteArray>> headers;
};

class FakeHttpServer : public QObject {
 public:
  using Handler = std::function<FakeResponse(const FakeRequest&)>;

  FakeHttpServer() {
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* s = server_.nextPendingConnection()) {
        s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(s, &QTcpSocket::readyRead, this, [this, s] { onRead(s); });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
      }
    });
    // Port 0 lets the system choose a free port, so port() and url() give a usable value only
    // after this call.
    server_.listen(QHostAddress::LocalHost, 0);
  }

  quint16 port() const { return server_.serverPort(); }
  QString hostPort() const { return QStringLiteral("127.0.0.1:%1").arg(port()); }
  QUrl url(const QString& path) const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path)); }

  // `path` matches the request path exactly.
  void route(const QByteArray& method, const QString& path, Handler handler) {
    routes_[method + ' ' + path.toUtf8()] = std::move(handler);
  }

  QList<FakeRequest> requests;
  int count(const QString& path) const {
    int n = 0;
    for (const auto& r : requests) n += r.path == path ? 1 : 0;
    return n;
  }

 private:
  void onRead(QTcpSocket* s) {
    QByteArray& buf = buffers_[s];
    buf += s->readAll();
    const qsizetype end = buf.indexOf("\r\n\r\n");
    if (end < 0) return;
    FakeRequest req;
    const QList<QByteArray> lines = buf.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    for (int i = 1; i < lines.size(); ++i) {
      const qsizetype colon = lines[i].indexOf(':');
      if (colon > 0) req.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
    }
    const qsizetype length = req.headers.value("content-length", "0").toLongLong();
    // Returns until the whole body is here; the next readyRead parses the head again. With end at
    // 60 and a length of 5, the buffer must hold 69 bytes.
    if (buf.size() < end + 4 + length) return;
    req.body = buf.mid(end + 4, length);
    req.method = first.value(0);
    const QUrl target(QString::fromLatin1(first.value(1)));
    req.path = target.path();
    req.query = QUrlQuery(target);
    buffers_.remove(s);
    requests << req;
    // The request is recorded before this lookup, so count() includes paths without a route, which
    // get a 404.
    const auto it = routes_.constFind(req.method + ' ' + req.path.toUtf8());
    const FakeResponse res = it == routes_.constEnd() ? FakeResponse{404, "{}"} : (*it)(req);
    QByteArray out = "HTTP/1.1 " + QByteArray::number(res.status) + " X\r\n";
    out += "Content-Type: " + res.contentType + "\r\n";
    for (const auto& h : res.headers) out += h.first + ": " + h.second + "\r\n";
    out += "Content-Length: " + QByteArray::number(res.body.size()) + "\r\nConnection: close\r\n\r\n" + res.body;
    s->write(out);
    // Closes only after the pending bytes are written, so the answer isn't cut off.
    s->disconnectFromHost();
  }

  QTcpServer server_;
  QHash<QByteArray, Handler> routes_;
  QHash<QTcpSocket*, QByteArray> buffers_;
};

}  // namespace velmora::test
