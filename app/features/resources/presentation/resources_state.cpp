/*
 * Maps tabs to and from their route names through one shared table, and derives new page states by
 * copying the current one and laying a set of changes over it.
 */
#include "app/features/resources/presentation/resources_state.h"

#include <array>

namespace velmora {

namespace {

constexpr std::array<std::pair<ResourceTab, const char*>, 5> kNames{{
    {ResourceTab::videos, "videos"},
    {ResourceTab::notes, "notes"},
    {ResourceTab::quiz, "quiz"},
    {ResourceTab::importantQuestions, "importantQuestions"},
    {ResourceTab::cheatsheet, "cheatsheet"},
}};

}  // namespace

// Matching is case-sensitive, so "quiz" finds a tab while "Quiz" gives none.
std::optional<ResourceTab> resourceTabNamed(const QString& name) {
  for (const auto& [tab, text] : kNames)
    if (name == QLatin1String(text)) return tab;
  return std::nullopt;
}

QString nameOf(ResourceTab tab) {
  for (const auto& [t, text] : kNames)
    if (t == tab) return QString::fromLatin1(text);
  return {};
}

// The first matching answer wins; none stays distinct from option 0, so test the optional itself.
std::optional<int> ResourcesUiState::answerFor(const QString& questionId) const {
  for (const QuizAnswer& a : quizAnswers)
    if (a.questionId == questionId) return a.optionIndex;
  return std::nullopt;
}

ResourcesUiState ResourcesUiState::copyWith(const Change& c) const {
  ResourcesUiState next = *this;
  if (c.data) next.data = *c.data;
  if (c.tab) next.tab = *c.tab;
  // Assigned as an optional, since the field is one too: an empty change means keep, which is why
  // emptying it takes a flag.
  if (c.openMarks) next.openMarks = c.openMarks;
  if (c.openQuestionId) next.openQuestionId = c.openQuestionId;
  if (c.quizAnswers) next.quizAnswers = *c.quizAnswers;
  if (c.quizResult) next.quizResult = c.quizResult;
  if (c.quizSubmitting) next.quizSubmitting = *c.quizSubmitting;
  if (c.quizFailure) next.quizFailure = c.quizFailure;
  // The flags run after the values, so openMarks = 5 with clearOpen ends with no open section.
  if (c.clearOpen) {
    next.openMarks.reset();
    next.openQuestionId.reset();
  }
  if (c.clearQuestion) next.openQuestionId.reset();
  if (c.clearQuizResult) next.quizResult.reset();
  if (c.clearQuizFailure) next.quizFailure.reset();
  return next;
}

}  // namespace velmora
