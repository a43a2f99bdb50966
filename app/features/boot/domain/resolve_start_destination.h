/*
 * Passes the start decision through to the boot repository unchanged, and shares ownership of that
 * repository so it lives at least as long as the use case.
 */
#pragma once

#include "app/core/usecase/use_case.h"
#include "app/features/boot/domain/boot_repository.h"

#include <memory>

namespace velmora {

class ResolveStartDestination : public UseCase<BootDestination, NoParams> {
 public:
  explicit ResolveStartDestination(std::shared_ptr<BootRepository> repository) : repository_(std::move(repository)) {}
  QCoro::Task<Result<BootDestination>> call(NoParams = {}) override { return repository_->resolveStartDestination(); }

 private:
  std::shared_ptr<BootRepository> repository_;
};

}  // namespace velmora
