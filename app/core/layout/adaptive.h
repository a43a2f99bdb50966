#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

class QQuickItem;
class QQuickWindow;

namespace velmora {

// `Adaptive.isWide` on any item in QML: whether the item's window is wide. Out of a window it
// keeps the class it last had (narrow when it never had one).
class AdaptiveAttached : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(bool isWide READ isWide NOTIFY isWideChanged FINAL)
 public:
  explicit AdaptiveAttached(QObject* owner);
  bool isWide() const { return wide_; }

 signals:
  void isWideChanged();

 private:
  void follow(QQuickWindow* window);
  void update();
  QPointer<QQuickWindow> window_;
  QMetaObject::Connection widthConnection_;
  bool wide_ = false;
};

// The wide-window test: 840 logical pixels or more. Wide windows show the side navigation, frame
// stand-alone pages in a centred column and switch many screens to two columns.
class Adaptive : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Adaptive is only used as an attached property: Adaptive.isWide")
  QML_ATTACHED(velmora::AdaptiveAttached)
 public:
  static constexpr double wideFrom = 840.0;

  // False below 840 and when the width is not a number.
  static bool isWide(double logicalWidth) { return logicalWidth >= wideFrom; }

  static AdaptiveAttached* qmlAttachedProperties(QObject* owner) { return new AdaptiveAttached(owner); }
};

}  // namespace velmora
