/*
 * Shows the data categories with their ticks and guards both deletions with a question. QML's
 * calls go to the cubit, whose state changes come back through `onCubitChanged` and are passed on
 * as `stateChanged`. The open question is the page's own state with its own signal: a delete
 * button only sets it, and the answer clears it and starts the work. Leaving the page closes the
 * cubit.
 */
#include "app/features/profile/presentation/my_data_page.h"

#include "app/core/router/page_context.h"
#include "app/core/strings/app_strings.h"
#include "app/core/utils/detached.h"

#include <QVariantMap>

namespace velmora {

MyDataPage::MyDataPage(PageContext& pages, std::shared_ptr<MyDataCubit> cubit, QObject* parent)
    : QObject(parent), pages_(pages), cubit_(std::move(cubit)) {
  connect(cubit_.get(), &CubitBase::stateChanged, this, &MyDataPage::onCubitChanged);
  // "Empty" and the dialog's texts follow the language.
  connect(AppStrings::notifier(), &AppStringsSignals::languageChanged, this, &MyDataPage::stateChanged);
  connect(AppStrings::notifier(), &AppStringsSignals::languageChanged, this, &MyDataPage::confirmingChanged);
  detached(cubit_->load());
}

MyDataPage::~MyDataPage() { cubit_->close(); }

void MyDataPage::onCubitChanged() {
  emit stateChanged();
  const MyDataUiState& state = cubit_->state();
  // Acts only on the first state that reports the deletion; later changes find the flag set and do
  // not navigate again.
  if (state.accountDeleted && !accountDeleted_) {
    accountDeleted_ = true;
    // The notice and the page context are taken out first because going to /login may destroy this
    // page; nothing after `go` uses its members.
    const std::optional<QString> signOutFailure = state.notice;
    PageContext& pages = pages_;
    pages.go(QStringLiteral("/login"));
    // The account is gone; a sign-out that did not end cleanly is told there.
    if (signOutFailure) pages.showSnackBar(*signOutFailure);
  }
}

MyDataPage::Look MyDataPage::look() const {
  switch (cubit_->state().data.kind()) {
    case ViewState<MyData>::Kind::Data:
      return Data;
    case ViewState<MyData>::Kind::Failure:
      return Failure;
    // An empty state also counts as loading, as this page has no look of its own for it.
    default:
      return Loading;
  }
}

QVariantList MyDataPage::categories() const {
  QVariantList rows;
  const MyData* data = cubit_->state().data.data();
  if (!data) return rows;
  const QStringList& selected = cubit_->state().selected;
  // A count of 0 gives the translated word and `empty` true, a count of 12 gives "12" and false.
  // The flag spares QML from comparing translated text.
  for (const DataCategory& category : data->categories)
    rows.append(QVariantMap{
        {QStringLiteral("id"), category.id},
        {QStringLiteral("title"), category.title},
        {QStringLiteral("description"), category.description},
        {QStringLiteral("count"), category.count == 0 ? AppStrings::empty() : QString::number(category.count)},
        {QStringLiteral("empty"), category.count == 0},
        {QStringLiteral("ticked"), selected.contains(category.id)},
    });
  return rows;
}

QString MyDataPage::retained() const {
  const MyData* data = cubit_->state().data.data();
  return data ? data->retained : QString();
}

// Title, body and label all derive from `confirming_` and are empty while no question is open.
QString MyDataPage::confirmTitle() const {
  switch (confirming_) {
    case DeleteSelected:
      return AppStrings::deleteSelectedData();
    case DeleteAccount:
      return AppStrings::deleteYourAccount();
    case NoQuestion:
      break;
  }
  return {};
}

QString MyDataPage::confirmBody() const {
  switch (confirming_) {
    case DeleteSelected:
      return AppStrings::theTickedCategoriesWillBeDeleted();
    case DeleteAccount:
      return AppStrings::everythingTiedToYourAccountWill();
    case NoQuestion:
      break;
  }
  return {};
}

QString MyDataPage::confirmLabel() const {
  switch (confirming_) {
    case DeleteSelected:
      return AppStrings::delete_();
    case DeleteAccount:
      return AppStrings::deleteAccount();
    case NoQuestion:
      break;
  }
  return {};
}

void MyDataPage::onBack() { pages_.pop(); }
void MyDataPage::onRetry() { detached(cubit_->load()); }

// The id is looked up in the list now held, so one that is no longer there is ignored.
void MyDataPage::onToggle(const QString& id) {
  const MyData* data = cubit_->state().data.data();
  if (!data || cubit_->state().busy) return;
  for (const DataCategory& category : data->categories)
    if (category.id == id) {
      if (category.count != 0) cubit_->toggle(id);
      return;
    }
}

void MyDataPage::onDeleteSelected() {
  if (canDeleteSelected() && !busy()) setConfirming(DeleteSelected);
}

// Needs no ticked category, unlike the deletion of selected data.
void MyDataPage::onDeleteAccount() {
  if (!busy()) setConfirming(DeleteAccount);
}

void MyDataPage::onConfirmAnswered(bool yes) {
  // Kept before the reset, or neither deletion below would match. Since the question is cleared
  // first, a second answer finds NoQuestion and starts nothing.
  const Confirm question = confirming_;
  setConfirming(NoQuestion);
  if (!yes) return;
  if (question == DeleteSelected) detached(cubit_->deleteSelected());
  if (question == DeleteAccount) detached(cubit_->deleteAccount());
}

void MyDataPage::setConfirming(Confirm confirming) {
  if (confirming_ == confirming) return;
  confirming_ = confirming;
  emit confirmingChanged();
}

}  // namespace velmora
