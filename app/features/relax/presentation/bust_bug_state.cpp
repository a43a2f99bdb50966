/*
 * Runs the bug game on two independent tickers, one counting down the seconds and one redrawing
 * the grid. Each handler copies the current state and changes its own part, so a redraw keeps the
 * score and the time left. Both tickers stop together on the last second.
 */
#include "app/features/relax/presentation/bust_bug_state.h"

#include <QRandomGenerator>

namespace velmora {

BustBugState::BustBugState(std::shared_ptr<Clock> clock, std::function<bool()> coin, QObject* parent)
    : Cubit(BustBugData{}, parent), coin_(std::move(coin)), ticker_(clock), shuffle_(clock, kShufflePeriod) {
  // Must be set before freshGrid, since calling an empty std::function throws.
  if (!coin_) coin_ = [] { return QRandomGenerator::global()->bounded(2) == 1; };
  BustBugData first;
  first.bugs = freshGrid();
  emitState(std::move(first));
  ticker_.start([this] { tick(); });
  shuffle_.start([this] { shuffle(); });
}

QVariantList BustBugState::bugList() const {
  QVariantList out;
  out.reserve(state().bugs.size());
  for (bool bug : state().bugs) out << bug;
  return out;
}

void BustBugState::tap(int cell) {
  // Clearing the cell below makes a second tap on the same bug stop here, so each bug scores once.
  if (ended() || cell < 0 || cell >= state().bugs.size() || !state().bugs.at(cell)) return;
  BustBugData next = state();
  next.bugs[cell] = false;
  next.score += 1;
  emitState(std::move(next));
}

void BustBugState::close() {
  shuffle_.cancel();
  ticker_.cancel();
  Cubit::close();
}

QList<bool> BustBugState::freshGrid() {
  QList<bool> grid;
  grid.reserve(kCells);
  for (int i = 0; i < kCells; ++i) grid << coin_();
  return grid;
}

void BustBugState::tick() {
  BustBugData next = state();
  if (next.secondsLeft <= 1) {
    ticker_.cancel();
    shuffle_.cancel();
  }
  next.secondsLeft -= 1;
  emitState(std::move(next));
}

void BustBugState::shuffle() {
  BustBugData next = state();
  next.bugs = freshGrid();
  emitState(std::move(next));
}

}  // namespace velmora
