#pragma once

#include <QByteArray>
#include <QMutex>
#include <QStringList>

namespace velmora::test {

// Records what GLib is told to log under one domain while it lives, and keeps it off the terminal.
// The media stack's own warnings and assertions (domain "GStreamer") go to GLib, not through Qt's
// message handler, so a `WarningGuard` never sees them. Messages may come from any thread.
class GLibLogRecorder {
 public:
  explicit GLibLogRecorder(QByteArray domain);
  ~GLibLogRecorder();
  GLibLogRecorder(const GLibLogRecorder&) = delete;
  GLibLogRecorder& operator=(const GLibLogRecorder&) = delete;

  QStringList messages() const;

 private:
  static void record(const char* domain, int level, const char* message, void* self);

  QByteArray domain_;
  unsigned handlerId_ = 0;
  mutable QMutex mutex_;
  QStringList messages_;
};

}  // namespace velmora::test
