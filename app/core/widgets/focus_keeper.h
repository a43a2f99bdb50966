#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

namespace velmora {

// Keeps the keyboard focus on its control when an action rebuilds the list around it: set
// `FocusKeeper.enabled: true` on the list (a Flickable, a ListView, a Column of delegates) or the
// page. When the control that has the focus inside goes (its delegate is destroyed, hidden,
// disabled or taken out of the window) and the focus has fallen back to what held it, the keeper
// waits for the list to settle (the next turn of the event loop, with the layout done) and gives
// the focus to the control that replaced it: the one with the same object names from the list
// down (when that one stays but takes no focus, as an answered option, the next control after
// it), else the first control at or after its place (the last one before it at the end).
// With `FocusKeeper.remember: true` (or enabled), `restore()` gives the focus back to the control
// that last had it inside (or the one with its names, else the first control): the router slot
// calls it when its page is shown again after a pop.
class FocusKeeper : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("attached to an item")
  QML_ATTACHED(velmora::FocusKeeper)
  Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
  Q_PROPERTY(bool remember READ remember WRITE setRemember NOTIFY rememberChanged)

 public:
  explicit FocusKeeper(QObject* parent = nullptr);

  static FocusKeeper* qmlAttachedProperties(QObject* object);

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool remember() const { return remember_; }
  void setRemember(bool remember);

  // Once the event loop has turned: the focus back on the control that last had it inside, or on
  // the one with its names, else on the first control inside; unless a control outside has it.
  Q_INVOKABLE void restore();

  // The page shown in `window` (the remembering scope shown and enabled there, as the top router
  // slot) takes the focus now: its control (a Tab stop) that last had it, else its first control. A control
  // inside `closing` (an overlay that just closed) is not one to go back to. False when no page is
  // shown or it has no control.
  static bool focusShownPage(QQuickWindow* window, QQuickItem* closing = nullptr);

  // A page that has just replaced the pages before it (signing in or out, the end of a flow,
  // another tab) takes the focus once it has settled, unless a control or an overlay took it: the
  // control named as the one that last had the focus on a page (the same tab of the side
  // navigation), else its first control.
  Q_INVOKABLE void enterNewPage();

 signals:
  void enabledChanged();
  void rememberChanged();

 private:
  void watch();
  void focusMoved();
  void follow(QQuickItem* item);
  void lost();
  void settle();
  bool fellBack(QQuickItem* focused) const;
  // The control that took the place of the lost one: the one with its names, else (`byPlace`) the
  // first control after it or at or after its place.
  QQuickItem* replacement(bool byPlace) const;
  QQuickItem* firstControl() const;

  QPointer<QQuickItem> scope_;
  QPointer<QQuickWindow> window_;
  QMetaObject::Connection focusConnection_;
  // The control that last had the focus inside, what it is known by and where it was.
  QPointer<QQuickItem> focused_;
  QStringList key_;
  QPointer<QQuickItem> reference_;
  QRectF place_;
  // The focus scopes above it, which the focus falls back to as it goes.
  QList<QPointer<QQuickItem>> holders_;
  QList<QMetaObject::Connection> itemConnections_;
  // What took the focus inside while the control was going.
  QPointer<QQuickItem> fallback_;
  bool pending_ = false;
  bool returning_ = false;
  // A control of the scope has had the focus at some time (a page shown for the first time keeps
  // its own focus).
  bool followed_ = false;
  // The lost control lies in a list with a keeper of its own, or in an overlay.
  bool handledInside_ = false;
  bool enabled_ = false;
  bool remember_ = false;
};

}  // namespace velmora
