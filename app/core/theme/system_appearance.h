#pragma once

#include <QObject>

namespace velmora {

// The desktop's light or dark appearance, as far as the app can learn it.
class SystemAppearance : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  virtual bool isDark() const = 0;

 signals:
  // The desktop switched between light and dark.
  void changed();
};

}  // namespace velmora
