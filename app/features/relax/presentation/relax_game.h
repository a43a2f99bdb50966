#pragma once

#include "app/core/utils/clock.h"
#include "app/core/view_state/cubit.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace velmora {

// What an exercise's state needs from outside: the clock its timers and delays run on and, for the
// bug game, a fair coin (a generator of the game's own when none is given).
struct RelaxDeps {
  std::shared_ptr<Clock> clock = Clock::system();
  std::function<bool()> coin;
};

// An exercise screen: the QML screen of the relax module that shows it and the state that screen
// runs, made afresh each time the exercise is opened.
struct RelaxGame {
  QString screen;
  std::function<std::unique_ptr<CubitBase>(const RelaxDeps&)> makeState;
};

// The exercise of a relax slug, matched exactly (case counts); nothing for any other text.
std::optional<RelaxGame> relaxGameFor(const QString& slug);

}  // namespace velmora
