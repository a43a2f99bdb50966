#pragma once

#include "app/core/di/app_module.h"

namespace velmora {

// The cart feature's registry entries (data, use cases, the shared cart, the payment history) and
// the cart tab's page.
AppModule cartModule();

}  // namespace velmora
