#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace velmora {

// What the write-a-review sheet holds while it is open: the stars chosen, the comment being typed
// and whether the review is on its way. A new one is made each time the sheet opens.
class WriteReviewForm : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the course page")
  Q_PROPERTY(int rating READ rating WRITE setRating NOTIFY changed)
  Q_PROPERTY(QString comment READ comment WRITE setComment NOTIFY changed)
  Q_PROPERTY(bool posting READ posting NOTIFY changed)
  Q_PROPERTY(bool ready READ ready NOTIFY changed)

 public:
  // Sends the review (rating, trimmed comment); the failure's message, or none once it is posted.
  using Post = std::function<QCoro::Task<std::optional<QString>>(int rating, QString comment)>;

  explicit WriteReviewForm(Post post, QObject* parent = nullptr);

  int rating() const { return rating_; }
  // 1 to 5; anything else is ignored, so a rating once set never goes back to none.
  void setRating(int rating);
  QString comment() const { return comment_; }
  void setComment(const QString& comment);
  bool posting() const { return posting_; }
  // Stars chosen, a comment of more than white space, and nothing on its way.
  bool ready() const { return rating_ > 0 && !comment_.trimmed().isEmpty() && !posting_; }

  // Sends the review when ready. A failed post clears `posting`, keeping the rating and the text,
  // so the student can send again.
  Q_INVOKABLE void post();

 signals:
  void changed();

 private:
  QCoro::Task<void> send(int rating, QString comment);

  Post post_;
  int rating_ = 0;
  QString comment_;
  bool posting_ = false;
};

}  // namespace velmora
