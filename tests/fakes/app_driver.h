#pragma once

#include <QImage>
#include <QPointer>
#include <QSize>
#include <QString>

#include <memory>

class QQuickItem;

namespace velmora {
class AppContext;
class AppRouter;
}  // namespace velmora
namespace velmora::shell {
class MainWindow;
}
namespace velmora::platform {
struct AppConfig;
}

namespace velmora::test {

// The App run in this process the way the program runs it (main window, platform services, the
// library's entry), driven like a student would: items are found by object name and receive real
// mouse and keyboard events through the window. One per test program, since the library's entry
// keeps process-wide state.
class AppDriver {
 public:
  AppDriver();
  ~AppDriver();

  // Reads the configuration as the program does (so VELMORA_CONFIG applies), opens the window and
  // starts the app. Waits until the window is exposed and active (it has the keyboard).
  bool start();

  shell::MainWindow* window() const;
  // The running app's context and router (once started).
  AppContext* app() const;
  AppRouter& router() const;
  // The router's location; "" before the app runs.
  QString location() const;

  // The item with that object name anywhere in the window, shown or not; nullptr when none.
  QQuickItem* find(const QString& objectName) const;
  // Waits until an item with that object name is visible on screen; nullptr after the time-out.
  QQuickItem* waitFor(const QString& objectName, int timeoutMs = 10000) const;
  bool waitUntilGone(const QString& objectName, int timeoutMs = 10000) const;
  // When a mudras celebration comes within `appearMs`, ends it with its Continue band; false only
  // when one came and could not be ended.
  bool leaveCelebration(int appearMs = 3000);
  // Waits until the item is shown and has come to rest (a rising sheet, a sliding page), so a
  // click lands where it is aimed; nullptr after the time-out.
  QQuickItem* waitForSettled(const QString& objectName, int timeoutMs = 10000) const;
  // Waits until the window has drawn nothing for a while: whatever was to appear has appeared.
  bool waitForQuiet(int timeoutMs = 5000) const;

  // A left click at the centre of the visible item. False when it is not shown.
  bool click(const QString& objectName);
  // Clicks the field to focus it, then types the text key by key.
  bool type(const QString& objectName, const QString& text);
  void pressKey(int key);

  // Keyboard walks. `hasFocus`: the item with the active focus is the named one, or lies just inside
  // it (a field's inner input), a name being an object name or an accessible name; "row/button"
  // names a button inside a row.
  bool hasFocus(const QString& name) const;
  // What has the active focus, then the next stops of the Tab chain, one a line: for a message.
  QString focusChain(int stops = 30) const;
  // Presses Tab (Shift+Tab backwards) until the named control has the focus; false after
  // `maxPresses`, with the stops passed on the way in `lastWalk()`.
  bool tabTo(const QString& name, int maxPresses = 40, bool backwards = false);
  QString lastWalk() const { return lastWalk_; }
  void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Types into whatever has the focus, key by key.
  void typeText(const QString& text);

  // The e-mail sign-in from the login page: waits for the page, switches to e-mail, types both
  // fields and presses Enter. False when a step could not be taken.
  bool signInWithEmail(const QString& email, const QString& password);
  // The e-mail sign-in of a registered student, up to the home page (within 15 s).
  bool signInToHome(const QString& email, const QString& password);
  // When a sheet with that button rises within `appearMs`, closes it with the button and waits
  // until it is gone; false only when one rose and could not be closed.
  bool dismissSheet(const QString& button, int appearMs = 2000);

  void resize(QSize size);
  QImage grab() const;

 private:
  std::unique_ptr<platform::AppConfig> config_;
  std::unique_ptr<shell::MainWindow> window_;
  QString lastWalk_;
};

// Qt 6.4's web engine modules warn about some of their own types when first imported: import them
// before a warning guard starts counting, so screens are judged on their own warnings.
void warmUpWebEngine();

// Runs a script in a web view (a QtWebEngine WebView item), in a world apart from the page's; its
// result as text, or an empty text when it gave none within ten seconds.
QString runInWebView(QQuickItem* web, const QString& script);

}  // namespace velmora::test
