/*
 * Keeps the chosen language code as its state, reading it from the store and writing it back.
 */
#include "app/features/profile/presentation/cubit/language_cubit.h"

#include "app/core/strings/app_strings.h"

#include <QPointer>

namespace velmora {

LanguageCubit::LanguageCubit(LanguageStore store, std::function<void()> rebuild, QObject* parent)
    : Cubit(std::nullopt, parent), store_(store), rebuild_(std::move(rebuild)) {}

QCoro::Task<void> LanguageCubit::load() {
  QPointer<LanguageCubit> self(this);
  auto reading = store_.get();
  const QString code = co_await std::move(reading);
  if (!self) co_return;
  self->emitState(code);
}

QCoro::Task<void> LanguageCubit::choose(QString code) {
  AppStrings::use(code);
  emitState(code);
  QPointer<LanguageCubit> self(this);
  // The local copy lives in the coroutine, so storing can finish without the cubit.
  LanguageStore store = store_;
  auto storing = store.set(code);
  co_await std::move(storing);
  // Runs only after storing has ended, and not if the cubit is gone or `rebuild_` is empty.
  if (self && self->rebuild_) self->rebuild_();
}

}  // namespace velmora
