#include "app/core/rewards/mudra_reward.h"

#include <QMetaObject>
#include <cmath>

namespace velmora {

namespace {

QString textOf(const nlohmann::ordered_json& v) {
  if (v.is_string()) return QString::fromStdString(v.get<std::string>());
  if (v.is_null()) return {};
  return QString::fromStdString(v.dump());
}

}  // namespace

QList<MudraReward> MudraReward::listFrom(const nlohmann::ordered_json& json) {
  using nlohmann::ordered_json;
  if (json.is_null()) return {};
  if (!json.is_array()) throw ordered_json::type_error::create(302, "mudras_earned is not a list", &json);
  QList<MudraReward> out;
  for (const auto& item : json) {
    if (!item.is_object()) throw ordered_json::type_error::create(302, "a reward is not an object", &item);
    const auto amount = item.find("amount");
    if (amount == item.end() || !amount->is_number())
      throw ordered_json::type_error::create(302, "a reward has no numeric amount", &item);
    const auto reason = item.find("reason");
    // std::round rounds halves away from zero.
    out.append(
        {static_cast<int>(std::lround(amount->get<double>())), reason == item.end() ? QString() : textOf(*reason)});
  }
  return out;
}

void RewardBus::announce(const QList<MudraReward>& rewards) {
  if (rewards.isEmpty()) return;
  QMetaObject::invokeMethod(
      this, [this, rewards] { emit announced(rewards); }, Qt::QueuedConnection);
}

}  // namespace velmora
