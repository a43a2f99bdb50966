/*
 * Holds three texts and a done flag, and sets the flag only once all three texts are long enough.
 * Each change copies the state, alters the copy and emits it.
 */
#include "app/features/relax/presentation/three_good_state.h"

#include "app/core/strings/app_strings.h"

namespace velmora {

ThreeGoodState::ThreeGoodState(QObject* parent) : Cubit(ThreeGoodData{}, parent) {
  connect(AppStrings::notifier(), &AppStringsSignals::languageChanged, this, &CubitBase::stateChanged);
}

bool ThreeGoodState::ready() const {
  // " ok " trims to 2 characters and holds everything back; "run" has 3 and passes.
  for (const QString& text : state().texts)
    if (text.trimmed().size() <= 2) return false;
  return true;
}

QStringList ThreeGoodState::hints() const {
  return {AppStrings::somethingGood(1), AppStrings::somethingGood(2), AppStrings::somethingGood(3)};
}

void ThreeGoodState::setText(int index, const QString& text) {
  // An index outside the three entries is ignored.
  if (index < 0 || index >= int(state().texts.size())) return;
  ThreeGoodData next = state();
  next.texts[size_t(index)] = text;
  emitState(std::move(next));
}

void ThreeGoodState::finish() {
  if (!ready()) return;
  ThreeGoodData next = state();
  next.done = true;
  emitState(std::move(next));
}

}  // namespace velmora
