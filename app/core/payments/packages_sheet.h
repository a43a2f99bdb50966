#pragma once

#include "app/core/course/course.h"
#include "app/core/di/service_locator.h"

#include <QCoro/QCoroTask>

#include <functional>

namespace velmora {

class PageContext;

// The course packages sheet as the course pages open it. The packages feature implements it and
// registers it under this type; until it does, the course pages take their paths without packages.
class PackagesSheet {
 public:
  virtual ~PackagesSheet() = default;

  // Opens the course's packages over the whole app and completes when the sheet closes. With
  // `onContinueFree` the sheet offers the free choice: choosing it closes the sheet first, then
  // calls it without waiting.
  virtual QCoro::Task<void> show(PageContext& pages, Course course, std::function<void()> onContinueFree = {}) = 0;
};

// Whether the packages service is there.
inline bool packagesAvailable(const ServiceLocator& sl) { return sl.isRegistered<PackagesSheet>(); }

}  // namespace velmora
