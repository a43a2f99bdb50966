#pragma once

#include "app/features/boot/data/boot_data_source.h"
#include "app/features/boot/domain/boot_repository.h"

#include <memory>

namespace velmora {

class BootRepositoryImpl : public BootRepository {
 public:
  explicit BootRepositoryImpl(std::shared_ptr<BootDataSource> dataSource) : dataSource_(std::move(dataSource)) {}
  // A required update wins without asking for the session.
  QCoro::Task<Result<BootDestination>> resolveStartDestination() override;

 private:
  QCoro::Task<BootDestination> resolve();
  std::shared_ptr<BootDataSource> dataSource_;
};

}  // namespace velmora
