/*
 * Maps a relax slug to its QML screen and to a function that makes its state. Nothing is created
 * during the lookup; the caller runs the function with its own clock and coin when it opens the
 * exercise. The slugs are the same seven the built-in catalogue uses, so a slug renamed in one
 * place must be renamed in the other.
 */
#include "app/features/relax/presentation/relax_game.h"

#include "app/features/relax/presentation/box_state.h"
#include "app/features/relax/presentation/bust_bug_state.h"
#include "app/features/relax/presentation/grounding_state.h"
#include "app/features/relax/presentation/mindful_state.h"
#include "app/features/relax/presentation/strengths_state.h"
#include "app/features/relax/presentation/three_good_state.h"
#include "app/features/relax/presentation/worry_state.h"

namespace velmora {

std::optional<RelaxGame> relaxGameFor(const QString& slug) {
  using Make = std::function<std::unique_ptr<CubitBase>(const RelaxDeps&)>;
  struct Entry {
    const char16_t* slug;
    const char* screen;
    Make make;
  };
  // Built once, on the first call, and shared by later ones. The makers capture nothing and take
  // their dependencies as an argument, so no clock or coin is held here.
  static const Entry kGames[] = {
      {u"mindful_meditation", "MindfulMeditationGame",
       [](const RelaxDeps& d) { return std::make_unique<MindfulState>(d.clock); }},
      {u"bust_the_bug", "BustBugGame",
       [](const RelaxDeps& d) { return std::make_unique<BustBugState>(d.clock, d.coin); }},
      {u"box_breathing", "BoxBreathingGame", [](const RelaxDeps& d) { return std::make_unique<BoxState>(d.clock); }},
      {u"grounding", "GroundingGame", [](const RelaxDeps&) { return std::make_unique<GroundingState>(); }},
      {u"worry_dump", "WorryDumpGame", [](const RelaxDeps& d) { return std::make_unique<WorryState>(d.clock); }},
      {u"three_good_things", "ThreeGoodThingsGame",
       [](const RelaxDeps&) { return std::make_unique<ThreeGoodState>(); }},
      {u"confidence_boost", "StrengthsGame", [](const RelaxDeps&) { return std::make_unique<StrengthsState>(); }},
  };
  for (const Entry& game : kGames)
    if (slug == QStringView(game.slug)) return RelaxGame{QString::fromLatin1(game.screen), game.make};
  return std::nullopt;
}

}  // namespace velmora
