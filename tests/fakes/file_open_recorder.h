#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace velmora::test {

// Watches this process's file access by name through Qt's file layer (QFile, QFileInfo, QImage
// and QImageReader by file name, QTextDocument's resources, Qt Quick's picture loader): every
// attempt on a name that contains one of `names` is recorded and fails as if the file did not
// exist, so a watched file (/dev/zero too) is never read, even by code that would read it.
class FileOpenRecorder {
 public:
  explicit FileOpenRecorder(QStringList names);
  ~FileOpenRecorder();
  FileOpenRecorder(const FileOpenRecorder&) = delete;
  FileOpenRecorder& operator=(const FileOpenRecorder&) = delete;

  // The names asked for so far, in order.
  QStringList touched() const;
  void clear();

 private:
  struct Handler;
  std::unique_ptr<Handler> handler_;
};

}  // namespace velmora::test
