#pragma once

#include "app/core/view_state/cubit.h"
#include "app/core/view_state/view_state.h"
#include "app/features/profile/domain/profile_use_cases.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace velmora {

using ProfileState = ViewState<StudentProfile>;

// The profile page's student: loaded on demand, replaced by a new picture at once, and the
// sign-out. Made anew for each page, which closes it when it goes.
class ProfileCubit : public Cubit<ProfileState> {
  Q_OBJECT
 public:
  ProfileCubit(std::shared_ptr<GetProfile> getProfile, std::shared_ptr<SignOut> signOut,
               std::function<void()> clearViewCache, QObject* parent = nullptr);

  // No loading state first: whatever is shown stays until the answer replaces it.
  QCoro::Task<void> load();
  // Signs out and clears the view cache, whatever the sign-out's outcome. Completes with the
  // failure's message when a step of the sign-out really failed.
  QCoro::Task<std::optional<QString>> signOut();
  // Shows the new picture at once (when a profile is shown), then reads the profile afresh.
  QCoro::Task<void> setPhoto(QString url);

 private:
  std::shared_ptr<GetProfile> getProfile_;
  std::shared_ptr<SignOut> signOut_;
  std::function<void()> clearViewCache_;
};

}  // namespace velmora
