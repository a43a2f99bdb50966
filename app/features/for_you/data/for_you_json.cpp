#include "app/features/for_you/data/for_you_json.h"

#include "app/core/error/exceptions.h"
#include "app/core/utils/json.h"
#include "app/core/utils/json_read.h"

namespace velmora {

namespace {

// The elements of a required list, each of which must be an object.
std::vector<const Json*> objectsAt(const Json& obj, std::string_view key) {
  std::vector<const Json*> out;
  for (const Json& element : json::requireList(obj, key)) out.push_back(&json::object(element, key));
  return out;
}

int roundedInt(const Json& obj, std::string_view key) { return static_cast<int>(json::requireRounded(obj, key)); }

RevisionItem revisionItemFrom(const Json& obj) {
  RevisionItem item;
  item.title = json::requireString(obj, "title");
  item.courseId = json::requireString(obj, "course_id");
  item.unitId = json::requireString(obj, "unit_id");
  item.kind = json::requireString(obj, "kind");
  item.duration = json::textOr(obj, "duration");
  if (const auto usedBy = json::roundedOrNone(obj, "used_by")) item.usedBy = static_cast<int>(*usedBy);
  item.usedByAvatars = json::textsOr(obj, "used_by_avatars");
  return item;
}

StudyItem relaxItemFrom(const Json& obj) {
  StudyItem item;
  item.title = json::requireString(obj, "title");
  item.subtitle = json::requireString(obj, "subtitle");
  item.kind = json::requireString(obj, "kind");
  item.image = json::textOr(obj, "image");
  item.slug = json::textOr(obj, "slug");
  return item;
}

ReviseNow reviseNowFrom(const Json& obj) {
  return ReviseNow{
      .courseId = json::asText(obj, "course_id"),
      .title = json::asText(obj, "title"),
      .code = json::asText(obj, "code"),
      .unitId = json::textOr(obj, "unit_id"),
  };
}

HistoryItem historyItemFrom(const Json& obj) {
  HistoryItem item;
  item.title = json::requireString(obj, "title");
  item.courseId = json::requireString(obj, "course_id");
  item.duration = json::requireString(obj, "duration");
  item.kind = json::requireString(obj, "kind");
  return item;
}

PlanTask planTaskFrom(const Json& obj) {
  PlanTask task;
  task.kind = json::asText(obj, "kind");
  task.title = json::asText(obj, "title");
  task.courseId = json::asText(obj, "course_id");
  task.courseTitle = json::asText(obj, "course_title");
  task.unitId = json::asText(obj, "unit_id");
  task.resourceId = json::asText(obj, "resource_id");
  task.minutes = roundedInt(obj, "minutes");
  task.resources = static_cast<int>(json::roundedOr(obj, "resources", 1));
  return task;
}

PlanDay planDayFrom(const Json& obj) {
  PlanDay day;
  day.date = json::asText(obj, "date");
  day.minutes = roundedInt(obj, "minutes");
  for (const Json* task : objectsAt(obj, "tasks")) day.tasks.append(planTaskFrom(*task));
  return day;
}

PlanExam planExamFrom(const Json& obj) {
  PlanExam exam;
  exam.courseId = json::asText(obj, "course_id");
  exam.courseTitle = json::asText(obj, "course_title");
  exam.date = json::asText(obj, "date");
  exam.daysLeft = roundedInt(obj, "days_left");
  return exam;
}

}  // namespace

ProgressChart progressChartFromJson(const Json& value) {
  ProgressChart chart;
  if (!value.is_object()) return chart;
  if (const Json* series = json::member(value, "series"); series && !series->is_null()) {
    for (const auto& [key, values] : json::object(*series, "series").items()) {
      QList<double> numbers;
      for (const Json& v : json::list(values, key)) {
        if (!v.is_number())
          throw TypeError(QStringLiteral("Expected a number in the series \"%1\", got %2")
                              .arg(QString::fromStdString(key), json::textOf(v)));
        numbers.append(v.get<double>());
      }
      chart.series.insert(QString::fromStdString(key), numbers);
    }
  }
  chart.days = json::textsOr(value, "days");
  return chart;
}

ForYouData forYouFromJson(const Json& answer) {
  const Json& obj = json::object(answer, "for-you");
  ForYouData data;
  data.hoursToGo = roundedInt(obj, "hours_to_go");
  data.percent = roundedInt(obj, "percent");
  data.streakDays = roundedInt(obj, "streak_days");
  data.totalMinutes = roundedInt(obj, "total_minutes");
  data.sessionsCompleted = roundedInt(obj, "sessions_completed");
  data.minutesLeft = roundedInt(obj, "minutes_left");
  data.toMaster = roundedInt(obj, "to_master");
  data.avgSessionMinutes = roundedInt(obj, "avg_session_minutes");
  for (const Json* item : objectsAt(obj, "revision")) data.revision.append(revisionItemFrom(*item));
  for (const Json* item : objectsAt(obj, "relax")) data.relax.append(relaxItemFrom(*item));
  if (const Json* revise = json::member(obj, "revise_now"); revise && revise->is_object())
    data.reviseNow = reviseNowFrom(*revise);
  if (const Json* progress = json::member(obj, "progress")) data.progress = progressChartFromJson(*progress);
  for (const Json* item : objectsAt(obj, "history")) data.history.append(historyItemFrom(*item));
  return data;
}

WeekPlan weekPlanFromJson(const Json& answer) {
  const Json& obj = json::object(answer, "plan");
  WeekPlan plan;
  for (const Json* day : objectsAt(obj, "days")) plan.days.append(planDayFrom(*day));
  plan.laterTasks = roundedInt(obj, "later_tasks");
  plan.laterMinutes = roundedInt(obj, "later_minutes");
  for (const Json* exam : objectsAt(obj, "exams")) plan.exams.append(planExamFrom(*exam));
  return plan;
}

}  // namespace velmora
