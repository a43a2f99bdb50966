#include "app/core/di/service_locator.h"

namespace velmora {

ServiceLocator sl;

void ServiceLocator::add(std::type_index type, Kind kind, std::function<std::shared_ptr<void>()> build) {
  if (entries_.count(type)) throw std::logic_error(std::string("registered twice: ") + type.name());
  entries_.emplace(type, Entry{kind, std::move(build), nullptr});
  order_.push_back(type);
}

std::shared_ptr<void> ServiceLocator::resolve(std::type_index type) {
  auto it = entries_.find(type);
  if (it == entries_.end()) throw std::logic_error(std::string("not registered: ") + type.name());
  if (it->second.kind == Kind::Factory) return it->second.build();
  if (!it->second.instance) {
    // Building may look up (and so insert into) other entries: keep no iterator across it.
    auto built = it->second.build();
    entries_.at(type).instance = std::move(built);
  }
  return entries_.at(type).instance;
}

std::vector<std::string> ServiceLocator::registrationOrder() const {
  std::vector<std::string> names;
  names.reserve(order_.size());
  for (const auto& t : order_) names.emplace_back(t.name());
  return names;
}

void ServiceLocator::reset() {
  // Singletons may hold others; drop them after the map is gone from view.
  auto entries = std::move(entries_);
  entries_.clear();
  order_.clear();
}

}  // namespace velmora
