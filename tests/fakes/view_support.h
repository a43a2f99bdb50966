#pragma once

#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class QQmlEngine;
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

// What is wrong with the focus ring of `control`, which has the focus: none shown, cut by a
// clipping container or the window's edge, covered, or standing out at less than 3:1 from what
// lies on either side of it, on any of its four sides, in the window as drawn now. Empty when the
// ring shows as it should. The ring is the one shown for the control or the item holding it (a
// field's ring is its box's).
QString ringFault(QQuickItem* control);
// Gives `control` the focus as Tab does, waits until it stands still (scrolled into view, a sheet
// risen) and is drawn, and returns its ring's fault led by the control's name; empty when none.
QString focusedRingFault(QQuickItem* control);

// Goes once round the window's Tab chain from its start with Tab key presses and says where it
// goes against the reading order: to a control wholly above the one before it, or on the same
// line wholly to its left. Empty when none; `stops` gets each stop's name (object name, else its
// accessible name). For one-column layouts.
QString readingOrderFault(QQuickWindow* window, QStringList* stops = nullptr);

// Every visible item under `from` whose object name is `name` (or starts with it, for a name
// ending in "*"), in the visual tree's order.
QList<QQuickItem*> visibleItems(QQuickItem* from, const QString& name);

// One node of the accessible tree as a screen reader gets it: its role, name, checked state and
// the actions it offers ("Press", "SetFocus", …); `path` is the names of the named nodes above it.
struct AccessibleNode {
  int role = 0;  // QAccessible::Role
  QString name;
  bool checked = false;
  QStringList actions;
  QStringList path;
};
// The accessible tree of the window, depth first in reading order, without what is hidden (what
// is scrolled out of the window stays, as a screen reader has it).
QList<AccessibleNode> accessibleTree(QQuickWindow* window);

// The name the screen gives the item (its `Accessible.name`), read from QML.
QString accessibleNameProperty(QQuickItem* item);

// The data column "language" with a row for each of the app's languages (English, Hindi, Telugu):
// a test that takes it sets the row's language with AppStrings::use before showing its screen.
void addLanguageRows();

// Waits for the window's next swapped frame on a real event loop, with no polling sleeps in the
// time measured: for benchmarks. False after `timeoutMs`.
bool nextFrame(QQuickWindow& window, int timeoutMs = 5000);

// What a view test needs before its first screen: user folders of its own, the app's fonts, the
// theme read, and the English texts.
void prepareViewTest();

// How a screen is shown: a sheet keeps its own height (only its width follows the window), and a
// test that looks at a screen before its first frame does not wait for that frame. A pushed
// screen sits in the router's slot of a page stacked on another, as in the app, so the back key
// (Escape, Alt+Left) goes through the router's rule; it gets its `page` alone, and the engine
// needs an AppContext attached.
struct Showing {
  bool fullHeight = true;
  bool waitForFirstFrame = true;
  bool pushed = false;
};

// Shows the app's QML screens for a view test or a benchmark. One engine with the app's modules,
// made on first use (so after prepareViewTest); each screen is made from its module with its
// initial properties and fills its window. A view test shows each screen in a window of its own
// (show, then close in the test's cleanup); a benchmark keeps one window and places screens in it.
class ScreenHost {
 public:
  ScreenHost();
  ~ScreenHost();
  ScreenHost(const ScreenHost&) = delete;
  ScreenHost& operator=(const ScreenHost&) = delete;

  QQmlEngine& engine();
  QQuickWindow* window() const { return window_.get(); }
  QQuickItem* root() const { return root_; }

  // Closes what is shown, then makes `screen` of `module` ("Velmora.Profile", "ProfileScreen") in
  // a new window of `size`, shows it and waits for its first frame. A screen that does not load
  // or show fails the running test.
  void show(const char* module, const char* screen, QSize size, const QVariantMap& properties, Showing how = {});
  // The same with the screen's one initial property, its `page`.
  void show(const char* module, const char* screen, QSize size, QObject* page, Showing how = {});
  // Deletes the screen, then its window.
  void close();

  // Benchmarks: the window, made and shown once; false when it draws nothing.
  bool open(QSize size);
  // Makes the screen in that window, filling it, without waiting; null (and the error in `error`)
  // when it does not load. The caller deletes it.
  QQuickItem* place(const char* module, const char* screen, const QVariantMap& properties, QString* error = nullptr);

  // By object name under the screen: the item (null when none; `item` also warns, naming it, so
  // a check that needs it says what was missing), whether it is shown (isShown), whether it is
  // visible at all, and its `text`.
  QQuickItem* find(const char* name) const;
  QQuickItem* item(const char* name) const;
  bool shown(const char* name) const;
  bool visible(const char* name) const;
  QString textOf(const char* name) const;

  // A left click at `at` in the item (its centre by default); by name, a missing item fails the
  // running test.
  void click(QQuickItem* target, QPointF at = {-1, -1});
  void click(const char* name, QPointF at = {-1, -1});
  void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Each character as a key click.
  void type(const QString& text);

 private:
  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QQuickWindow> window_;
  QQuickItem* root_ = nullptr;
};

}  // namespace velmora::test
