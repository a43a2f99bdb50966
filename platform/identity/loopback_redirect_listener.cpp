/*
 * Runs a tiny HTTP server on the loopback address that turns one browser redirect into a
 * LoopbackRedirect. Each connection gets its own buffer in pending_ until its request head is
 * complete; the head is then parsed, answered with a page and turned into an outcome. A redirect,
 * a cancel and a time-out all end in finish(), which stores the first outcome, closes the server
 * and wakes the waiting coroutine. Call listen() first, then read redirectUri(), and wait last.
 */
#include "platform/identity/loopback_redirect_listener.h"

#include "platform/identity/pkce.h"

#include <QCoroSignal>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

namespace velmora::platform {

namespace {

// A redirect request is one short line and a few headers; anything larger is not ours.
constexpr qsizetype kMaxRequest = 16 * 1024;

QByteArray page(const char* title, const char* text) {
  return QByteArray("<!doctype html><html><head><meta charset=\"utf-8\"><title>") + title +
         QByteArray(
             "</title></head><body style=\"font-family:sans-serif;text-align:center;"
             "margin-top:15vh\"><h1>") +
         title + QByteArray("</h1><p>") + text + QByteArray("</p></body></html>");
}

void respond(QTcpSocket* socket, int status, const QByteArray& body) {
  const QByteArray reason = status == 200 ? "OK" : "Bad Request";
  QByteArray response = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
  response += "Content-Type: text/html; charset=utf-8\r\n";
  response += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
  response += "Cache-Control: no-store\r\nConnection: close\r\n\r\n";
  response += body;
  socket->write(response);
  socket->disconnectFromHost();
}

}  // namespace

LoopbackRedirectListener::LoopbackRedirectListener(QString expectedState, QObject* parent)
    : QObject(parent), expectedState_(std::move(expectedState)), server_(new QTcpServer(this)) {
  connect(server_, &QTcpServer::newConnection, this, &LoopbackRedirectListener::onNewConnection);
}

LoopbackRedirectListener::~LoopbackRedirectListener() = default;

// Port 0 lets the system pick a free port. port() and so redirectUri() are meaningful only between
// a successful listen() and finish(), since a closed server reports port 0.
bool LoopbackRedirectListener::listen() { return server_->listen(QHostAddress::LocalHost, 0); }

quint16 LoopbackRedirectListener::port() const { return server_->serverPort(); }

QUrl LoopbackRedirectListener::redirectUri() const {
  return QUrl(QString::fromUtf8("http://127.0.0.1:%1/").arg(port()));
}

void LoopbackRedirectListener::onNewConnection() {
  while (QTcpSocket* socket = server_->nextPendingConnection()) {
    // Connections still queued when the outcome is settled are dropped unanswered.
    if (finished_) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    // Browsers may open spare connections that never send anything; only a complete request
    // counts as the one request this listener takes.
    pending_.insert(socket, {});
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
    // The socket frees itself once disconnected, and the next connection then clears its map
    // entry, so pending_ keeps no pointer to a deleted socket.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QObject::destroyed, this, [this, socket] { pending_.remove(socket); });
  }
}

void LoopbackRedirectListener::onReadable(QTcpSocket* socket) {
  // Bytes that follow an already handled head, such as a request body, find no entry here and
  // cannot trigger a second handling.
  if (finished_ || !pending_.contains(socket)) return;
  QByteArray& buffer = pending_[socket];
  buffer += socket->readAll();
  const qsizetype end = buffer.indexOf("\r\n\r\n");
  // Without the blank line the head is incomplete, so wait for more data. A buffer that passes
  // 16384 bytes this way costs only its own connection; the listener goes on waiting.
  if (end < 0) {
    if (buffer.size() > kMaxRequest) {
      pending_.remove(socket);
      socket->abort();
    }
    return;
  }
  const QByteArray head = buffer.left(end);
  // The entry must go before handle() runs: finish() aborts every socket left in pending_, and an
  // abort would discard the response still being written. The head was copied out first because
  // removal invalidates the buffer reference.
  pending_.remove(socket);
  handle(socket, head);
}

// Every complete request settles the outcome, even a wrong one: GET /other ends the wait as
// Refused with "unexpected path". The state is checked before error and code, so a request with
// the wrong state can report neither a denial nor a code. For example, "GET /?state=S&code=abc
// HTTP/1.1" with expected state S gives Code and "abc".
void LoopbackRedirectListener::handle(QTcpSocket* socket, const QByteArray& head) {
  const qsizetype lineEnd = head.indexOf("\r\n");
  const QList<QByteArray> requestLine = (lineEnd < 0 ? head : head.left(lineEnd)).split(' ');
  LoopbackRedirect result;
  result.status = LoopbackRedirect::Status::Refused;
  if (requestLine.size() != 3 || requestLine[0] != "GET") {
    result.error = QString::fromUtf8("malformed request");
  } else {
    const QUrl target(QString::fromLatin1(requestLine[1]));
    const QUrlQuery query(target);
    const QString state = query.queryItemValue(QString::fromUtf8("state"), QUrl::FullyDecoded);
    if (target.path() != QLatin1String("/")) {
      result.error = QString::fromUtf8("unexpected path");
    } else if (!pkce::sameText(state, expectedState_)) {
      result.error = QString::fromUtf8("state mismatch");
    } else if (query.hasQueryItem(QString::fromUtf8("error"))) {
      result.error = query.queryItemValue(QString::fromUtf8("error"), QUrl::FullyDecoded);
      result.status = result.error == QLatin1String("access_denied") ? LoopbackRedirect::Status::Denied
                                                                     : LoopbackRedirect::Status::Refused;
    } else {
      result.code = query.queryItemValue(QString::fromUtf8("code"), QUrl::FullyDecoded);
      if (result.code.isEmpty())
        result.error = QString::fromUtf8("no code");
      else
        result.status = LoopbackRedirect::Status::Code;
    }
  }
  if (result.status == LoopbackRedirect::Status::Code)
    respond(socket, 200, page("Signed in", "You can close this page and return to Velmora."));
  else
    respond(socket, 400, page("Sign-in did not finish", "Return to Velmora and try again."));
  finish(std::move(result));
}

// The first outcome wins, so a cancel() after a redirect changes nothing. The flag, the result and
// the emptied map are all in place before sockets are aborted and the signal goes out, so code run
// by either sees the final state.
void LoopbackRedirectListener::finish(LoopbackRedirect result) {
  if (finished_) return;
  finished_ = true;
  result_ = std::move(result);
  // Stop listening: a second request meets a closed port.
  server_->close();
  const auto others = pending_.keys();
  pending_.clear();
  for (QTcpSocket* s : others) s->abort();
  emit finished();
}

void LoopbackRedirectListener::cancel() { finish({LoopbackRedirect::Status::Cancelled, {}, {}}); }

QCoro::Task<LoopbackRedirect> LoopbackRedirectListener::waitForRedirect(std::chrono::milliseconds timeout) {
  // The signal fires only once, so a wait begun after the outcome was settled must skip it and
  // return the stored result.
  if (!finished_) {
    QPointer<LoopbackRedirectListener> self(this);
    const auto done = co_await qCoro(this, &LoopbackRedirectListener::finished, timeout);
    // The listener may have been destroyed during the wait, so no member may be touched before
    // this check.
    if (!self) co_return LoopbackRedirect{LoopbackRedirect::Status::Cancelled, {}, {}};
    // An empty value means the timeout passed. finish() then also closes the port, so a late
    // redirect is not accepted.
    if (!done.has_value()) finish({LoopbackRedirect::Status::TimedOut, {}, {}});
  }
  // A copy: handed a member, the task's promise would move it out, and a second wait (or
  // result()) would find it empty.
  LoopbackRedirect outcome = result_;
  co_return outcome;
}

}  // namespace velmora::platform
