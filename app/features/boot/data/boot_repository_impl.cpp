#include "app/features/boot/data/boot_repository_impl.h"

#include "app/core/usecase/guard.h"

namespace velmora {

QCoro::Task<Result<BootDestination>> BootRepositoryImpl::resolveStartDestination() { return guard(resolve()); }

QCoro::Task<BootDestination> BootRepositoryImpl::resolve() {
  const bool updateRequired = co_await dataSource_->isUpdateRequired();
  if (updateRequired) co_return BootDestination::updateRequired;
  const bool session = co_await dataSource_->hasSession();
  co_return session ? BootDestination::home : BootDestination::login;
}

}  // namespace velmora
