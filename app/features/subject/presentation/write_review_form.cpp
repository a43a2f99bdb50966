#include "app/features/subject/presentation/write_review_form.h"

#include "app/core/utils/detached.h"

#include <QPointer>

namespace velmora {

WriteReviewForm::WriteReviewForm(Post post, QObject* parent) : QObject(parent), post_(std::move(post)) {}

void WriteReviewForm::setRating(int rating) {
  if (rating < 1 || rating > 5 || rating == rating_) return;
  rating_ = rating;
  emit changed();
}

void WriteReviewForm::setComment(const QString& comment) {
  if (comment == comment_) return;
  comment_ = comment;
  emit changed();
}

void WriteReviewForm::post() {
  if (!ready()) return;
  posting_ = true;
  emit changed();
  detached(send(rating_, comment_.trimmed()));
}

QCoro::Task<void> WriteReviewForm::send(int rating, QString comment) {
  QPointer<WriteReviewForm> self(this);
  const Post post = post_;
  auto sending = post(rating, std::move(comment));
  const std::optional<QString> failure = co_await std::move(sending);
  if (!self || !failure) co_return;
  self->posting_ = false;
  emit self->changed();
}

}  // namespace velmora
