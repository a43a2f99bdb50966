#pragma once

#include "app/core/view_state/view_state.h"
#include "app/features/subject/domain/entities/study_activity.h"
#include "app/features/subject/domain/entities/unit_resources.h"

#include <QString>

#include <optional>

namespace velmora {

// The tabs of the unit resources page, in their order; the names are the route's `tab` values.
enum class ResourceTab { videos, notes, quiz, importantQuestions, cheatsheet };

// The tab named exactly `name` ("videos", "notes", "quiz", "importantQuestions", "cheatsheet").
std::optional<ResourceTab> resourceTabNamed(const QString& name);
QString nameOf(ResourceTab tab);

// The unit resources page's state: the unit, the selected tab, the open important-question
// section and question, and the quiz attempt.
struct ResourcesUiState {
  ViewState<UnitResources> data = ViewLoading{};
  ResourceTab tab = ResourceTab::notes;
  std::optional<int> openMarks;           // the open section's marks
  std::optional<QString> openQuestionId;  // the open question
  QuizAnswers quizAnswers;                // in the order given
  std::optional<QuizResult> quizResult;   // of the last attempt sent
  bool quizSubmitting = false;
  std::optional<QString> quizFailure;  // why the last attempt could not be sent

  // The option chosen for a question, or none.
  std::optional<int> answerFor(const QString& questionId) const;

  struct Change {
    std::optional<ViewState<UnitResources>> data;
    std::optional<ResourceTab> tab;
    std::optional<int> openMarks;
    std::optional<QString> openQuestionId;
    std::optional<QuizAnswers> quizAnswers;
    std::optional<QuizResult> quizResult;
    std::optional<bool> quizSubmitting;
    std::optional<QString> quizFailure;
    bool clearOpen = false;        // no open section nor question
    bool clearQuestion = false;    // no open question
    bool clearQuizResult = false;  // no result
    bool clearQuizFailure = false;
  };
  // A flag wins over a value given for the field it clears.
  ResourcesUiState copyWith(const Change& change) const;

  bool operator==(const ResourcesUiState&) const = default;
};

}  // namespace velmora
