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

// Keeps those notes off the terminal; every other message goes where it went before.
void quietFontScriptNotes();

}  // namespace velmora::shell
