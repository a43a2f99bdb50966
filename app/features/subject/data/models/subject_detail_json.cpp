#include "app/features/subject/data/models/subject_detail_json.h"

#include "app/core/course/course_json.h"
#include "app/core/error/exceptions.h"
#include "app/core/format/iso_date_time.h"
#include "app/core/format/time_format.h"
#include "app/core/utils/json_read.h"

#include <algorithm>

namespace velmora {

namespace {

QList<Course> coursesFrom(const std::vector<const Json*>& items) {
  QList<Course> out;
  out.reserve(qsizetype(items.size()));
  for (const Json* c : items) out.append(courseFromJson(*c));
  return out;
}

StudyPlan planFromJson(const Json& plan) {
  return StudyPlan{
      .name = json::requireString(plan, "name"),
      .tag = json::requireString(plan, "tag"),
      .features = json::requireTexts(plan, "features"),
      .price = json::requireRounded(plan, "price"),
  };
}

Instructor instructorFromJson(const Json& j) {
  // Members in the order they are read, so that the first bad one is the one reported.
  QString id = json::requireString(j, "id");
  QString name = json::requireString(j, "name");
  QString image = json::textOr(j, "image", QString());
  QString role = json::asText(j, "role");
  QString units = json::asText(j, "units");
  return Instructor{.id = id, .name = name, .role = role, .units = units, .image = image};
}

CourseReview reviewFromJson(const Json& j, const QDateTime& now) {
  QString id = json::requireString(j, "id");
  QString image = json::textOr(j, "image", QString());
  QString author = json::requireString(j, "author");
  const int rating = int(json::requireInt(j, "rating"));
  QString comment = json::requireString(j, "comment");
  const QString created = json::requireString(j, "created_at");
  const auto when = parseIsoDateTime(created);
  if (!when) throw FormatException(QStringLiteral("Invalid date format\n") + created);
  return CourseReview{.id = id,
                      .author = author,
                      .rating = rating,
                      .comment = comment,
                      .createdLabel = timeAgo(*when, now),
                      .image = image,
                      .mine = json::flag(j, "mine"),
                      .createdAt = *when};
}

}  // namespace

CoursesByCategory coursesByCategoryFromJson(const Json& answer) {
  CoursesByCategory out;
  for (const Json* item : json::listOfObjects(answer, "courses")) {
    Course course = courseFromJson(*item);
    auto group =
        std::find_if(out.begin(), out.end(), [&](const CategoryCourses& g) { return g.category == course.category(); });
    if (group == out.end())
      out.append(CategoryCourses{.category = course.category(), .courses = {course}});
    else
      group->courses.append(course);
  }
  return out;
}

QList<Branch> branchesFromJson(const Json& answer) {
  QList<Branch> out;
  for (const Json* b : json::listOfObjects(answer, "branches")) {
    QString id = json::asText(*b, "id");
    QString name = json::asText(*b, "name");
    out.append(Branch{.id = id, .name = name, .courses = coursesFrom(json::listOfObjectsAt(*b, "courses"))});
  }
  return out;
}

CourseUnit courseUnitFromJson(const Json& j) {
  json::object(j, "unit");
  QString id = json::requireString(j, "id");
  const int index = int(json::requireInt(j, "index"));
  QString title = json::requireString(j, "title");
  const bool locked = json::flag(j, "locked");
  const int progress = int(json::roundedOr(j, "progress", 0));
  QString description = json::stringOrNone(j, "description").value_or(QString());
  QString overview = json::stringOrNone(j, "overview").value_or(QString());
  QStringList outcomes = json::textsOr(j, "outcomes");
  const auto purchasable = json::boolOrNone(j, "purchasable");
  auto lockedMessage = json::stringOrNone(j, "locked_message");
  return CourseUnit{.id = id,
                    .index = index,
                    .title = title,
                    .locked = locked,
                    .progress = progress,
                    .description = description,
                    .overview = overview,
                    .outcomes = outcomes,
                    .purchasable = purchasable,
                    .lockedMessage = lockedMessage};
}

SubjectDetail subjectDetailFromJson(const Json& answer, const QDateTime& now) {
  json::object(answer, "course detail");
  Course course = courseFromJson(json::requireObject(answer, "course"));
  StudyPlan plan = planFromJson(json::requireObject(answer, "plan"));
  QList<CourseUnit> units;
  for (const Json* u : json::listOfObjectsAt(answer, "units")) units.append(courseUnitFromJson(*u));
  QList<Instructor> instructors;
  for (const Json* i : json::listOfObjectsAt(answer, "instructors")) instructors.append(instructorFromJson(*i));
  QList<CourseReview> reviews;
  for (const Json* r : json::listOfObjectsAt(answer, "reviews")) reviews.append(reviewFromJson(*r, now));
  return SubjectDetail{.course = course, .units = units, .plan = plan, .instructors = instructors, .reviews = reviews};
}

Json reviewBody(int rating, const QString& comment) {
  Json body = Json::object();
  body["rating"] = rating;
  body["comment"] = comment.toStdString();
  return body;
}

Json reportBody(const QString& reason) {
  Json body = Json::object();
  body["reason"] = reason.toStdString();
  return body;
}

}  // namespace velmora
