/*
 * Serves one list of courses to a QML view as flat rows. `setCourses` swaps the whole list inside
 * a model reset, and `data` works out each role from the stored course on request, so no row
 * values are cached.
 */
#include "app/features/home/presentation/home_course_model.h"

#include "app/core/widgets/course_icon.h"

namespace velmora {

HomeCourseModel::HomeCourseModel(QObject* parent) : QAbstractListModel(parent) {}

void HomeCourseModel::setCourses(QList<Course> courses) {
  if (courses == courses_) return;
  // Taken before the assignment replaces the old list; a new list of equal length resets the rows
  // without `countChanged`.
  const bool countChanges = courses.size() != courses_.size();
  beginResetModel();
  courses_ = std::move(courses);
  endResetModel();
  if (countChanges) emit countChanged();
}

int HomeCourseModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(courses_.size());
}

QVariant HomeCourseModel::data(const QModelIndex& index, int role) const {
  // Also refuses an index with a valid parent, in line with `rowCount` giving such a parent no
  // rows.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  const Course& c = courses_.at(index.row());
  switch (role) {
    case IdRole:
      return c.id();
    case Qt::DisplayRole:
    case TitleRole:
      return c.title();
    case SubtitleRole:
      return c.subtitle();
    case RingRole:
      return ringPercent(c.progress());
    case IconRole:
      return courseIcon(c);
    default:
      return {};
  }
}

QHash<int, QByteArray> HomeCourseModel::roleNames() const {
  return {
      {IdRole, "courseId"}, {TitleRole, "title"}, {SubtitleRole, "subtitle"}, {RingRole, "ring"}, {IconRole, "icon"}};
}

}  // namespace velmora
