#pragma once

#include "app/features/for_you/data/for_you_data_source.h"

#include <memory>

namespace velmora {

class ApiClient;

// GET /for-you and GET /for-you/plan over the REST client.
class RemoteForYouDataSource : public ForYouDataSource {
 public:
  explicit RemoteForYouDataSource(std::shared_ptr<ApiClient> api) : api_(std::move(api)) {}
  QCoro::Task<ForYouData> getForYou() override;
  QCoro::Task<WeekPlan> getPlan() override;

 private:
  std::shared_ptr<ApiClient> api_;
};

}  // namespace velmora
