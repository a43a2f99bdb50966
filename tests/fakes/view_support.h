#pragma once

#include <QString>

class QQuickItem;
class QQuickWindow;

namespace velmora::test {

// The item with that object name in the visual tree under `from`, `from` itself included; nullptr
// when none. Searches child items, since delegates of repeaters are not QObject children of
// their view.
QQuickItem* findItem(QQuickItem* from, const char* name);

// Waits until the window has drawn a frame: what was just added is laid out and shown.
bool waitForFrame(QQuickWindow* window, int timeoutMs = 5000);

// Keyboard checks: whether the item is shown (visible all the way up, with a size, inside its
// window), whether it shows that it has the keyboard focus (a focus ring of its own; a text field
// shows its caret), and the name the accessibility tools read for it.
bool isShown(QQuickItem* item);
bool showsFocus(QQuickItem* item);
QString accessibleName(QQuickItem* item);

// What a view test needs before its first screen: user folders of its own, the app's fonts, the
// theme read, and the English texts.
void prepareViewTest();

}  // namespace velmora::test
