#include "shell/font_notes.h"

#include <cstdio>

namespace velmora::shell {

namespace {

QtMessageHandler previousHandler = nullptr;
bool installed = false;

void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (isFontScriptNote(type, message)) return;
  if (previousHandler) {
    previousHandler(type, context, message);
    return;
  }
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  if (type == QtFatalMsg) std::abort();
}

}  // namespace

bool isFontScriptNote(QtMsgType type, const QString& message) {
  return type == QtWarningMsg && message.trimmed().startsWith(QLatin1String("OpenType support missing for "));
}

void quietFontScriptNotes() {
  if (installed) return;
  installed = true;
  previousHandler = qInstallMessageHandler(handle);
}

}  // namespace velmora::shell
