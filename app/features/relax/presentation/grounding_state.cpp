/*
 * Walks through the five senses on button presses alone, with no timer. A press either counts one
 * more thing found or, once the step's count is reached, moves on and resets the count. Going
 * through all of it takes 20 presses: 15 things and 5 moves.
 */
#include "app/features/relax/presentation/grounding_state.h"

#include "app/core/strings/app_strings.h"

namespace velmora {

namespace {

struct Sense {
  int count;
  // A function, not a finished text, so the phrase is read in the language current at each call.
  QString (*phrase)();
  int glyph;
};

// Lucide: eye, hand, ear, flower-2, cherry.
const Sense kSenses[GroundingState::kSteps] = {
    {5, &AppStrings::thingsYouCanSee, 57530},  {4, &AppStrings::thingsYouCanFeel, 57815},
    {3, &AppStrings::thingsYouCanHear, 58242}, {2, &AppStrings::thingsYouCanSmell, 58068},
    {1, &AppStrings::thingYouCanTaste, 58192},
};

}  // namespace

GroundingState::GroundingState(QObject* parent) : Cubit(GroundingData{}, parent) {
  connect(AppStrings::notifier(), &AppStringsSignals::languageChanged, this, &CubitBase::stateChanged);
}

// The ended check comes first because the step is then 5, one past the last table entry.
int GroundingState::count() const { return ended() ? 0 : kSenses[state().step].count; }

int GroundingState::glyph() const { return ended() ? 0 : kSenses[state().step].glyph; }

QString GroundingState::heading() const {
  if (ended()) return {};
  const Sense& sense = kSenses[state().step];
  return AppStrings::notice(sense.count, sense.phrase());
}

QString GroundingState::buttonText() const {
  if (state().found < count()) return AppStrings::iFoundOne();
  return state().step == kSteps - 1 ? AppStrings::finish() : AppStrings::next();
}

void GroundingState::press() {
  if (ended()) return;
  GroundingData next = state();
  if (next.found < count()) {
    next.found += 1;
  } else {
    next.step += 1;
    next.found = 0;
  }
  emitState(next);
}

}  // namespace velmora
