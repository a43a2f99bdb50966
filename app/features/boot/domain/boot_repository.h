#pragma once

#include "app/core/view_state/result.h"
#include "app/features/boot/domain/boot_destination.h"

#include <QCoro/QCoroTask>

namespace velmora {

class BootRepository {
 public:
  virtual ~BootRepository() = default;
  // Update gate, home or login; a failure when the decision cannot be made. Never throws.
  virtual QCoro::Task<Result<BootDestination>> resolveStartDestination() = 0;
};

}  // namespace velmora
