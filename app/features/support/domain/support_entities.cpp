#include "app/features/support/domain/support_entities.h"

#include "app/core/strings/app_strings.h"

namespace velmora {

QString SupportThread::displayPreview() const { return preview.isEmpty() ? AppStrings::tapToStartAChatTo() : preview; }

}  // namespace velmora
