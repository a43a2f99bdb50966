#pragma once

#include "app/core/course/course.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QList>

namespace velmora {

// The courses of the selected category as the Learn tab draws them, one row per course.
class HomeCourseModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the home page")
  Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

 public:
  enum Role {
    IdRole = Qt::UserRole + 1,
    TitleRole,
    // Code and category joined by " • ".
    SubtitleRole,
    // The share of the ring to draw, in percent: the progress, with a quarter for none.
    RingRole,
    // The icon-font code point of the course.
    IconRole,
  };

  explicit HomeCourseModel(QObject* parent = nullptr);

  // Replaces the list; an equal list changes nothing.
  void setCourses(QList<Course> courses);
  const QList<Course>& courses() const { return courses_; }
  int count() const { return static_cast<int>(courses_.size()); }

  // A progress of 0 draws a quarter arc rather than an empty ring.
  static int ringPercent(int progress) { return progress == 0 ? 25 : progress; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();

 private:
  QList<Course> courses_;
};

}  // namespace velmora
