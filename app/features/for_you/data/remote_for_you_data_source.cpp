#include "app/features/for_you/data/remote_for_you_data_source.h"

#include "app/core/network/api_client.h"
#include "app/features/for_you/data/for_you_json.h"

namespace velmora {

QCoro::Task<ForYouData> RemoteForYouDataSource::getForYou() {
  const auto api = api_;
  auto request = api->get(QStringLiteral("/for-you"));
  const Json answer = co_await std::move(request);
  co_return forYouFromJson(answer);
}

QCoro::Task<WeekPlan> RemoteForYouDataSource::getPlan() {
  const auto api = api_;
  auto request = api->get(QStringLiteral("/for-you/plan"));
  const Json answer = co_await std::move(request);
  co_return weekPlanFromJson(answer);
}

}  // namespace velmora
