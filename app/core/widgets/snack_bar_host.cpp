/*
 * Holds one message until a single-shot timer or a caller dismisses it.
 */
#include "app/core/widgets/snack_bar_host.h"

namespace velmora {

SnackBarHost::SnackBarHost(QObject* parent) : QObject(parent) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &SnackBarHost::dismiss);
}

void SnackBarHost::show(const QString& message) {
  message_ = message;
  shown_ = true;
  // Starting a running timer restarts it, so a replacing message gets the full time.
  timer_.start(kDisplayMs);
  emit changed();
}

void SnackBarHost::dismiss() {
  if (!shown_) return;
  shown_ = false;
  timer_.stop();
  emit changed();
}

}  // namespace velmora
