#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

class QQuickItem;

namespace velmora {

// Arrow keys inside a group of controls (chips, a radio list, a strip of days): set
// `ArrowGroup.orientation: Qt.Horizontal` (Left and Right) or `Qt.Vertical` (Up and Down) on the
// item holding them, and an arrow the focused control leaves unused moves the focus to the
// neighbouring control in that direction, stopping at the ends. Tab still reaches each control;
// Enter or Space still chooses.
class ArrowGroup : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("attached to an item")
  QML_ATTACHED(velmora::ArrowGroup)
  Q_PROPERTY(Qt::Orientations orientation READ orientation WRITE setOrientation NOTIFY orientationChanged)

 public:
  explicit ArrowGroup(QObject* parent = nullptr);

  static ArrowGroup* qmlAttachedProperties(QObject* object);

  Qt::Orientations orientation() const { return orientation_; }
  void setOrientation(Qt::Orientations orientation);

 signals:
  void orientationChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool step(int by);

  QPointer<QQuickItem> group_;
  Qt::Orientations orientation_;
};

}  // namespace velmora
