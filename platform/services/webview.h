#pragma once

#include <QObject>

namespace velmora::platform {

// Web views. Each is created by the view that shows it, only while it is shown.
class WebViewService : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* key = "webview";
  explicit WebViewService(QObject* parent = nullptr) : QObject(parent) {}

};

}  // namespace velmora::platform
