/*
 * Loads the ledger once on creation and again on retry, and derives what QML shows from the stored
 * state and the filter. The rows and the look are computed on every read, so a filter or language
 * change only has to emit `stateChanged`, without a new request.
 */
#include "app/features/profile/presentation/mudra_history_page.h"

#include "app/core/router/page_context.h"
#include "app/core/strings/app_strings.h"
#include "app/core/utils/detached.h"

#include <QPointer>
#include <QVariantMap>

namespace velmora {

MudraHistoryPage::MudraHistoryPage(PageContext& pages, Load load, QObject* parent)
    : QObject(parent), pages_(pages), load_(std::move(load)) {
  // Month names follow the language.
  connect(AppStrings::notifier(), &AppStringsSignals::languageChanged, this, &MudraHistoryPage::stateChanged);
  // `this->` is needed: plain `load` would be the constructor's parameter, already moved from.
  detached(this->load());
}

QCoro::Task<void> MudraHistoryPage::load() {
  state_ = ViewLoading{};
  emit stateChanged();
  QPointer<MudraHistoryPage> self(this);
  // The copy lives in the coroutine, keeping the function and its captures alive if the page is
  // destroyed during the wait.
  const Load loadEntries = load_;
  auto call = loadEntries();
  const Result<QList<MudraEntry>> result = co_await std::move(call);
  // From here on the page is reached only through `self`, as it may be gone.
  if (!self) co_return;
  if (result.isErr())
    self->state_ = ViewFailure{result.failure().message()};
  else if (result.value().isEmpty())
    self->state_ = ViewEmpty{};
  else
    self->state_ = ViewData<QList<MudraEntry>>{result.value(), false};
  emit self->stateChanged();
}

// Gives an empty list unless data is held, so callers that must tell loading or failure from no
// match have to check the state's kind.
QList<MudraEntry> MudraHistoryPage::shown() const {
  const QList<MudraEntry>* entries = state_.data();
  if (!entries) return {};
  const MudraFilter filter = filter_ == Credits  ? MudraFilter::credit
                             : filter_ == Debits ? MudraFilter::debit
                                                 : MudraFilter::all;
  return filterMudras(*entries, filter);
}

MudraHistoryPage::Look MudraHistoryPage::look() const {
  switch (state_.kind()) {
    case ViewState<QList<MudraEntry>>::Kind::Loading:
      return Loading;
    case ViewState<QList<MudraEntry>>::Kind::Empty:
      return Empty;
    case ViewState<QList<MudraEntry>>::Kind::Data:
      // Three credits under the Debits filter give NoMatch; a ledger without entries was already
      // stored as empty by `load`.
      return shown().isEmpty() ? NoMatch : List;
    case ViewState<QList<MudraEntry>>::Kind::Failure:
      break;
  }
  return Failure;
}

QVariantList MudraHistoryPage::rows() const {
  QVariantList rows;
  for (const MudraEntry& entry : shown())
    rows.append(QVariantMap{{QStringLiteral("title"), entry.title},
                            {QStringLiteral("when"), mudraWhen(entry.at)},
                            {QStringLiteral("amount"), mudraAmount(entry)},
                            {QStringLiteral("credit"), entry.credit}});
  return rows;
}

void MudraHistoryPage::onRetry() { detached(load()); }
void MudraHistoryPage::onBack() { pages_.pop(); }
void MudraHistoryPage::onProfile() { pages_.open(QStringLiteral("/profile")); }

void MudraHistoryPage::onFilter(Filter filter) {
  if (filter_ == filter) return;
  filter_ = filter;
  emit stateChanged();
}

}  // namespace velmora
