/*
 * Reads the student's profile, swaps in a new picture ahead of the server, and signs out. Reading
 * and the picture change go through the cubit's state and end in the same load. Signing out emits
 * no state and reports only through its return value.
 */
#include "app/features/profile/presentation/cubit/profile_cubit.h"

#include <QPointer>

namespace velmora {

ProfileCubit::ProfileCubit(std::shared_ptr<GetProfile> getProfile, std::shared_ptr<SignOut> signOut,
                           std::function<void()> clearViewCache, QObject* parent)
    : Cubit(ViewLoading{}, parent),
      getProfile_(std::move(getProfile)),
      signOut_(std::move(signOut)),
      clearViewCache_(std::move(clearViewCache)) {}

QCoro::Task<void> ProfileCubit::load() {
  QPointer<ProfileCubit> self(this);
  const auto getProfile = getProfile_;
  auto call = getProfile->call();
  const Result<StudentProfile> result = co_await std::move(call);
  if (!self || self->isClosed()) co_return;
  if (result.isErr())
    self->emitState(ViewFailure{result.failure().message()});
  else
    self->emitState(ViewData<StudentProfile>{result.value(), false});
}

QCoro::Task<std::optional<QString>> ProfileCubit::signOut() {
  // Both members are copied because nothing after the wait may touch the cubit: the cache is
  // cleared even if the page has gone by then.
  const auto signOut = signOut_;
  const auto clearViewCache = clearViewCache_;
  auto call = signOut->call();
  const Result<bool> result = co_await std::move(call);
  if (clearViewCache) clearViewCache();
  if (result.isErr()) co_return result.failure().message();
  co_return std::nullopt;
}

QCoro::Task<void> ProfileCubit::setPhoto(QString url) {
  if (const StudentProfile* shown = state().data()) {
    StudentProfile next = *shown;
    next.image = url;
    emitState(ViewData<StudentProfile>{next, false});
  }
  // A failed read replaces the profile just shown with the failure.
  auto loading = load();
  co_await std::move(loading);
}

}  // namespace velmora
