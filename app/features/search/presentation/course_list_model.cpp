/*
 * Serves a list of courses to QML views, swapped as a whole by setCourses(). The tag and subtitle
 * are built on each data() call rather than stored, so a language switch needs only a dataChanged
 * for those two roles, and the courses themselves stay as they are.
 */
#include "app/features/search/presentation/course_list_model.h"

#include "app/core/strings/app_strings.h"
#include "app/features/search/presentation/catalogue_views.h"

namespace velmora {

CourseListModel::CourseListModel(QObject* parent) : QAbstractListModel(parent) {
  connect(AppStrings::notifier(), &AppStringsSignals::languageChanged, this, [this] {
    // An empty model has no first or last row to name in the signal.
    if (!courses_.isEmpty()) emit dataChanged(index(0), index(count() - 1), {TagRole, SubtitleRole});
  });
}

void CourseListModel::setCourses(QList<Course> courses) {
  if (courses == courses_) return;
  // Compared before the move, while the old list is still there to measure.
  const bool countChanges = courses.size() != courses_.size();
  beginResetModel();
  courses_ = std::move(courses);
  endResetModel();
  if (countChanges) emit countChanged();
}

// The pointer leads into courses_, so it must not be kept past the next setCourses(). With
// duplicate ids the first course is returned.
const Course* CourseListModel::find(const QString& id) const {
  for (const Course& c : courses_)
    if (c.id() == id) return &c;
  return nullptr;
}

// A flat list: rows have no children, so a valid parent has none to count.
int CourseListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant CourseListModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  const Course& c = courses_.at(index.row());
  switch (role) {
    case IdRole:
      return c.id();
    case TitleRole:
      return c.title();
    case CodeRole:
      return c.code();
    case ImageRole:
      return c.image();
    case ThumbnailRole:
      return c.thumbnail();
    case TagRole:
      return tagFor(c);
    case SubtitleRole: {
      const QString tag = tagFor(c);
      return tag.isEmpty() ? c.subtitle() : AppStrings::subtitleWithTag(c.subtitle(), tag);
    }
    default:
      return {};
  }
}

QHash<int, QByteArray> CourseListModel::roleNames() const {
  return {{IdRole, "courseId"},         {TitleRole, "title"}, {CodeRole, "code"},        {ImageRole, "image"},
          {ThumbnailRole, "thumbnail"}, {TagRole, "tag"},     {SubtitleRole, "subtitle"}};
}

}  // namespace velmora
