#pragma once

#include <QObject>

namespace velmora::platform {

// The share sheet: hands a text to wherever the student wants to share it.
class ShareService : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* key = "share";
  explicit ShareService(QObject* parent = nullptr) : QObject(parent) {}
};

}  // namespace velmora::platform
