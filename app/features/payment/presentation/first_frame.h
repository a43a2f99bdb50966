#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>

namespace velmora {

// Tells when the first frame with it in a window has been drawn: `drawn` turns true once, after
// that window's next frame swap (a window not yet shown draws none). The payment screens count
// their entrance delays from it, so a slow first frame does not eat into them.
class FirstFrame : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool drawn READ isDrawn NOTIFY drawnChanged FINAL)

 public:
  explicit FirstFrame(QQuickItem* parent = nullptr);

  bool isDrawn() const { return drawn_; }

 signals:
  void drawnChanged();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  void watch(QQuickWindow* window);

  bool drawn_ = false;
  QMetaObject::Connection swapped_;
};

}  // namespace velmora
