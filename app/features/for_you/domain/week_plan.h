#pragma once

#include <QList>
#include <QString>

namespace velmora {

// One planned activity of a day.
struct PlanTask {
  QString kind;  // notes, video, important_questions, flashcards, mindmap; anything else is a quiz
  QString title;
  QString courseId;
  QString courseTitle;
  QString unitId;
  QString resourceId;  // the notes, video or mind map to open; not read for the other kinds
  int minutes = 0;
  int resources = 1;  // items covered; questions for important_questions

  bool operator==(const PlanTask&) const = default;
};

// One day of the plan. Exams are matched to days by equal date texts.
struct PlanDay {
  QString date;  // as the server writes it: an ISO 8601 date or date-time, or anything else
  int minutes = 0;
  QList<PlanTask> tasks;

  bool operator==(const PlanDay&) const = default;
};

// One upcoming exam.
struct PlanExam {
  QString courseId;
  QString courseTitle;
  QString date;
  int daysLeft = 0;  // 0 on the day itself

  bool operator==(const PlanExam&) const = default;
};

// The server's week of study suggestions.
struct WeekPlan {
  QList<PlanDay> days;  // the first is today
  int laterTasks = 0;
  int laterMinutes = 0;
  QList<PlanExam> exams;

  // Nothing left to do: no day has a task and nothing is left after the week. Exams do not count.
  bool isEmpty() const {
    if (laterTasks != 0) return false;
    for (const PlanDay& day : days) {
      if (!day.tasks.isEmpty()) return false;
    }
    return true;
  }

  bool operator==(const WeekPlan&) const = default;
};

}  // namespace velmora
