/*
 * Runs the whole application inside a test process and steers it through its window. Starting
 * loads the configuration, builds the main window and hands both to the application's entry; after
 * that, nearly everything rests on a search of the item tree by object name and on one test of
 * whether an item can be seen. Waiting methods repeat that search while the event loop runs, and
 * input methods send mouse and key events to the window. The sign-in, sheet and celebration
 * helpers chain these steps and stop at the first that fails. Starting has to come before any
 * input, since the window does not exist until then.
 */
#include "tests/fakes/app_driver.h"

#include "app/core/di/app_context.h"
#include "app/core/router/app_router.h"
#include "app/firebase_options.h"
#include "app/main.h"
#include "platform/config/app_config.h"
#include "platform/method_channel.h"
#include "shell/main_window.h"
#include "tests/fakes/view_support.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

namespace velmora::test {

namespace {

// Searches depth first along the visual tree, testing a parent before its children. With two items
// of one name the first in this order is returned, even when it is hidden and the other is not.
QQuickItem* findIn(QQuickItem* item, const QString& name) {
  if (!item) return nullptr;
  if (item->objectName() == name) return item;
  for (QQuickItem* child : item->childItems())
    if (QQuickItem* found = findIn(child, name)) return found;
  return nullptr;
}

// Shown means: visible itself and all the way up, with some size, and inside the window.
bool shown(QQuickItem* item) {
  if (!item || !item->isVisible() || item->width() <= 0 || item->height() <= 0 || !item->window()) return false;
  if (item->opacity() <= 0) return false;
  // The centre decides: an item scrolled so far that its middle lies outside the window counts as
  // not shown, though an edge may still be visible. Clicks aim at this same point.
  const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
  return QRectF(QPointF(0, 0), item->window()->size()).contains(centre);
}

}  // namespace

AppDriver::AppDriver() = default;
// Defined here because the header only forward-declares the types held by the unique pointers, and
// destroying them needs the full types.
AppDriver::~AppDriver() = default;

bool AppDriver::start() {
  config_ = std::make_unique<platform::AppConfig>(platform::AppConfig::load());
  DefaultFirebaseOptions::configure(config_->firebase);
  window_ = std::make_unique<shell::MainWindow>();
  window_->setUp(*config_);
  window_->show();
  // The host carries plain pointers, so this object keeps ownership. The window is declared after
  // the configuration and is therefore destroyed before it.
  AppHost host{window_.get(), window_->services(), window_->updaterChannel()->appEnd(), config_.get()};
  auto started = velmora::main(host);
  Q_UNUSED(started);
  if (!QTest::qWaitForWindowExposed(window_.get(), 10000)) return false;
  // The student's window has the keyboard: keys go to the focused control from the first one on.
  window_->requestActivate();
  return QTest::qWaitForWindowActive(window_.get(), 10000);
}

shell::MainWindow* AppDriver::window() const { return window_.get(); }

AppContext* AppDriver::app() const { return window_ ? AppContext::of(window_->engine()) : nullptr; }

// Needs a started application: unlike the location, it does not check for a missing context.
AppRouter& AppDriver::router() const { return app()->router(); }

QString AppDriver::location() const { return app() ? app()->router().location() : QString(); }

QQuickItem* AppDriver::find(const QString& objectName) const {
  return window_ ? findIn(window_->contentItem(), objectName) : nullptr;
}

QQuickItem* AppDriver::waitFor(const QString& objectName, int timeoutMs) const {
  // The name is looked up again on each poll, because a page may create the item late or replace
  // it while the event loop runs.
  QQuickItem* item = nullptr;
  (void)QTest::qWaitFor([&] { return shown(item = find(objectName)); }, timeoutMs);
  return shown(item) ? item : nullptr;
}

bool AppDriver::waitUntilGone(const QString& objectName, int timeoutMs) const {
  // Gone covers hidden, fully transparent and moved off screen as well as destroyed. It also holds
  // at once for an item that has not appeared yet.
  return QTest::qWaitFor([&] { return !shown(find(objectName)); }, timeoutMs);
}

namespace {
// Measured in window coordinates, so an item carried along by a moving parent counts as moving
// too.
QRectF sceneRect(const QQuickItem* item) {
  return item ? QRectF(item->mapToScene(QPointF(0, 0)), item->size()) : QRectF();
}
}  // namespace

QQuickItem* AppDriver::waitForSettled(const QString& objectName, int timeoutMs) const {
  // A guarded pointer, since the item can be destroyed while the waits below run the event loop.
  QPointer<QQuickItem> item = waitFor(objectName, timeoutMs);
  if (!item) return nullptr;
  // Settled: the same place and opacity over two drawn frames, or no frame drawn for 100 ms.
  QRectF last = sceneRect(item);
  qreal lastOpacity = item->opacity();
  int sameFrames = 0;
  QElapsedTimer sinceFrame;
  sinceFrame.start();
  // Declared after the values the slot captures, so it is destroyed first and takes the connection
  // and any queued calls with it. The queued delivery matters because frames can be swapped on the
  // render thread.
  QObject receiver;
  QObject::connect(
      window_.get(), &QQuickWindow::frameSwapped, &receiver,
      [&] {
        const QRectF now = sceneRect(item);
        const qreal opacity = item ? item->opacity() : 0;
        // Any change starts the count again. From a y of 320, frames at 300, 300 and 300 give 0, 1
        // and 2, and the third one settles it.
        sameFrames = (now == last && opacity == lastOpacity) ? sameFrames + 1 : 0;
        last = now;
        lastOpacity = opacity;
        sinceFrame.restart();
      },
      Qt::QueuedConnection);
  const bool settled = QTest::qWaitFor([&] { return sameFrames >= 2 || sinceFrame.elapsed() >= 100; }, timeoutMs);
  // A destroyed item yields equal empty rectangles and would look at rest, hence the last check
  // that it is still shown.
  return settled && shown(item) ? item.data() : nullptr;
}

bool AppDriver::leaveCelebration(int appearMs) {
  if (!waitFor(QStringLiteral("celebration"), appearMs)) return true;
  const bool banded = QTest::qWaitFor(
      [&] {
        QQuickItem* band = find(QStringLiteral("continueBand"));
        // The band exists before it has faded in, so half opacity is awaited before clicking.
        return band && band->opacity() >= 0.5;
      },
      15000);
  return banded && click(QStringLiteral("continueBand")) && waitUntilGone(QStringLiteral("celebration"));
}

bool AppDriver::waitForQuiet(int timeoutMs) const {
  QElapsedTimer sinceFrame;
  sinceFrame.start();
  QObject receiver;
  QObject::connect(
      window_.get(), &QQuickWindow::frameSwapped, &receiver, [&] { sinceFrame.restart(); }, Qt::QueuedConnection);
  // An animation that keeps drawing restarts the clock each frame, so the wait then ends false at
  // the time-out.
  return QTest::qWaitFor([&] { return sinceFrame.elapsed() >= 150; }, timeoutMs);
}

bool AppDriver::click(const QString& objectName) {
  QQuickItem* item = find(objectName);
  if (!shown(item)) return false;
  const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
  // The event goes to the window, which delivers it to whatever lies at that point. True means the
  // click was sent, not that the item reacted.
  QTest::mouseClick(window_.get(), Qt::LeftButton, Qt::NoModifier, centre);
  return true;
}

bool AppDriver::type(const QString& objectName, const QString& text) {
  if (!click(objectName)) return false;
  typeText(text);
  return true;
}

void AppDriver::pressKey(int key) { QTest::keyClick(window_.get(), Qt::Key(key)); }

namespace {

// How a focus stop reads in a message: its object name, what it is read out as, and its type.
QString describe(QQuickItem* item) {
  if (!item) return QStringLiteral("(nothing)");
  QString text = item->objectName().isEmpty() ? QStringLiteral("-") : item->objectName();
  if (const QString name = accessibleName(item); !name.isEmpty()) text += QStringLiteral(" \"%1\"").arg(name);
  return text + QStringLiteral(" (%1)").arg(QString::fromLatin1(item->metaObject()->className()));
}

bool named(QQuickItem* item, const QString& name) {
  return item && (item->objectName() == name || accessibleName(item) == name);
}

}  // namespace

bool AppDriver::hasFocus(const QString& name) const {
  // "row/button": the button inside the row. The last name is the focused item or holds it up to
  // two levels above (a field's input, a delegate's content); each earlier one holds the rest.
  QStringList names = name.split(QLatin1Char('/'));
  QQuickItem* item = window_ ? window_->activeFocusItem() : nullptr;
  int level = 0;
  // Tries the focused item, its parent and its grandparent. A level of 3 means none of them
  // matched.
  for (; item && level < 3 && !named(item, names.last()); ++level) item = item->parentItem();
  if (!item || level == 3) return false;
  names.removeLast();
  // For "row/button" with focus in the button's inner item, the loop above stops at the button and
  // this one climbs until it meets the row. Unnamed ancestors in between are passed over at any
  // distance.
  for (item = item->parentItem(); item && !names.isEmpty(); item = item->parentItem())
    if (named(item, names.last())) names.removeLast();
  return names.isEmpty();
}

QString AppDriver::focusChain(int stops) const {
  QQuickItem* item = window_ ? window_->activeFocusItem() : nullptr;
  QString out = QStringLiteral("focus: %1\n").arg(describe(item));
  for (int i = 0; item && i < stops; ++i) {
    // Reads the chain without moving the focus.
    item = item->nextItemInFocusChain(true);
    out += QStringLiteral("  then %1\n").arg(describe(item));
  }
  return out;
}

bool AppDriver::tabTo(const QString& name, int maxPresses, bool backwards) {
  lastWalk_ = QStringLiteral("Tab to \"%1\" from %2\n").arg(name, describe(window_->activeFocusItem()));
  for (int i = 0; i < maxPresses; ++i) {
    // Checked before each press, so a control that already has the focus costs no key. The check
    // after the loop covers the last press.
    if (hasFocus(name)) return true;
    press(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    lastWalk_ += QStringLiteral("  %1\n").arg(describe(window_->activeFocusItem()));
  }
  if (hasFocus(name)) return true;
  lastWalk_ += QStringLiteral("not reached after %1 presses\n").arg(maxPresses);
  return false;
}

void AppDriver::press(int key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(window_.get(), Qt::Key(key), modifiers);
}

void AppDriver::typeText(const QString& text) {
  for (const QChar c : text) {
    // Printable ASCII has a key of its own; anything else travels as text alone.
    const ushort u = c.toUpper().unicode();
    // Qt's key codes for these characters equal the upper-case character code: "a" becomes 0x41,
    // Key_A, while the event text keeps the lower case.
    const Qt::Key key = (u >= 0x20 && u < 0x7f) ? Qt::Key(u) : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, window_.get(), key, QString(c), Qt::NoModifier);
  }
}

bool AppDriver::signInWithEmail(const QString& email, const QString& password) {
  // The splash comes first and takes at least its minimum time.
  if (!waitFor(QStringLiteral("toEmail"), 15000) || !click(QStringLiteral("toEmail"))) return false;
  if (!type(QStringLiteral("emailField"), email) || !type(QStringLiteral("passwordField"), password)) return false;
  pressKey(Qt::Key_Return);
  // True says the form was sent; whether the server accepted it shows in the location afterwards.
  return true;
}

bool AppDriver::signInToHome(const QString& email, const QString& password) {
  if (!signInWithEmail(email, password)) return false;
  if (QTest::qWaitFor([&] { return location() == QLatin1String("/home"); }, 15000)) return true;
  qWarning("the sign-in ended at \"%s\", not at /home", qPrintable(location()));
  return false;
}

bool AppDriver::dismissSheet(const QString& button, int appearMs) {
  if (!waitFor(button, appearMs)) return true;
  // Waits for the sheet itself to go rather than its button, so the next click is not caught by
  // it.
  return waitForSettled(button) && click(button) && waitUntilGone(QStringLiteral("modalSheet"));
}

// A size that is not reached in time fails the running test, but the caller gets no result and
// carries on.
void AppDriver::resize(QSize size) {
  window_->resize(size);
  // The root item follows the window once the resize has been handled.
  QTRY_COMPARE_WITH_TIMEOUT(window_->rootObject() ? window_->rootObject()->size() : QSizeF(), QSizeF(size), 5000);
}

QImage AppDriver::grab() const { return window_->grabWindow(); }

void warmUpWebEngine() {
  QQmlEngine engine;
  QQmlComponent warmUp(&engine);
  warmUp.setData("import QtQml\nimport QtWebEngine\nimport QtWebChannel\nQtObject {}", QUrl());
  delete warmUp.create();
}

QString runInWebView(QQuickItem* web, const QString& script) {
  QQmlComponent runner(qmlEngine(web));
  // The script is handed over as a property instead of being pasted into this source, so its
  // quotes and line breaks need no escaping. The result comes back asynchronously, which is why a
  // flag is polled below.
  runner.setData(R"(
import QtQml
QtObject {
    property var view
    property string script
    property string result
    property bool done: false
    function run() {
        view.runJavaScript(script, 1, function(value) { result = String(value); done = true; });
    }
})",
                 QUrl());
  std::unique_ptr<QObject> probe(
      runner.createWithInitialProperties({{"view", QVariant::fromValue(web)}, {"script", script}}));
  if (!probe) return {};
  QMetaObject::invokeMethod(probe.get(), "run");
  if (!QTest::qWaitFor([&] { return probe->property("done").toBool(); }, 10000)) return {};
  return probe->property("result").toString();
}

}  // namespace velmora::test
