#pragma once

#include "app/core/utils/clock.h"
#include "app/core/view_state/cubit.h"
#include "app/features/profile/domain/profile_use_cases.h"
#include "app/features/profile/presentation/cubit/edit_details_state.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <memory>

namespace velmora {

// The edit-details form: loads the profile, keeps the edits, asks the server about a wished-for
// username once typing has paused, and saves only what changed.
class EditDetailsCubit : public Cubit<EditDetailsState> {
  Q_OBJECT
 public:
  static constexpr std::chrono::milliseconds checkDelay{400};

  EditDetailsCubit(std::shared_ptr<GetProfile> getProfile, std::shared_ptr<UpdateProfile> updateProfile,
                   std::shared_ptr<CheckUsername> checkUsername, std::shared_ptr<Clock> clock,
                   QObject* parent = nullptr);

  QCoro::Task<void> load();
  void setName(const QString& text);
  void setSemester(qint64 semester);
  // Asks nothing for an empty name or the profile's own; otherwise asks 400 ms after the last
  // call. A verdict for a name the student has since typed past is dropped.
  QCoro::Task<void> setUsername(QString text);
  // Sends the change against the loaded profile; an e-mail field left as loaded is not sent.
  QCoro::Task<void> save(QString email);
  // Also drops the pending username check.
  void close() override;

 private:
  QCoro::Task<void> checkLater(quint64 ticket, QString username);

  std::shared_ptr<GetProfile> getProfile_;
  std::shared_ptr<UpdateProfile> updateProfile_;
  std::shared_ptr<CheckUsername> checkUsername_;
  std::shared_ptr<Clock> clock_;
  // Bumped by every `setUsername`, so only the latest pending wait goes on to ask.
  quint64 checkTicket_ = 0;
};

}  // namespace velmora
