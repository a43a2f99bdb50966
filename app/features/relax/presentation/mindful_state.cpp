/*
 * Counts the guided breath down and picks the phase text, from the video's last report if there is
 * one and otherwise from the countdown.
 */
#include "app/features/relax/presentation/mindful_state.h"

#include "app/core/strings/app_strings.h"

namespace velmora {

MindfulState::MindfulState(std::shared_ptr<Clock> clock, QObject* parent)
    : Cubit(MindfulData{}, parent), ticker_(std::move(clock)) {
  connect(AppStrings::notifier(), &AppStringsSignals::languageChanged, this, &CubitBase::stateChanged);
  ticker_.start([this] { tick(); });
}

QString MindfulState::phaseText() const {
  // With 17 seconds left and no report, 3 / 2 is 1, which is odd, so the text says to breathe out.
  // A reported false still counts as a report.
  const bool in = state().videoPhase.value_or(inhaling());
  return in ? AppStrings::breatheIn() : AppStrings::breatheOut();
}

void MindfulState::onVideoPhase(bool inhaling) {
  MindfulData next = state();
  next.videoPhase = inhaling;
  emitState(next);
}

void MindfulState::close() {
  ticker_.cancel();
  Cubit::close();
}

void MindfulState::tick() {
  MindfulData next = state();
  if (next.secondsLeft <= 1) ticker_.cancel();
  next.secondsLeft -= 1;
  emitState(next);
}

}  // namespace velmora
