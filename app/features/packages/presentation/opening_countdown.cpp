/*
 * Turns an opening time into countdown text and keeps that text fresh once a second. Each start
 * makes a new shared run flag and hands it to a detached coroutine, which sleeps on the clock's
 * ticks and calls back into the object; cancelling sets the flag instead of interrupting the
 * sleep. The remaining time is worked out from the wall clock at each read, so a late tick delays
 * a refresh but does not falsify the count.
 */
#include "app/features/packages/presentation/opening_countdown.h"

#include "app/core/strings/app_strings.h"
#include "app/core/theme/app_colors.h"
#include "app/core/utils/detached.h"

#include <QPointer>

namespace velmora {

QString clockText(std::chrono::milliseconds duration) {
  const qint64 ms = duration.count();
  // Rounding up keeps the text above zero until the time is really over: 1 ms gives 00:00:01, and
  // 3660001 ms gives 3661 s and so 01:01:01. Zero and negative durations give 00:00:00.
  const qint64 s = ms <= 0 ? 0 : (ms + 999) / 1000;
  const auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
  return two(s / 3600) + QLatin1Char(':') + two((s / 60) % 60) + QLatin1Char(':') + two(s % 60);
}

QString countdownText(const std::optional<QDateTime>& opensAt, const QDateTime& now) {
  if (!opensAt) return AppStrings::packAwaitingExam();
  const qint64 left = now.msecsTo(*opensAt);
  if (left > 0) return AppStrings::packOpensIn(clockText(std::chrono::milliseconds(left)));
  return AppStrings::packNotOpenYet();
}

CountdownClock* CountdownClock::system(QObject* parent) {
  return new CountdownClock(
      Clock::system(), [] { return QDateTime::currentDateTime(); }, parent);
}

OpeningCountdown::OpeningCountdown(QObject* parent) : QObject(parent) {}

OpeningCountdown::~OpeningCountdown() { cancel(); }

QVariant OpeningCountdown::opensAt() const { return opensAt_ ? QVariant(*opensAt_) : QVariant(); }

void OpeningCountdown::setOpensAt(const QVariant& value) {
  std::optional<QDateTime> next;
  if (value.metaType() == QMetaType::fromType<QDateTime>() && value.toDateTime().isValid()) next = value.toDateTime();
  if (next == opensAt_) return;
  opensAt_ = next;
  emit opensAtChanged();
  emit textChanged();
  // Before completion the clock may not be set yet, so starting is left to componentComplete.
  if (complete_) start();
}

void OpeningCountdown::setClock(CountdownClock* clock) {
  if (clock == clock_) return;
  clock_ = clock;
  emit clockChanged();
  emit textChanged();
  if (complete_) start();
}

CountdownClock* OpeningCountdown::effectiveClock() {
  if (clock_) return clock_;
  if (!systemClock_) systemClock_ = CountdownClock::system(this);
  return systemClock_;
}

QString OpeningCountdown::text() const {
  return countdownText(opensAt_, const_cast<OpeningCountdown*>(this)->effectiveClock()->now());
}

bool OpeningCountdown::counting() const {
  return opensAt_ && const_cast<OpeningCountdown*>(this)->effectiveClock()->now() < *opensAt_;
}

void OpeningCountdown::componentComplete() {
  complete_ = true;
  start();
}

void OpeningCountdown::start() {
  cancel();
  if (!counting()) return;
  run_ = std::make_shared<Run>();
  detached(loop(run_, effectiveClock()->ticks(), this));
}

void OpeningCountdown::cancel() {
  // A loop still waiting finds the flag when it wakes and ends without a tick.
  if (run_) run_->cancelled = true;
  run_.reset();
}

void OpeningCountdown::tick() {
  emit textChanged();
  if (counting()) return;
  // The run ends before the signal, so a handler that sets a new opening time starts a run that
  // this cancel does not stop.
  cancel();
  emit opened();
}

QCoro::Task<void> OpeningCountdown::loop(std::shared_ptr<Run> run, std::shared_ptr<Clock> ticks,
                                         OpeningCountdown* self) {
  constexpr std::chrono::microseconds period = std::chrono::seconds(1);
  // The deadline advances by whole periods rather than being measured from each wake-up, so time
  // spent in a tick does not add up as drift.
  auto next = ticks->now() + period;
  while (!run->cancelled) {
    auto wait = ticks->sleep(next - ticks->now());
    co_await std::move(wait);
    // The flag is cleared before the countdown goes, so `self` is alive whenever it is unset.
    if (run->cancelled) co_return;
    self->tick();
    next += period;
  }
}

QColor PackageKit::pickedWash() {
  QColor c = picked();
  c.setAlphaF(0.22f);
  return c;
}

QColor PackageKit::pickedInk() { return AppColors::onFill(picked()); }

}  // namespace velmora
