#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>

namespace velmora::platform {

// Web views. Each is created by the view that shows it, only while it is shown, and only where the
// web engine can start: views that find it unavailable show what they can without one.
class WebViewService : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* key = "webview";

  // What decides whether the web engine can start in this process.
  struct Environment {
    bool root = false;                  // runs with the effective user id 0
    bool sandboxDisabledByEnv = false;  // QTWEBENGINE_DISABLE_SANDBOX is set, to anything
    QByteArray chromiumFlags;           // QTWEBENGINE_CHROMIUM_FLAGS
    QStringList arguments;              // the program's command line
  };
  static Environment processEnvironment();

  // As root the web engine refuses to start with its sandbox on, and its refusal ends the whole
  // process. Only the person who runs the program may turn the sandbox off (the environment or
  // the web engine's own switch); the program never does.
  static bool canStart(const Environment& environment);

  explicit WebViewService(QObject* parent = nullptr);

  bool available() const { return available_; }
  // For a host that knows better than the environment.
  void setAvailable(bool available) { available_ = available; }

 private:
  bool available_;
};

}  // namespace velmora::platform
