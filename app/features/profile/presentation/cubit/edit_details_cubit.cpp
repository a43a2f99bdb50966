/*
 * Runs the edit form as a series of state copies: each step takes the current state, changes some
 * members and emits the result. After every wait on a use case or the clock, the coroutines check
 * that the cubit still exists and is open, then read the state afresh, so edits made meanwhile are
 * not overwritten by an old copy. `load` has to succeed before `save` does anything, since the
 * change is worked out against the loaded profile.
 */
#include "app/features/profile/presentation/cubit/edit_details_cubit.h"

#include <QPointer>

namespace velmora {

EditDetailsCubit::EditDetailsCubit(std::shared_ptr<GetProfile> getProfile, std::shared_ptr<UpdateProfile> updateProfile,
                                   std::shared_ptr<CheckUsername> checkUsername, std::shared_ptr<Clock> clock,
                                   QObject* parent)
    : Cubit(EditDetailsState{}, parent),
      getProfile_(std::move(getProfile)),
      updateProfile_(std::move(updateProfile)),
      checkUsername_(std::move(checkUsername)),
      clock_(std::move(clock)) {}

QCoro::Task<void> EditDetailsCubit::load() {
  // Becomes null if the cubit is destroyed during the wait, so members are reached through `self`
  // afterwards. The use case is copied to a local for the same reason.
  QPointer<EditDetailsCubit> self(this);
  const auto getProfile = getProfile_;
  auto call = getProfile->call();
  const Result<StudentProfile> result = co_await std::move(call);
  if (!self || self->isClosed()) co_return;
  EditDetailsState next = self->state();
  if (result.isErr()) {
    next.error = result.failure().message();
  } else {
    next.profile = result.value();
    next.username = result.value().username;
    // A semester of 0 counts as none chosen, so the field is left as it was.
    if (result.value().semester != 0) next.semester = result.value().semester;
  }
  self->emitState(std::move(next));
}

void EditDetailsCubit::setName(const QString& text) {
  EditDetailsState next = state();
  next.name = text;
  next.error.reset();
  emitState(std::move(next));
}

void EditDetailsCubit::setSemester(qint64 semester) {
  EditDetailsState next = state();
  next.semester = semester;
  next.error.reset();
  emitState(std::move(next));
}

QCoro::Task<void> EditDetailsCubit::setUsername(QString text) {
  const QString username = text.trimmed().toLower();
  // Taken even when nothing will be asked, so that clearing the field or returning to the own name
  // also cancels an earlier wait.
  const quint64 ticket = ++checkTicket_;
  const bool own = state().profile && username == state().profile->username;
  EditDetailsState next = state();
  next.username = username;
  // The old verdict belongs to another text; keeping it would let `usernameOk` approve a name that
  // was not checked.
  next.check.reset();
  next.error.reset();
  const bool ask = !username.isEmpty() && !own;
  next.checking = ask;
  emitState(std::move(next));
  if (!ask || isClosed()) co_return;
  auto checking = checkLater(ticket, username);
  co_await std::move(checking);
}

QCoro::Task<void> EditDetailsCubit::checkLater(quint64 ticket, QString username) {
  QPointer<EditDetailsCubit> self(this);
  const auto clock = clock_;
  auto waiting = clock->sleep(checkDelay);
  co_await std::move(waiting);
  // Typing "ash" and then "asha" within 400 ms takes tickets 1 and 2; the first wait wakes, finds
  // 2 and ends without asking.
  if (!self || self->isClosed() || self->checkTicket_ != ticket) co_return;

  const auto checkUsername = checkUsername_;
  auto call = checkUsername->call(username);
  const Result<UsernameCheck> result = co_await std::move(call);
  // Compares the name, not the ticket: an answer still holds if the student typed something else
  // and came back to the same name.
  if (!self || self->isClosed() || self->state().username != username) co_return;
  EditDetailsState next = self->state();
  next.checking = false;
  if (result.isErr())
    next.error = result.failure().message();
  else
    next.check = result.value();
  self->emitState(std::move(next));
}

QCoro::Task<void> EditDetailsCubit::save(QString email) {
  // The `saving` flag keeps a second press from sending the change twice.
  if (!state().profile || state().saving) co_return;
  EditDetailsState busy = state();
  busy.saving = true;
  busy.error.reset();
  emitState(busy);

  // Refers into `busy`, a local snapshot, so edits made while the save runs do not alter what is
  // compared or sent.
  const StudentProfile& profile = *busy.profile;
  ProfileChange change;
  const QString name = busy.name.trimmed();
  if (busy.nameEditable() && !name.isEmpty() && name != profile.name) change.name = name;
  const QString mail = email.trimmed();
  if (mail != profile.email) change.email = mail;
  // With 3 loaded and 4 chosen, 4 is sent; with 3 still chosen or nothing chosen, the member stays
  // absent.
  if (busy.semester && *busy.semester != profile.semester) change.semester = busy.semester;
  if (busy.username != profile.username) change.username = busy.username;

  QPointer<EditDetailsCubit> self(this);
  const auto updateProfile = updateProfile_;
  auto call = updateProfile->call(change);
  const Result<StudentProfile> result = co_await std::move(call);
  if (!self || self->isClosed()) co_return;
  EditDetailsState next = self->state();
  next.saving = false;
  if (result.isErr()) {
    next.error = result.failure().message();
  } else {
    next.saved = true;
    // Later saves compare against this new profile. Once the name is no longer the default,
    // `nameEditable` turns false as well.
    next.profile = result.value();
  }
  self->emitState(std::move(next));
}

void EditDetailsCubit::close() {
  // A wait still pending now holds an outdated ticket and ends without asking the server.
  ++checkTicket_;
  Cubit::close();
}

}  // namespace velmora
