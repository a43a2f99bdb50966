/*
 * Drives an exercise of three steps: letGo starts a timed release that moves step 0 to 1, and
 * finish moves step 1 to 2. Both check the step they leave, so a call out of turn changes nothing.
 */
#include "app/features/relax/presentation/worry_state.h"

#include "app/core/strings/app_strings.h"
#include "app/core/utils/detached.h"

#include <QPointer>

namespace velmora {

WorryState::WorryState(std::shared_ptr<Clock> clock, QObject* parent)
    : Cubit(WorryData{}, parent), clock_(std::move(clock)) {
  connect(AppStrings::notifier(), &AppStringsSignals::languageChanged, this, &CubitBase::stateChanged);
}

bool WorryState::canLetGo() const { return state().worry.trimmed().size() > 2; }

QString WorryState::actionButtonText() const {
  return state().action.trimmed().isEmpty() ? AppStrings::skip() : AppStrings::done();
}

void WorryState::setWorry(const QString& text) {
  WorryData next = state();
  next.worry = text;
  emitState(std::move(next));
}

void WorryState::setAction(const QString& text) {
  WorryData next = state();
  next.action = text;
  emitState(std::move(next));
}

void WorryState::letGo() {
  // The releasing flag keeps a second tap during the wait from starting a second release.
  if (state().step != 0 || state().releasing || !canLetGo()) return;
  WorryData next = state();
  next.releasing = true;
  emitState(std::move(next));
  detached(release());
}

void WorryState::finish() {
  if (state().step != 1) return;
  WorryData next = state();
  next.step = 2;
  emitState(std::move(next));
}

QCoro::Task<void> WorryState::release() {
  QPointer<WorryState> self(this);
  auto wait = clock_->sleep(kReleaseTime);
  co_await std::move(wait);
  // The screen may have gone meanwhile.
  if (!self || self->isClosed()) co_return;
  // Read again after the wait, so that text set during that second is kept.
  WorryData next = self->state();
  next.step = 1;
  next.releasing = false;
  self->emitState(std::move(next));
}

}  // namespace velmora
