#pragma once

#include <QString>
#include <QtGlobal>

namespace velmora::shell {

// Qt notes "OpenType support missing for <face>, script N" each time it shapes part of a
// Devanagari or Telugu run (a space, a digit, a comma) with the Latin face the app's text styles
// name first. The run is drawn right: the script's own letters come from the Noto faces the app
// ships as that face's fallbacks, and the Latin face's space needs no shaping tables. The note
// tells nobody anything they can act on, and the Hindi and Telugu screens print it dozens of times.
bool isFontScriptNote(QtMsgType type, const QString& message);

// Qt 6.4's web engine module registers three of its own value types wrongly and says so on its
// first import (when the checkout or a legal page first opens): "QWebEngineCertificateError is
// neither a QObject, nor default- and copy-constructible. You should not use it as a QML type."
// and the same of QWebEngineFullScreenRequest and QWebEngineLoadingInfo. Nothing of ours uses
// them; later Qt versions register them right.
bool isWebEngineTypeNote(QtMsgType type, const QString& message);

// The media stack's (qt.multimedia.*) messages below warning level: its diagnostics, for whoever
// debugs Qt's GStreamer backend, not for the student's terminal.
bool isMediaDiagnostic(QtMsgType type, const char* category);

// Notes Qt prints on every run of a working program: the web engine's context block
// (qt.webenginecontext, at info level), "Sandboxing disabled by user." where the local run turns the
// web pages' sandbox off, and "PulseAudioService: pa_context_connect() failed" where no sound server
// runs (the app then plays without one). They are kept for whoever turns on the logging category
// velmora.qtnotes at debug level (QT_LOGGING_RULES="velmora.qtnotes.debug=true").
bool isRuntimeNote(QtMsgType type, const char* category, const QString& message);

// Keeps those notes off the terminal; every other message goes where it went before.
void quietFontScriptNotes();

}  // namespace velmora::shell
