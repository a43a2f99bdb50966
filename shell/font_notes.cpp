#include "shell/font_notes.h"

#include <QLoggingCategory>
#include <QStringList>

#include <cstdio>

namespace velmora::shell {

namespace {

Q_LOGGING_CATEGORY(lcQtNotes, "velmora.qtnotes", QtWarningMsg)

QtMessageHandler previousHandler = nullptr;
bool installed = false;

void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (isFontScriptNote(type, message) || isWebEngineTypeNote(type, message) ||
      isMediaDiagnostic(type, context.category))
    return;
  if (isRuntimeNote(type, context.category, message) && !lcQtNotes().isDebugEnabled()) return;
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

bool isWebEngineTypeNote(QtMsgType type, const QString& message) {
  static const QStringList types = {QStringLiteral("QWebEngineCertificateError"),
                                    QStringLiteral("QWebEngineFullScreenRequest"),
                                    QStringLiteral("QWebEngineLoadingInfo")};
  static const QString tail = QStringLiteral(
      " is neither a QObject, nor default- and copy-constructible. You should not use it as a QML type.");
  if (type != QtWarningMsg || !message.endsWith(tail)) return false;
  return types.contains(message.left(message.size() - tail.size()));
}

bool isMediaDiagnostic(QtMsgType type, const char* category) {
  return (type == QtDebugMsg || type == QtInfoMsg) && category &&
         QLatin1String(category).startsWith(QLatin1String("qt.multimedia"));
}

bool isRuntimeNote(QtMsgType type, const char* category, const QString& message) {
  if (type == QtInfoMsg && category && qstrcmp(category, "qt.webenginecontext") == 0) return true;
  if (type == QtInfoMsg && message == QLatin1String("Sandboxing disabled by user.")) return true;
  return type == QtWarningMsg && message.startsWith(QLatin1String("PulseAudioService: pa_context_connect() failed"));
}

void quietFontScriptNotes() {
  if (installed) return;
  installed = true;
  previousHandler = qInstallMessageHandler(handle);
}

}  // namespace velmora::shell
