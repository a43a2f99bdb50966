#pragma once

#include <QString>

class QQuickWindow;

namespace velmora::screenshots {

// Writes what the window shows to `file` and prints the file's path, then what the layout check
// finds in the window as shown, one line each ("  layout: cut …", "  layout: covered …"). False
// (with a message) when the file cannot be written.
bool saveShot(QQuickWindow* window, const QString& file);

// The layout check's total over every shot saved so far: "layout: N findings in M of K shots".
void printLayoutTotal();

}  // namespace velmora::screenshots
