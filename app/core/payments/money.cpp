#include "app/core/payments/money.h"

#include "app/core/strings/app_strings.h"

namespace velmora {

QString Money::payLabel() { return AppStrings::payNow(); }

}  // namespace velmora
