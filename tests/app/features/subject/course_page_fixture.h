/*
 * Builds complete course details as plain values, so a test can state just what differs from the
 * usual course. A caller passes course fields to change the course itself and edits the returned
 * value to change units, plan, instructors or reviews. Ids, ratings, prices and lock flags are
 * fixed, and the view tests compare against them literally, so changing one here changes what
 * those tests must expect.
 */
#pragma once

// Course details for the course page tests: a course with four units, two instructors and two
// reviews, and variations of it.

#include "app/features/subject/domain/entities/subject_detail.h"

namespace velmora::test {

// The index runs through every text, so units can be told apart: index 3 gives id "u3" and
// progress 30. The two optional values stay unset unless passed, which is not the same as false or
// an empty text.
inline CourseUnit unitAt(int index, bool locked, std::optional<bool> purchasable = std::nullopt,
                         std::optional<QString> lockedMessage = std::nullopt) {
  return CourseUnit{.id = QStringLiteral("u%1").arg(index),
                    .index = index,
                    .title = QStringLiteral("Unit title %1").arg(index),
                    .locked = locked,
                    .progress = 10 * index,
                    .description = QStringLiteral("Description %1").arg(index),
                    .overview = QStringLiteral("Overview %1").arg(index),
                    .outcomes = {QStringLiteral("First outcome"), QStringLiteral("Second outcome")},
                    .purchasable = purchasable,
                    .lockedMessage = lockedMessage};
}

inline SubjectDetail courseDetail(Course::Fields course = {}) {
  // The id decides for all the fields. Without one, the defaults overwrite even a price or
  // enrolled flag that was passed; with one, nothing is filled in and the caller must give every
  // field the test reads.
  if (course.id.isEmpty()) {
    course.id = QStringLiteral("ds-101");
    course.code = QStringLiteral("CS201");
    course.title = QStringLiteral("Data Structures");
    course.category = QStringLiteral("Program Core");
    course.description = QStringLiteral("Arrays, lists and trees of both kinds of memory.");
    course.price = 499;
    course.enrolled = false;
    course.imageColor = QColor(QStringLiteral("#F2C14E"));
  }
  SubjectDetail d{.course = Course(std::move(course))};
  // Two open units, then two locked ones with no word on whether they can be bought.
  d.units = {unitAt(1, false), unitAt(2, false), unitAt(3, true), unitAt(4, true)};
  d.plan = StudyPlan{.name = QStringLiteral("Topper"),
                     .tag = QStringLiteral("Full course"),
                     .features = {QStringLiteral("All four units"), QStringLiteral("Quizzes")},
                     .price = 499};
  d.instructors = {Instructor{.id = QStringLiteral("i1"),
                              .name = QStringLiteral("Dr. Kavya Menon"),
                              .role = QStringLiteral("Associate Professor"),
                              .units = QStringLiteral("Units 1–2")},
                   Instructor{.id = QStringLiteral("i2"),
                              .name = QStringLiteral("Prof. Arjun Iyer"),
                              .role = QStringLiteral("Professor"),
                              .units = QStringLiteral("Units 3–4")}};
  // Ratings 5 and 4 average 4.5. Only the second review is marked as the student's own.
  d.reviews = {CourseReview{.id = QStringLiteral("r1"),
                            .author = QStringLiteral("Ananya S."),
                            .rating = 5,
                            .comment = QStringLiteral("Clear explanations."),
                            .createdLabel = QStringLiteral("2 weeks ago")},
               CourseReview{.id = QStringLiteral("r2"),
                            .author = QStringLiteral("Me"),
                            .rating = 4,
                            .comment = QStringLiteral("Good notes."),
                            .createdLabel = QStringLiteral("Just now"),
                            .mine = true}};
  return d;
}

}  // namespace velmora::test
