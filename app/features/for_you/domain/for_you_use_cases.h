#pragma once

#include "app/core/usecase/use_case.h"
#include "app/features/for_you/domain/for_you_repository.h"

#include <memory>

namespace velmora {

// The student's dashboard.
class GetForYou : public UseCase<ForYouData, NoParams> {
 public:
  explicit GetForYou(std::shared_ptr<ForYouRepository> repository) : repository_(std::move(repository)) {}
  QCoro::Task<Result<ForYouData>> call(NoParams = {}) override { return repository_->getForYou(); }

 private:
  std::shared_ptr<ForYouRepository> repository_;
};

// The student's weekly study plan.
class GetStudyPlan : public UseCase<WeekPlan, NoParams> {
 public:
  explicit GetStudyPlan(std::shared_ptr<ForYouRepository> repository) : repository_(std::move(repository)) {}
  QCoro::Task<Result<WeekPlan>> call(NoParams = {}) override { return repository_->getPlan(); }

 private:
  std::shared_ptr<ForYouRepository> repository_;
};

}  // namespace velmora
