/*
 * Passes calls and replies between two paired ends inside one process. A call is queued with a
 * zero timer, handed to the peer's handler, and its reply is queued again on the way back, so
 * neither side runs inside the other's stack. Both ends are children of the channel and live as
 * long as it does.
 */
#include "platform/method_channel.h"

#include <QTimer>

namespace velmora::platform {

MethodChannelEnd::MethodChannelEnd(MethodChannel* channel) : QObject(channel), channel_(channel) {}

QString MethodChannelEnd::name() const { return channel_->name(); }

void MethodChannelEnd::setMethodCallHandler(MethodCallHandler handler) { handler_ = std::move(handler); }

void MethodChannelEnd::invokeMethod(const QString& method, const QVariant& arguments, MethodReply onReply) {
  QPointer<MethodChannelEnd> self(this);
  QPointer<MethodChannelEnd> peer = peer_;
  MethodCall call{method, arguments};
  // The reply travels back through the event loop too, and is dropped if the caller is gone.
  MethodReply reply = [self, onReply = std::move(onReply)](const MethodResponse& response) {
    if (!onReply) return;
    QTimer::singleShot(0, self.data(), [self, onReply, response] {
      if (self) onReply(response);
    });
  };
  QTimer::singleShot(0, this, [peer, call, reply] {
    // The peer is looked at when the timer fires, not when the call was made, so one deleted in
    // between gives "not implemented".
    if (peer) {
      peer->deliver(call, reply);
    } else {
      reply(MethodResponse::notImplemented());
    }
  });
}

void MethodChannelEnd::deliver(const MethodCall& call, MethodReply reply) {
  if (!handler_) {
    reply(MethodResponse::notImplemented());
    return;
  }
  // A handler must reply once; a second reply is ignored.
  auto replied = std::make_shared<bool>(false);
  // The flag is shared because a std::function can be copied; all copies of the reply count as
  // one.
  handler_(call, [replied, reply](const MethodResponse& response) {
    if (*replied) return;
    *replied = true;
    reply(response);
  });
}

MethodChannel::MethodChannel(QString name, QObject* parent)
    : QObject(parent), name_(std::move(name)), host_(new MethodChannelEnd(this)), app_(new MethodChannelEnd(this)) {
  host_->peer_ = app_;
  app_->peer_ = host_;
}

}  // namespace velmora::platform
