#pragma once

#include <QObject>
#include <QString>

namespace velmora::platform {

// The share sheet: hands a text to wherever the student wants to share it. The desktop has no
// share sheet: the text goes to the clipboard, and the caller tells the student so.
class ShareService : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* key = "share";
  explicit ShareService(QObject* parent = nullptr) : QObject(parent) {}

  // The subject has no place on the clipboard and is left out.
  virtual void share(const QString& text, const QString& subject);
};

}  // namespace velmora::platform
