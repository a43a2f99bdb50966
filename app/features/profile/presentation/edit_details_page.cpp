/*
 * Puts the edit form's cubit in front of QML and turns its state changes into one-time events.
 * Each change is compared with the previous state: the profile's arrival fills the fields, and a
 * finished save closes the page. What the user types goes straight to the cubit, except the e-mail
 * address, which is handed over only on saving.
 */
#include "app/features/profile/presentation/edit_details_page.h"

#include "app/core/router/page_context.h"
#include "app/core/router/screen_url.h"
#include "app/core/strings/app_strings.h"
#include "app/core/utils/detached.h"

namespace velmora {

// `last_` starts as the cubit's state before loading, so `cubit_` must stay declared ahead of it.
// Connecting before the load lets `react` see the first change.
EditDetailsPage::EditDetailsPage(PageContext& pages, std::shared_ptr<EditDetailsCubit> cubit, QObject* parent)
    : QObject(parent), pages_(pages), cubit_(std::move(cubit)), last_(cubit_->state()) {
  connect(cubit_.get(), &CubitBase::stateChanged, this, &EditDetailsPage::react);
  detached(cubit_->load());
}

EditDetailsPage::~EditDetailsPage() { cubit_->close(); }

void EditDetailsPage::react() {
  const EditDetailsState& next = cubit_->state();
  if (!last_.profile && next.profile) {
    // An editable name starts as an empty field; a fixed one shows the profile's name.
    nameField_ = next.nameEditable() ? QString() : next.profile->name;
    usernameField_ = next.profile->username;
    emailField_ = next.profile->email;
    emit fieldsFilled();
  } else if (!last_.saved && next.saved && !popped_) {
    // Stays set, so a later save cannot pop a second page.
    popped_ = true;
    pages_.pop();
  }
  // Updated only after the comparisons above, which need the previous state.
  last_ = next;
  emit stateChanged();
}

QString EditDetailsPage::profileName() const {
  const auto& profile = cubit_->state().profile;
  return profile ? profile->name : QString();
}

EditDetailsPage::UsernameLine EditDetailsPage::usernameLine() const {
  const EditDetailsState& s = cubit_->state();
  if (s.checking) return Muted;
  if (s.username.isEmpty()) return NoLine;
  // The username already on the profile needs no verdict, and without a check there is none to
  // show.
  if ((s.profile && s.username == s.profile->username) || !s.check) return NoLine;
  return s.check->available ? Muted : Strong;
}

QString EditDetailsPage::usernameMessage() const {
  const EditDetailsState& s = cubit_->state();
  if (s.checking) return AppStrings::checking();
  // Past this line `check` is known to hold a value, so it can be dereferenced.
  if (usernameLine() == NoLine) return {};
  return s.check->available ? AppStrings::available() : s.check->reason;
}

QString EditDetailsPage::semesterText() const {
  const auto& semester = cubit_->state().semester;
  return semester ? AppStrings::semesterN(QString::number(*semester)) : AppStrings::select();
}

bool EditDetailsPage::saveEnabled() const {
  const EditDetailsState& s = cubit_->state();
  return s.profile && !s.saving && s.usernameOk() && !s.checking;
}

// With semester 3 chosen only the third row is `current`; with none chosen no row is.
QVariantList EditDetailsPage::semesterRows() const {
  QVariantList rows;
  const auto& semester = cubit_->state().semester;
  for (int n = 1; n <= 8; ++n)
    rows.append(QVariantMap{{QStringLiteral("number"), n},
                            {QStringLiteral("label"), AppStrings::semesterN(QString::number(n))},
                            {QStringLiteral("current"), semester && *semester == n}});
  return rows;
}

void EditDetailsPage::onBack() { pages_.pop(); }
void EditDetailsPage::onNameChanged(const QString& text) { cubit_->setName(text); }
void EditDetailsPage::onUsernameChanged(const QString& text) { detached(cubit_->setUsername(text)); }

void EditDetailsPage::onPickSemester() {
  SheetRequest request{
      qmlScreen("Velmora.Profile", "SemesterSheet"), {{QStringLiteral("page"), QVariant::fromValue(this)}}, 0, 24};
  detached(pages_.showSheet(std::move(request), this));
}

void EditDetailsPage::onSemesterChosen(int number) {
  // The same range as `semesterRows`; any other number leaves the sheet open and the semester as
  // it was.
  if (number < 1 || number > 8) return;
  pages_.closeSheet();
  cubit_->setSemester(number);
}

void EditDetailsPage::onSave(const QString& email) {
  // Asked again here, so a call that comes while a save or a username check is running does
  // nothing.
  if (!saveEnabled()) return;
  detached(cubit_->save(email));
}

}  // namespace velmora
