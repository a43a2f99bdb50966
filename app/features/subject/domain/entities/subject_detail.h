#pragma once

#include "app/core/course/course.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmora {

// One unit of a course, as the course page lists it and the unit pages show it.
struct CourseUnit {
  QString id;
  int index = 0;  // the unit's number; below 3 it belongs to the first sessional
  QString title;
  bool locked = false;
  int progress = 0;  // percent
  QString description;
  QString overview;  // shown in preference to `description` where there is room
  QStringList outcomes;
  std::optional<bool> purchasable;  // none when the server does not say
  std::optional<QString> lockedMessage;

  // The fields the unit pages change to show new progress; the rest stay.
  struct Change {
    std::optional<bool> locked;
    std::optional<int> progress;
  };
  CourseUnit copyWith(const Change& change) const {
    CourseUnit next = *this;
    if (change.locked) next.locked = *change.locked;
    if (change.progress) next.progress = *change.progress;
    return next;
  }

  bool operator==(const CourseUnit&) const = default;
};

// The plan the course page offers for purchase.
struct StudyPlan {
  QString name;
  QString tag;
  QStringList features;
  qint64 price = 0;  // whole rupees
  bool operator==(const StudyPlan&) const = default;
};

struct Instructor {
  QString id;
  QString name;
  QString role;
  QString units;  // which units they teach, as a text
  QString image;  // "" for none

  // One capital letter for the avatar: the first letter of the first word that does not end in a
  // full stop (so "Dr." is skipped); "" when there is none.
  QString initials() const;

  bool operator==(const Instructor&) const = default;
};

struct CourseReview {
  QString id;
  QString author;
  int rating = 0;  // 1 to 5
  QString comment;
  QString createdLabel;  // how long ago it was written, as it read when the answer was read
  QString image;         // the author's picture; "" for none
  bool mine = false;     // the student's own review
  // When it was written: the page labels it in the language in force when it shows it. Invalid
  // for a review made without one (its label is then shown as it is).
  QDateTime createdAt;
  bool operator==(const CourseReview&) const = default;
};

// Everything the course page shows.
struct SubjectDetail {
  Course course;
  QList<CourseUnit> units;
  StudyPlan plan;
  QList<Instructor> instructors;
  QList<CourseReview> reviews;

  // The mean rating, not rounded; 0 without reviews.
  double averageRating() const;

  bool operator==(const SubjectDetail&) const = default;
};

// A study programme of the catalogue with its courses.
struct Branch {
  QString id;
  QString name;
  QList<Course> courses;
  bool operator==(const Branch&) const = default;
};

// The courses of one category, under the category's display name.
struct CategoryCourses {
  QString category;
  QList<Course> courses;
  bool operator==(const CategoryCourses&) const = default;
};

// The course list by category: categories in the order of their first course in the answer,
// courses in answer order.
using CoursesByCategory = QList<CategoryCourses>;

}  // namespace velmora
