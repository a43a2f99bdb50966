#include "app/core/update/mac_update_state.h"

#include <cmath>

namespace velmora {

bool MacUpdateState::isFailure() const { return state == QLatin1String("error") || state == QLatin1String("none"); }

QString MacUpdateState::label() const {
  if (state == QLatin1String("downloading")) {
    if (!progress) return QStringLiteral("Downloading\u2026");
    // std::round takes halves away from zero.
    const auto percent = static_cast<long long>(std::round(*progress * 100.0));
    return QStringLiteral("Downloading %1%").arg(percent);
  }
  if (state == QLatin1String("extracting")) return QStringLiteral("Preparing\u2026");
  if (state == QLatin1String("installing")) return QStringLiteral("Installing\u2026");
  return QStringLiteral("Checking\u2026");
}

}  // namespace velmora
