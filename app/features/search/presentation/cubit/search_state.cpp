/*
 * Derives new search states from old ones and computes the matching courses on demand, so results
 * are never stored and cannot lag behind the query or catalogue.
 */
#include "app/features/search/presentation/cubit/search_state.h"

namespace velmora {

SearchState SearchState::copyWith(Change change) const {
  SearchState next = *this;
  if (change.branches) next.branches = std::move(*change.branches);
  if (change.data) next.data = std::move(*change.data);
  if (change.query) next.query = std::move(*change.query);
  return next;
}

// A query of " CS1 " is compared as "cs1". A course listed under two categories appears twice, as
// nothing removes duplicates.
QList<Course> SearchState::results() const {
  QList<Course> out;
  const CoursesByCategory* catalogue = data.data();
  if (!catalogue) return out;
  const QString q = query.trimmed().toLower();
  for (const CategoryCourses& category : *catalogue)
    for (const Course& course : category.courses)
      if (course.title().toLower().contains(q) || course.code().toLower().contains(q) ||
          course.category().toLower().contains(q))
        out.append(course);
  return out;
}

}  // namespace velmora
