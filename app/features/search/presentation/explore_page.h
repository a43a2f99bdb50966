#pragma once

#include "app/features/search/presentation/course_list_model.h"
#include "app/features/subject/domain/entities/subject_detail.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <optional>

namespace velmora {

class PageContext;
class SearchCubit;

// The explore tab ("/search"): the catalogue by category, the courses open for pre-registration,
// the programmes and every course. It loads once when made and again on retry; categories and
// programmes open as lists of their own, courses open their course page.
class ExplorePage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(Look look READ look NOTIFY changed FINAL)
  Q_PROPERTY(QString message READ message NOTIFY changed FINAL)
  // Category names in catalogue order.
  Q_PROPERTY(QStringList categories READ categories NOTIFY changed FINAL)
  // Courses open for pre-registration that the student has not bought.
  Q_PROPERTY(velmora::CourseListModel* preRegistration READ preRegistration CONSTANT FINAL)
  // Programmes in order: {name, courseCount}.
  Q_PROPERTY(QVariantList branches READ branches NOTIFY changed FINAL)
  // Every course, category after category.
  Q_PROPERTY(velmora::CourseListModel* courses READ courses CONSTANT FINAL)

 public:
  // The spinner, the failure view with a retry, or the catalogue (possibly without categories).
  enum Look { Loading, Failure, Content };
  Q_ENUM(Look)

  ExplorePage(PageContext& pages, std::shared_ptr<SearchCubit> cubit, QObject* parent = nullptr);
  ~ExplorePage() override;

  SearchCubit* cubit() const { return cubit_.get(); }

  Look look() const { return look_; }
  QString message() const { return message_; }
  QStringList categories() const { return categories_; }
  CourseListModel* preRegistration() const { return preRegistration_; }
  QVariantList branches() const { return branches_; }
  CourseListModel* courses() const { return courses_; }

  Q_INVOKABLE void onBack();
  Q_INVOKABLE void onSearch();
  Q_INVOKABLE void onRetry();
  // Opens the category's list: its courses when the catalogue is loaded and holds it, else none.
  Q_INVOKABLE void onCategory(const QString& name);
  // Opens the list of the programme at that place of `branches`.
  Q_INVOKABLE void onProgram(int index);
  Q_INVOKABLE void onOpenCourse(const QString& courseId);

 signals:
  void changed();

 private:
  void follow();

  PageContext& pages_;
  std::shared_ptr<SearchCubit> cubit_;
  CourseListModel* preRegistration_;
  CourseListModel* courses_;
  Look look_ = Loading;
  QString message_;
  QStringList categories_;
  QVariantList branches_;
  // The catalogue the lists were last made from (shares its data with the state's).
  std::optional<CoursesByCategory> flattened_;
};

}  // namespace velmora
