#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>

class QTcpServer;
class QTcpSocket;

namespace velmora::platform {

// What came back to the loopback address at the end of a browser sign-in.
struct LoopbackRedirect {
  enum class Status {
    Code,       // the authorisation code, with the expected state
    Denied,     // the student declined on the provider's page
    Refused,    // a request that is not the answer we wait for (wrong state, malformed)
    TimedOut,   // nothing came in time (the student closed the page)
    Cancelled,  // the app gave up waiting
  };
  Status status = Status::Cancelled;
  QString code;
  // The provider's error ("access_denied", …) or why the request was refused.
  QString error;
};

// A one-shot HTTP listener on 127.0.0.1 (an ephemeral port) for the redirect of an OAuth 2.0
// authorisation in the system browser. It answers the first complete request with a short page
// and then stops listening, so a second request is refused by the system. The request must carry
// the `state` it was created with.
class LoopbackRedirectListener : public QObject {
  Q_OBJECT
 public:
  explicit LoopbackRedirectListener(QString expectedState, QObject* parent = nullptr);
  ~LoopbackRedirectListener() override;

  bool listen();
  quint16 port() const;
  // http://127.0.0.1:<port>/
  QUrl redirectUri() const;

  // Waits for the redirect, at most `timeout`.
  QCoro::Task<LoopbackRedirect> waitForRedirect(std::chrono::milliseconds timeout);
  // Ends the wait with the cancelled outcome.
  void cancel();

  bool isFinished() const { return finished_; }
  const LoopbackRedirect& result() const { return result_; }

 signals:
  void finished();

 private:
  void onNewConnection();
  void onReadable(QTcpSocket* socket);
  void handle(QTcpSocket* socket, const QByteArray& head);
  void finish(LoopbackRedirect result);

  QString expectedState_;
  QTcpServer* server_;
  QHash<QTcpSocket*, QByteArray> pending_;
  bool finished_ = false;
  LoopbackRedirect result_;
};

}  // namespace velmora::platform
