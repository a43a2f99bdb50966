#pragma once

#include "app/core/di/app_module.h"

namespace velmora {

// The student's own corner: the profile data, its state holders, the profile page, the payment
// history and receipt, the settings pages, and picture picking and upload.
AppModule profileModule();

}  // namespace velmora
