#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

namespace velmora::platform {

// A call on a method channel: the method's name and its arguments (the standard method
// encoding: null, bool, numbers, text, lists and maps of these).
struct MethodCall {
  QString method;
  QVariant arguments;
};

// The answer to a call: a value, an error, or "not implemented" when the other side has no
// such method (or no handler at all).
struct MethodResponse {
  enum class Kind { Success, Error, NotImplemented };
  Kind kind = Kind::NotImplemented;
  QVariant value;
  QString errorCode;
  QString errorMessage;

  static MethodResponse success(QVariant v = {}) { return {Kind::Success, std::move(v), {}, {}}; }
  static MethodResponse error(QString code, QString message) {
    return {Kind::Error, {}, std::move(code), std::move(message)};
  }
  static MethodResponse notImplemented() { return {}; }
  bool operator==(const MethodResponse&) const = default;
};

using MethodReply = std::function<void(const MethodResponse&)>;
using MethodCallHandler = std::function<void(const MethodCall&, MethodReply)>;

class MethodChannel;

// One side of a channel. Calls made on one end reach the handler of the other end on a later
// turn of the event loop, and replies come back the same way, as they would across a real
// messenger; nothing is delivered synchronously.
class MethodChannelEnd : public QObject {
  Q_OBJECT
 public:
  void setMethodCallHandler(MethodCallHandler handler);
  bool hasHandler() const { return static_cast<bool>(handler_); }

  // Sends a call to the other end. `onReply` (optional) receives the answer.
  void invokeMethod(const QString& method, const QVariant& arguments = {}, MethodReply onReply = {});

  QString name() const;

 private:
  friend class MethodChannel;
  explicit MethodChannelEnd(MethodChannel* channel);
  void deliver(const MethodCall& call, MethodReply reply);

  MethodChannel* channel_;
  QPointer<MethodChannelEnd> peer_;
  MethodCallHandler handler_;
};

// An in-process method channel with a host end (the program) and an app end (the library).
class MethodChannel : public QObject {
  Q_OBJECT
 public:
  explicit MethodChannel(QString name, QObject* parent = nullptr);

  const QString& name() const { return name_; }
  MethodChannelEnd* hostEnd() const { return host_; }
  MethodChannelEnd* appEnd() const { return app_; }

 private:
  QString name_;
  MethodChannelEnd* host_;
  MethodChannelEnd* app_;
};

}  // namespace velmora::platform
