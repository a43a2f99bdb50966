#pragma once

#include <QCoro/QCoroTask>

namespace velmora {

// Fills the registry `sl` once at start-up: services, data sources, repositories, use cases and
// page state holders, in their fixed order, then the view cache's hook. It only records builders.
QCoro::Task<void> configureDependencies();

}  // namespace velmora
