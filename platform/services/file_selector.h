#pragma once

#include <QObject>

namespace velmora::platform {

// Lets the student choose a file from disk.
class FileSelector : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* key = "file_selector";
  explicit FileSelector(QObject* parent = nullptr) : QObject(parent) {}
};

}  // namespace velmora::platform
