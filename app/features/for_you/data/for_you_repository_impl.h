#pragma once

#include "app/features/for_you/data/for_you_data_source.h"
#include "app/features/for_you/domain/for_you_repository.h"

#include <memory>

namespace velmora {

// The data source's calls inside `guard`.
class ForYouRepositoryImpl : public ForYouRepository {
 public:
  explicit ForYouRepositoryImpl(std::shared_ptr<ForYouDataSource> dataSource) : dataSource_(std::move(dataSource)) {}
  QCoro::Task<Result<ForYouData>> getForYou() override;
  QCoro::Task<Result<WeekPlan>> getPlan() override;

 private:
  std::shared_ptr<ForYouDataSource> dataSource_;
};

}  // namespace velmora
