/*
 * Runs box breathing from a single count of elapsed seconds, which the ticker raises until the
 * last round is over. Phase, digit and round are all worked out from that count, so they cannot
 * drift apart.
 */
#include "app/features/relax/presentation/box_state.h"

#include "app/core/strings/app_strings.h"

namespace velmora {

BoxState::BoxState(std::shared_ptr<Clock> clock, QObject* parent)
    : Cubit(BoxData{}, parent), ticker_(std::move(clock)) {
  connect(AppStrings::notifier(), &AppStringsSignals::languageChanged, this, &CubitBase::stateChanged);
  ticker_.start([this] { tick(); });
}

QStringList BoxState::labels() {
  return {AppStrings::breatheIn2(), AppStrings::hold(), AppStrings::breatheOut2(), AppStrings::hold()};
}

// At 37 seconds, 37 / 4 is 9 and 9 % 4 is 1, the first hold.
QString BoxState::phaseLabel() const { return labels().at((state().t / kPhaseSeconds) % 4); }

QString BoxState::roundText() const { return AppStrings::roundOf(state().t / kRoundSeconds + 1); }

void BoxState::close() {
  ticker_.cancel();
  Cubit::close();
}

void BoxState::tick() {
  const BoxData next{state().t + 1};
  if (next.t >= kTotalSeconds) ticker_.cancel();
  emitState(next);
}

}  // namespace velmora
