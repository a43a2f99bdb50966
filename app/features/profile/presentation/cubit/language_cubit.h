#pragma once

#include "app/core/settings/language_store.h"
#include "app/core/view_state/cubit.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace velmora {

// The language page's choice: none until the stored code is read, then the code shown as chosen.
class LanguageCubit : public Cubit<std::optional<QString>> {
  Q_OBJECT
 public:
  // `rebuild` asks every view to take its texts anew; it is not waited for.
  LanguageCubit(LanguageStore store, std::function<void()> rebuild, QObject* parent = nullptr);

  QCoro::Task<void> load();
  // Switches the app's language at once (an unknown code shows English but is kept as chosen),
  // then stores the choice; a failure to store is ignored.
  QCoro::Task<void> choose(QString code);

 private:
  LanguageStore store_;
  std::function<void()> rebuild_;
};

}  // namespace velmora
