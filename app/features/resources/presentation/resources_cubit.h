#pragma once

#include "app/core/utils/clock.h"
#include "app/core/view_state/cubit.h"
#include "app/features/resources/presentation/resources_state.h"
#include "app/features/subject/domain/subject_use_cases.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <chrono>
#include <memory>
#include <optional>

namespace velmora {

class RewardBus;

// The use cases a unit page needs, by name.
struct ResourcesUseCases {
  std::shared_ptr<GetUnitResources> getUnitResources;
  std::shared_ptr<ReportActivity> reportActivity;
  std::shared_ptr<SubmitQuiz> submitQuiz;
  std::shared_ptr<GetQuiz> getQuiz;
};

// The state holder of one visit of a unit's resources page. Besides the unit, the tab, the open
// question and the quiz, it measures study: at most one timed session runs (a resource's type, id
// and title with a stopwatch on the injected clock); a session of 3 whole seconds or more is
// reported when it ends. Resources opened are reported at once; the server's answer brings the
// mudras earned, announced on the reward bus, and the course's and unit's new progress.
class ResourcesCubit : public Cubit<ResourcesUiState> {
  Q_OBJECT
 public:
  ResourcesCubit(ResourcesUseCases useCases, RewardBus* rewards, std::shared_ptr<Clock> clock,
                 QObject* parent = nullptr);

  // Starts afresh on `tab` and loads the unit; a running session goes on.
  QCoro::Task<void> load(QString courseId, QString unitId, ResourceTab tab = ResourceTab::notes);

  void selectTab(ResourceTab tab);
  void toggleSection(int marks);
  void toggleQuestion(const QString& questionId);
  // Shows the important-questions tab with that question and its section open.
  void focusQuestion(const QString& questionId);
  void markWatched(const QString& videoId);

  // Reports a resource as opened (0 seconds, completed).
  QCoro::Task<void> reportOpened(QString title, QString resourceId, QString type);
  // Ends the running session first.
  void startSession(const QString& title, const QString& resourceId, const QString& type);
  // Completes when the session's report (if one is due) is answered.
  QCoro::Task<void> endSession();

  void answerQuiz(const QString& questionId, int optionIndex);
  // Sends the same answers again after an attempt could not be sent.
  void resubmitQuiz();
  QCoro::Task<void> retryQuiz();

  // Ends the session (its report goes out without waiting), then closes.
  void close() override;

 private:
  struct Session {
    QString type;
    QString resourceId;
    QString title;
    std::chrono::microseconds started{};
  };

  const UnitResources* loaded() const { return state().data.data(); }
  // Whole seconds the session has run.
  int secondsOf(const Session& session) const;
  QCoro::Task<void> submit(int seconds);
  // The loaded unit with the server's new progress, when it is loaded.
  std::optional<ViewState<UnitResources>> withProgress(int courseProgress, int unitProgress) const;
  void startQuizSession();

  ResourcesUseCases useCases_;
  QPointer<RewardBus> rewards_;
  std::shared_ptr<Clock> clock_;
  std::optional<Session> session_;
  int quizSeconds_ = 0;  // of the attempt last sent, for sending it again
  quint64 loads_ = 0;
};

}  // namespace velmora
