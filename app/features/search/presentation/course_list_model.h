#pragma once

#include "app/core/course/course.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QList>

namespace velmora {

// A list of courses as the catalogue screens draw them, one row per course. The texts that
// depend on the language (the tag and the row's subtitle) are given again after a switch.
class CourseListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the catalogue pages")
  Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

 public:
  enum Role {
    IdRole = Qt::UserRole + 1,
    TitleRole,
    CodeRole,
    ImageRole,
    ThumbnailRole,
    // `tagFor` the course; empty for none.
    TagRole,
    // The row's second line: the course's subtitle, with the tag after it when there is one.
    SubtitleRole,
  };

  explicit CourseListModel(QObject* parent = nullptr);

  // Replaces the list; an equal list changes nothing.
  void setCourses(QList<Course> courses);
  const QList<Course>& courses() const { return courses_; }
  int count() const { return static_cast<int>(courses_.size()); }
  // The course with this id, or null.
  const Course* find(const QString& id) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();

 private:
  QList<Course> courses_;
};

}  // namespace velmora
