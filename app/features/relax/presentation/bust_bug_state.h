#pragma once

#include "app/core/view_state/cubit.h"
#include "app/features/relax/presentation/ticker.h"

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QVariantList>

#include <functional>

namespace velmora {

struct BustBugData {
  int secondsLeft = 15;
  int score = 0;
  QList<bool> bugs;  // one per cell, row by row; true shows a bug

  bool operator==(const BustBugData&) const = default;
};

// Bust the bug: 15 seconds of tapping bugs on a grid of 20 circles that is drawn afresh every
// 1.1 seconds, whatever the taps did.
class BustBugState : public Cubit<BustBugData> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the relax page")
  Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY stateChanged)
  Q_PROPERTY(int score READ score NOTIFY stateChanged)
  Q_PROPERTY(bool ended READ ended NOTIFY stateChanged)
  Q_PROPERTY(QVariantList bugs READ bugList NOTIFY stateChanged)

 public:
  static constexpr int kSeconds = 15;
  static constexpr int kCells = 20;
  static constexpr std::chrono::milliseconds kShufflePeriod{1100};
  // The number of cells, for QML.
  enum Grid { Cells = kCells };
  Q_ENUM(Grid)

  // `coin` decides each cell (true: a bug); without one the game flips a fair coin of its own.
  BustBugState(std::shared_ptr<Clock> clock, std::function<bool()> coin = {}, QObject* parent = nullptr);

  int secondsLeft() const { return state().secondsLeft; }
  int score() const { return state().score; }
  bool ended() const { return state().secondsLeft <= 0; }
  QVariantList bugList() const;

  // A tap on a cell: a bug there scores and leaves the cell empty; an empty cell ignores it.
  Q_INVOKABLE void tap(int cell);

  void close() override;

 private:
  QList<bool> freshGrid();
  void tick();
  void shuffle();

  std::function<bool()> coin_;
  Ticker ticker_;
  Ticker shuffle_;
};

}  // namespace velmora
