#include "platform/services/share_service.h"

#include <QClipboard>
#include <QGuiApplication>

namespace velmora::platform {

void ShareService::share(const QString& text, const QString& subject) {
  Q_UNUSED(subject);
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

}  // namespace velmora::platform
