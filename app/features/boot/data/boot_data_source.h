#pragma once

#include <QCoro/QCoroTask>

namespace velmora {

class BootDataSource {
 public:
  virtual ~BootDataSource() = default;
  // Whether the server refuses this release. Throws on every failure.
  virtual QCoro::Task<bool> isUpdateRequired() = 0;
  // Whether a signed-in user may go on with this device. Throws on transport failures and
  // malformed answers; an error answer or any other outcome signs out locally and gives false.
  virtual QCoro::Task<bool> hasSession() = 0;
};

}  // namespace velmora
