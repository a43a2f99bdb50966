#pragma once

#include "app/core/theme/portal_bus.h"
#include "app/core/theme/system_appearance.h"

#include <QCoro/QCoroTask>

namespace velmora {

// The desktop's appearance read from the portal's colour-scheme setting (1: prefer dark,
// 2: prefer light, 0: no preference) and followed through its change signal. Without a portal
// the appearance is light.
class PortalAppearance : public SystemAppearance {
  Q_OBJECT
 public:
  // Takes ownership of the bus.
  explicit PortalAppearance(PortalBus* bus, QObject* parent = nullptr);

  // Reads the current setting once; awaited at start so the first screen has the right palette.
  QCoro::Task<> start();
  bool isDark() const override { return dark_; }

 private:
  void setScheme(const QVariant& value);
  PortalBus* bus_;
  bool dark_ = false;
};

}  // namespace velmora
