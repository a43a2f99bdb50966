#pragma once

#include <QCoro/QCoroTask>

#include <functional>

namespace velmora {

// Fills the registry `sl` once at start-up: services, data sources, repositories, use cases and
// page state holders, in their fixed order, then the view cache's hook. It only records builders.
QCoro::Task<void> configureDependencies();

// Joins between features that do not know each other. The cart and the bookmarks set theirs when
// they exist; until then the hooks do only their own part.
struct RegistryHooks {
  // Reloads the shared cart without waiting.
  std::function<void()> reloadCart;
  // Empties the shared bookmarks.
  std::function<void()> resetBookmarks;
};
RegistryHooks& registryHooks();

// Called once by the payment flow when the server verified a payment: the pages that show what
// the student owns reload, and so does the cart.
void onPaymentVerified();

}  // namespace velmora
