/*
 * Routes one GLib log domain into a list through a handler that gets the recorder as its user
 * data, so the recorder has to stay valid until its destructor removes that handler.
 */
#include "tests/fakes/glib_log_recorder.h"

#include <glib.h>

namespace velmora::test {

GLibLogRecorder::GLibLogRecorder(QByteArray domain) : domain_(std::move(domain)) {
  // GLib matches a handler only when its mask holds all the bits of a message's level, so the
  // fatal and recursion flags are included.
  handlerId_ = g_log_set_handler(
      domain_.constData(), GLogLevelFlags(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION),
      [](const gchar* d, GLogLevelFlags level, const gchar* message, gpointer self) {
        record(d, int(level), message, self);
      },
      this);
}

GLibLogRecorder::~GLibLogRecorder() { g_log_remove_handler(domain_.constData(), handlerId_); }

QStringList GLibLogRecorder::messages() const {
  QMutexLocker lock(&mutex_);
  return messages_;
}

void GLibLogRecorder::record(const char*, int, const char* message, void* self) {
  auto* recorder = static_cast<GLibLogRecorder*>(self);
  QMutexLocker lock(&recorder->mutex_);
  recorder->messages_ << QString::fromUtf8(message);
}

}  // namespace velmora::test
