#pragma once

namespace velmora {

// Where a start of the app lands.
enum class BootDestination {
  login,
  home,
  // Handled by the splash page, though no decision gives it today.
  onboarding,
  updateRequired,
  // The decision could not be made; the splash offers a retry.
  unreachable,
};

}  // namespace velmora
