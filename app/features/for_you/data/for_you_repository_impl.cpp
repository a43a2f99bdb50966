#include "app/features/for_you/data/for_you_repository_impl.h"

#include "app/core/usecase/guard.h"

namespace velmora {

QCoro::Task<Result<ForYouData>> ForYouRepositoryImpl::getForYou() { return guard(dataSource_->getForYou()); }

QCoro::Task<Result<WeekPlan>> ForYouRepositoryImpl::getPlan() { return guard(dataSource_->getPlan()); }

}  // namespace velmora
