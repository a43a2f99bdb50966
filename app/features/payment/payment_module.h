#pragma once

#include "app/core/di/app_module.h"

namespace velmora {

// The payment feature's registry entries (the hosted checkout, the payment state holder) and the
// payment route's page.
AppModule paymentModule();

}  // namespace velmora
