/*
 * Holds the picks of the strengths exercise and the texts that depend on them. Picks are stored as
 * positions in the fixed list, not as words, so they survive a language change and the texts are
 * simply read again. Reordering that list would change what a stored pick means.
 */
#include "app/features/relax/presentation/strengths_state.h"

#include "app/core/strings/app_strings.h"

namespace velmora {

StrengthsState::StrengthsState(QObject* parent) : Cubit(StrengthsData{}, parent) {
  connect(AppStrings::notifier(), &AppStringsSignals::languageChanged, this, &CubitBase::stateChanged);
}

QStringList StrengthsState::all() {
  return {AppStrings::curious(),
          AppStrings::persistent(),
          AppStrings::organised(),
          AppStrings::creative(),
          AppStrings::kind(),
          AppStrings::focused(),
          AppStrings::resilient(),
          AppStrings::aQuickLearner(),
          AppStrings::calmUnderPressure(),
          AppStrings::hardWorking(),
          AppStrings::goodAtAskingForHelp(),
          AppStrings::determined()};
}

QVariantList StrengthsState::pickedFlags() const {
  QVariantList flags;
  for (int i = 0; i < all().size(); ++i) flags << state().picked.contains(i);
  return flags;
}

QString StrengthsState::heading() const {
  return full() ? AppStrings::readThisOutLoud() : AppStrings::pick3ThatDescribeYou();
}

QString StrengthsState::subheading() const {
  return full() ? AppStrings::sayItSlowlyAndMeanIt() : AppStrings::pickedOfThree(pickedCount());
}

// The words follow the order of picking, not of the list: picks 4, 0, 2 give kind, curious,
// organised. The check for a full set keeps the three lookups in range.
QString StrengthsState::affirmation() const {
  if (!full()) return {};
  const QStringList names = all();
  const QList<int>& p = state().picked;
  return AppStrings::iAmAndIHave(names.at(p[0]).toLower(), names.at(p[1]).toLower(), names.at(p[2]).toLower());
}

void StrengthsState::toggle(int index) {
  if (ended() || index < 0 || index >= all().size()) return;
  StrengthsData next = state();
  // A picked word can be dropped even when the set is full; a new one is then ignored until a
  // place is free.
  if (next.picked.contains(index))
    next.picked.removeOne(index);
  else if (next.picked.size() < kPicks)
    next.picked << index;
  emitState(std::move(next));
}

void StrengthsState::clear() {
  StrengthsData next = state();
  next.picked.clear();
  emitState(std::move(next));
}

void StrengthsState::finish() {
  // Finishing takes a full set, and once done is set toggle changes nothing more.
  if (!full()) return;
  StrengthsData next = state();
  next.done = true;
  emitState(std::move(next));
}

}  // namespace velmora
