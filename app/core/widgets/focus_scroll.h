#pragma once

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QRectF>

class QQuickItem;
class QQuickWindow;

namespace velmora {

// Keeps the control with the keyboard focus in sight inside a scrolling page or list: set
// `FocusScroll.enabled: true` on a Flickable (or a ListView, GridView) and whenever the focus
// moves to an item inside its content, the view scrolls the least it takes to show that item
// with `margin` pixels around it (room for the focus ring). Views nested in one another each
// bring the item into their own viewport, the inner one first.
class FocusScroll : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("attached to a Flickable")
  QML_ATTACHED(velmora::FocusScroll)
  Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
  Q_PROPERTY(qreal margin READ margin WRITE setMargin NOTIFY marginChanged)
  // What covers the view's edges from above it (a pinned header, a bar at the bottom): an item
  // there is not in sight.
  Q_PROPERTY(qreal topInset MEMBER topInset_ NOTIFY insetsChanged)
  Q_PROPERTY(qreal bottomInset MEMBER bottomInset_ NOTIFY insetsChanged)

 public:
  explicit FocusScroll(QObject* parent = nullptr);

  static FocusScroll* qmlAttachedProperties(QObject* object);

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  qreal margin() const { return margin_; }
  void setMargin(qreal margin);

  // Scrolls `view` (a Flickable) so that `item`, somewhere inside its content, is in sight with
  // the view's margin around it; does nothing for an item outside the view's content.
  static void reveal(QQuickItem* view, QQuickItem* item);

 signals:
  void enabledChanged();
  void marginChanged();
  void insetsChanged();

 private slots:
  void contentChanged();

 private:
  void watch();
  void focusMoved();

  QPointer<QQuickItem> view_;
  QPointer<QQuickWindow> window_;
  QMetaObject::Connection focusConnection_;
  bool enabled_ = false;
  qreal margin_ = 12;
  qreal topInset_ = 0;
  qreal bottomInset_ = 0;
};

}  // namespace velmora
