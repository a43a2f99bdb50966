/*
 * Makes chosen files look absent by hooking into Qt's file engine lookup: the handler's base class
 * registers it on construction and unregisters it on destruction. Its create() and the recorder's
 * accessors share one list of names, guarded by a mutex because files may be opened from several
 * threads.
 */
#include "tests/fakes/file_open_recorder.h"

#include <QtCore/private/qabstractfileengine_p.h>
#include <QMutex>

namespace velmora::test {

namespace {

// Opens nothing and reports no file.
class RefusingFileEngine : public QAbstractFileEngine {};

}  // namespace

struct FileOpenRecorder::Handler : QAbstractFileEngineHandler {
  explicit Handler(QStringList watched) : names(std::move(watched)) {}

  QAbstractFileEngine* create(const QString& fileName) const override {
    for (const QString& name : names)
      if (fileName.contains(name)) {
        const QMutexLocker lock(&mutex);
        touched << fileName;
        return new RefusingFileEngine;
      }
    // Null sends Qt on to its other engines, so unwatched files open as usual.
    return nullptr;
  }

  const QStringList names;
  mutable QMutex mutex;
  mutable QStringList touched;
};

FileOpenRecorder::FileOpenRecorder(QStringList names) : handler_(std::make_unique<Handler>(std::move(names))) {}

FileOpenRecorder::~FileOpenRecorder() = default;

QStringList FileOpenRecorder::touched() const {
  const QMutexLocker lock(&handler_->mutex);
  return handler_->touched;
}

void FileOpenRecorder::clear() {
  const QMutexLocker lock(&handler_->mutex);
  handler_->touched.clear();
}

}  // namespace velmora::test
