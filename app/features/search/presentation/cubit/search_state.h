#pragma once

#include "app/core/view_state/view_state.h"
#include "app/features/subject/domain/entities/subject_detail.h"

#include <QList>
#include <QString>

#include <optional>

namespace velmora {

// What the explore and search pages show: the whole catalogue by category, the search text as
// typed, and the study programmes.
struct SearchState {
  ViewState<CoursesByCategory> data;
  QString query;
  QList<Branch> branches;

  // A given member replaces its field; an absent one keeps it.
  struct Change {
    std::optional<QList<Branch>> branches;
    std::optional<ViewState<CoursesByCategory>> data;
    std::optional<QString> query;
  };
  SearchState copyWith(Change change) const;

  // The courses that match the query: the trimmed, lower-cased query is a part of a course's
  // title, code or category name (lower-cased), in catalogue order. Empty while the catalogue is
  // not loaded; not meant for a blank query (the search screen shows its prompt then).
  QList<Course> results() const;

  bool operator==(const SearchState&) const = default;
};

}  // namespace velmora
