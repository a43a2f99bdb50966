/*
 * Holds the state of one suggestion sheet and runs its two requests, the options at construction
 * and the sending on demand. Both are functions passed in, and both coroutines check after their
 * wait that the object still exists and is not closed before writing a result. The view reads
 * everything back through the shared `changed` signal.
 */
#include "app/features/home/presentation/suggest_course_sheet_state.h"

#include "app/core/utils/detached.h"

#include <QPointer>

namespace velmora {

SuggestCourseSheetState::SuggestCourseSheetState(OptionsLoader optionsLoader, Sender sender, QObject* parent)
    : QObject(parent), loadOptions_(std::move(optionsLoader)), send_(std::move(sender)) {
  detached(loadOptions());
}

QCoro::Task<void> SuggestCourseSheetState::loadOptions() {
  QPointer<SuggestCourseSheetState> self(this);
  QList<SuggestionSubject> options;
  try {
    if (loadOptions_) {
      const OptionsLoader& load = loadOptions_;
      options = co_await load();
    }
  } catch (...) {
    // A failed loader leaves the free text alone on offer.
    options.clear();
  }
  if (!self || self->closed_) co_return;
  // Gives `options_` a value even when the list is empty, which is what ends `loading`.
  self->options_ = std::move(options);
  emit self->changed();
}

QVariantList SuggestCourseSheetState::rows() const {
  QVariantList rows;
  if (!options_) return rows;
  for (const SuggestionSubject& subject : *options_) {
    // Available wins over suggested: a subject that is both reads `OnVelmora`, yet is still ticked
    // below because it was suggested.
    const Label label = subject.available ? OnVelmora : subject.suggested ? Requested : NoLabel;
    rows.append(QVariantMap{{QStringLiteral("name"), subject.name},
                            {QStringLiteral("ticked"), subject.suggested || selected_.contains(subject.name)},
                            {QStringLiteral("locked"), subject.available || subject.suggested},
                            {QStringLiteral("label"), static_cast<int>(label)}});
  }
  return rows;
}

void SuggestCourseSheetState::setText(const QString& text) {
  const QString kept = text.left(maxTextLength);
  if (kept == text_) {
    // Input past the limit still tells the view to show the kept text again.
    if (kept != text) emit changed();
    return;
  }
  text_ = kept;
  emit changed();
}

// One ticked subject is enough without text. Otherwise outer spaces do not count: " ab " trims to
// 2 characters and is too short.
bool SuggestCourseSheetState::canSend() const { return !selected_.isEmpty() || text_.trimmed().size() >= 3; }

void SuggestCourseSheetState::toggle(int index) {
  if (!options_ || index < 0 || index >= options_->size()) return;
  const SuggestionSubject& subject = options_->at(index);
  if (subject.available || subject.suggested) return;
  // `removeOne` returns false when the name was not ticked, so one call both unticks and tells
  // whether to append; a subject ticked again moves to the end.
  if (!selected_.removeOne(subject.name)) selected_.append(subject.name);
  emit changed();
}

QCoro::Task<void> SuggestCourseSheetState::send() {
  if (!canSend() || sending_ || !send_) co_return;
  QPointer<SuggestCourseSheetState> self(this);
  // Set before the wait, so a second call meanwhile returns at the check above.
  sending_ = true;
  error_.reset();
  emit changed();
  const Sender& sender = send_;
  auto request = sender(selected_, text_.trimmed());
  std::optional<QString> outcome;
  try {
    outcome = co_await std::move(request);
  } catch (...) {
    // An empty string rather than no value, since having a value is what marks a failure below.
    outcome = QString();
  }
  if (!self || self->closed_) co_return;
  self->sending_ = false;
  self->done_ = !outcome.has_value();
  self->error_ = std::move(outcome);
  emit self->changed();
}

void SuggestCourseSheetState::onSend() { detached(send()); }

}  // namespace velmora
