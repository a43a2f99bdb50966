#pragma once

#include "app/features/search/presentation/category_args.h"
#include "app/features/search/presentation/course_list_model.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace velmora {

class PageContext;

// A category's or a programme's courses ("/search/category", "/search/program"), as the explore
// page handed them over; it loads nothing. Reached without them (a typed location), it shows an
// empty list under a bare header with its back button.
class CategoryPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(QString title READ title CONSTANT FINAL)
  Q_PROPERTY(QString blurb READ blurb CONSTANT FINAL)
  Q_PROPERTY(QString label READ label CONSTANT FINAL)
  Q_PROPERTY(velmora::CourseListModel* courses READ courses CONSTANT FINAL)

 public:
  CategoryPage(PageContext& pages, CategoryArgs args, QObject* parent = nullptr);

  QString title() const { return args_.title; }
  QString blurb() const { return args_.blurb; }
  QString label() const { return args_.label; }
  CourseListModel* courses() const { return courses_; }

  Q_INVOKABLE void onBack();
  Q_INVOKABLE void onOpenCourse(const QString& courseId);

 private:
  PageContext& pages_;
  CategoryArgs args_;
  CourseListModel* courses_;
};

}  // namespace velmora
