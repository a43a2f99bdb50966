#pragma once

#include "app/features/subject/presentation/cubit/subject_cubit.h"
#include "app/features/subject/presentation/write_review_form.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace velmora {

class CourseCart;
class PackagesSheet;
class PageContext;

// The course page, route "/subject/:courseId": owns its state holder, shows what it holds, and
// decides every action of the course screen: enrolment, the cart, the sheets, reviews and units.
// Its sheets are the app's modal sheets, kept in step with the state holder's `sheet`; the ids it
// sends are the route's course id, never the loaded course's.
class SubjectPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(Look look READ look NOTIFY changed)
  Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
  Q_PROPERTY(Sheet sheet READ sheet NOTIFY changed)
  // The loaded course (Course::toVariantMap), and its lists for the overview.
  Q_PROPERTY(QVariantMap course READ course NOTIFY changed)
  Q_PROPERTY(QVariantList units READ units NOTIFY changed)
  Q_PROPERTY(QVariantList instructors READ instructors NOTIFY changed)
  Q_PROPERTY(QVariantList reviews READ reviews NOTIFY changed)
  Q_PROPERTY(QString averageText READ averageText NOTIFY changed)
  Q_PROPERTY(int averageStars READ averageStars NOTIFY changed)
  // What the plan sheet and the purchase review sheet show.
  Q_PROPERTY(QVariantMap plan READ plan NOTIFY changed)
  Q_PROPERTY(QVariantMap purchase READ purchase NOTIFY changed)
  // The report reasons in menu order: `key` (sent to the server) and `label`.
  Q_PROPERTY(QVariantList reportReasons READ reportReasons NOTIFY changed)
  // True while the block confirmation is up.
  Q_PROPERTY(bool blockAsked READ blockAsked NOTIFY changed)

 public:
  enum Look { Loading, Failure, Overview };
  Q_ENUM(Look)
  enum Sheet { NoSheet, Plan, PurchaseReview, WriteReview };
  Q_ENUM(Sheet)

  struct Collaborators {
    std::shared_ptr<CourseCart> cart;
    // Null when the packages service is not there: enrolment is then free at once, and a locked
    // unit for sale opens the plan sheet.
    std::shared_ptr<PackagesSheet> packages;
  };

  SubjectPage(PageContext& pages, std::shared_ptr<SubjectCubit> cubit, QString courseId, Collaborators collaborators,
              QObject* parent = nullptr);
  ~SubjectPage() override;

  SubjectCubit* cubit() const { return cubit_.get(); }
  const QString& courseId() const { return courseId_; }
  // The open write-a-review sheet's form; null while that sheet is not shown.
  WriteReviewForm* reviewForm() const { return form_; }

  Look look() const;
  QString errorMessage() const { return cubit_->state().detail.message(); }
  Sheet sheet() const;
  QVariantMap course() const;
  QVariantList units() const;
  QVariantList instructors() const;
  QVariantList reviews() const;
  QString averageText() const;
  int averageStars() const;
  QVariantMap plan() const;
  QVariantMap purchase() const;
  QVariantList reportReasons() const;
  bool blockAsked() const { return !blockCandidate_.isEmpty(); }

  Q_INVOKABLE void onBack();
  Q_INVOKABLE void onProfile();
  Q_INVOKABLE void onRetry();
  Q_INVOKABLE void onEnroll();
  Q_INVOKABLE void onBuyNow();
  Q_INVOKABLE void onAddToCart();
  Q_INVOKABLE void onPay();
  Q_INVOKABLE void onCloseSheet();
  Q_INVOKABLE void onWriteReview();
  // Units by their place in `units`: `onUnit` is a tap on a unit's row, which opens an unlocked
  // unit and applies the locked-unit rule to a locked one.
  Q_INVOKABLE void onUnit(int index);
  Q_INVOKABLE void onOpenUnit(int index);
  Q_INVOKABLE void onLockedUnit(int index);
  // Reviews by their place in `reviews`: the report asks for a reason in a sheet first; the block
  // asks for a confirmation, answered with `onBlock` or `onDismissBlock`.
  Q_INVOKABLE void onReport(int index);
  Q_INVOKABLE void onReasonChosen(const QString& key);
  Q_INVOKABLE void onAskBlock(int index);
  Q_INVOKABLE void onBlock();
  Q_INVOKABLE void onDismissBlock();

  // Posts a review; the failure's message (also shown in a snack bar), or none once posted.
  QCoro::Task<std::optional<QString>> onSubmitReview(int rating, QString comment);

 signals:
  void changed();

 private:
  const SubjectDetail* loaded() const { return cubit_->state().detail.data(); }
  void follow();
  // Shows the sheet the state names, or none, on the app's sheet host.
  void syncSheet();
  QCoro::Task<void> showCourseSheet(SubjectSheet sheet, int token);
  QCoro::Task<void> enrollFree();
  QCoro::Task<void> enrollWithPackages(Course course);
  QCoro::Task<void> addToCart(Course course);
  QCoro::Task<void> pay(Course course);
  QCoro::Task<void> report(QString reviewId);

  PageContext& pages_;
  std::shared_ptr<SubjectCubit> cubit_;
  QString courseId_;
  Collaborators collaborators_;
  // The course sheet on the host, and a count that tells a sheet closed by the student from one
  // this page replaced or withdrew.
  SubjectSheet shownSheet_ = SubjectSheet::none;
  int sheetToken_ = 0;
  // True while the payment flow covers the page: its sheet stays open in the state but is not
  // drawn over the payment page.
  bool covered_ = false;
  QPointer<WriteReviewForm> form_;
  std::optional<QString> chosenReason_;
  QString blockCandidate_;  // the review whose author the confirmation would block
};

}  // namespace velmora
