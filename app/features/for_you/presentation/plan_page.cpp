/*
 * Presents a week's study plan one day at a time and opens its activities. The cubit holds the
 * plan, while the page stores only the index the student chose; what depends on the chosen day
 * goes through `shownDay` or `shown`, which fit that index to the current plan. A new state, a
 * language switch and another choice all emit the same `changed`, after which the view reads its
 * properties again.
 */
#include "app/features/for_you/presentation/plan_page.h"

#include "app/core/error/exceptions.h"
#include "app/core/router/page_context.h"
#include "app/core/strings/app_strings.h"
#include "app/core/utils/detached.h"
#include "app/features/bookmarks/domain/resource_target.h"
#include "app/features/for_you/presentation/plan_dates.h"

#include <QVariantMap>

#include <algorithm>

namespace velmora {

PlanPage::PlanPage(PageContext& pages, std::shared_ptr<PlanCubit> cubit, QObject* parent)
    : QObject(parent), pages_(pages), cubit_(std::move(cubit)) {
  connect(cubit_.get(), &CubitBase::stateChanged, this, &PlanPage::changed);
  connect(AppStrings::notifier(), &AppStringsSignals::languageChanged, this, &PlanPage::changed);
  detached(cubit_->load());
}

PlanPage::~PlanPage() { cubit_->close(); }

PlanPage::Look PlanPage::look() const {
  switch (cubit_->state().kind()) {
    case PlanState::Kind::Data:
      return Data;
    case PlanState::Kind::Failure:
      return Failure;
    default:
      return Loading;
  }
}

int PlanPage::shownDay() const {
  const WeekPlan* plan = cubit_->state().data();
  // Must come before the clamp, whose upper bound would be -1, below its lower bound, for a plan
  // without days.
  if (!plan || plan->days.isEmpty()) return -1;
  // `selected_` itself is left alone: with 6 stored, a reloaded plan of five days shows index 4,
  // and a later one of seven days shows 6 again.
  return std::clamp(selected_, 0, int(plan->days.size()) - 1);
}

// The pointer leads into the plan held by the cubit, so use it at once and do not keep it across a
// state change.
const PlanDay* PlanPage::shown() const {
  const int index = shownDay();
  return index < 0 ? nullptr : &cubit_->state().data()->days.at(index);
}

QVariantList PlanPage::days() const {
  QVariantList chips;
  const WeekPlan* plan = cubit_->state().data();
  if (!plan) return chips;
  for (int i = 0; i < plan->days.size(); ++i) {
    const PlanDay& day = plan->days.at(i);
    // Dates are compared as texts, so an exam matches only when its date is written exactly like
    // the day's.
    const bool exam =
        std::any_of(plan->exams.cbegin(), plan->exams.cend(), [&day](const PlanExam& e) { return e.date == day.date; });
    // The first day is called today by its position, not by the clock. An exam outranks tasks, so
    // a day with both gets `ExamDot`.
    chips.append(QVariantMap{{QStringLiteral("label"), i == 0 ? AppStrings::today() : shortWeekday(day.date)},
                             {QStringLiteral("number"), dayOfMonth(day.date)},
                             {QStringLiteral("dot"), exam                  ? ExamDot
                                                     : day.tasks.isEmpty() ? NoDot
                                                                           : TaskDot}});
  }
  return chips;
}

QStringList PlanPage::banners() const {
  QStringList out;
  const PlanDay* day = shown();
  if (!day) return out;
  // `shown` has returned a day, so the plan is there and needs no test of its own.
  for (const PlanExam& exam : cubit_->state().data()->exams) {
    if (exam.date == day->date) out << AppStrings::examTodayGoodLuck(exam.courseTitle);
  }
  return out;
}

QString PlanPage::emptyText() const {
  const WeekPlan* plan = cubit_->state().data();
  if (!plan) return {};
  const PlanDay* day = shown();
  if (day && !day->tasks.isEmpty()) return {};
  // Also reached when the plan has no days at all. The plan's own `isEmpty` chooses between the
  // text about everything and the one about this day.
  return plan->isEmpty() ? AppStrings::youVeOpenedEverythingYouCan() : AppStrings::nothingPlannedForThisDay();
}

QString PlanPage::summary() const {
  const PlanDay* day = shown();
  if (!day || day->tasks.isEmpty()) return {};
  return AppStrings::planDaySummary(int(day->tasks.size()), day->minutes);
}

// Each code must fit a single 16-bit `QChar`, because `tasks` makes the glyph from one. Kinds not
// listed share the last glyph.
int PlanPage::iconFor(const QString& kind) {
  if (kind == QLatin1String("notes")) return 0xE0CC;
  if (kind == QLatin1String("video")) return 0xE080;
  if (kind == QLatin1String("important_questions")) return 0xE47B;
  if (kind == QLatin1String("flashcards")) return 0xE748;
  if (kind == QLatin1String("mindmap")) return 0xE425;
  return 0xE1D0;
}

QVariantList PlanPage::tasks() const {
  QVariantList rows;
  const PlanDay* day = shown();
  if (!day) return rows;
  for (const PlanTask& task : day->tasks) {
    // A count is passed on from two upwards and for important questions only: 5 resources give 5,
    // while 1 resource, or another kind, gives 0.
    const int questions = task.kind == QLatin1String("important_questions") && task.resources >= 2 ? task.resources : 0;
    rows.append(
        QVariantMap{{QStringLiteral("title"), task.title},
                    {QStringLiteral("line"), AppStrings::planTaskLine(task.courseTitle, questions, task.minutes)},
                    {QStringLiteral("icon"), QString(QChar(iconFor(task.kind)))}});
  }
  return rows;
}

QString PlanPage::laterText() const {
  const WeekPlan* plan = cubit_->state().data();
  // In a plan of seven days the text appears at index 6 only, and only when tasks are left over.
  if (!plan || plan->laterTasks <= 0 || shownDay() != plan->days.size() - 1) return {};
  return AppStrings::planLeftAfterWeek(plan->laterTasks, plan->laterMinutes);
}

QStringList PlanPage::examLines() const {
  QStringList lines;
  const WeekPlan* plan = cubit_->state().data();
  if (!plan) return lines;
  for (const PlanExam& exam : plan->exams)
    lines << AppStrings::examLine(exam.courseTitle, shortDate(exam.date), exam.daysLeft);
  return lines;
}

// Notes, videos and mindmaps open at their own resource, flashcards open without naming one, and
// the rest choose a tab. The quiz tab also serves kinds not named here.
std::optional<QString> PlanPage::routeFor(const PlanTask& task) {
  ResourceTarget::Query query;
  const QString& kind = task.kind;
  if (kind == QLatin1String("notes") || kind == QLatin1String("video") || kind == QLatin1String("mindmap")) {
    query.open = ResourceTarget{kind, task.resourceId, {}};
  } else if (kind == QLatin1String("flashcards")) {
    query.open = ResourceTarget{kind, {}, {}};
  } else if (kind == QLatin1String("important_questions")) {
    query.tab = QStringLiteral("importantQuestions");
  } else {
    query.tab = QStringLiteral("quiz");
  }
  try {
    return ResourceTarget::route(task.courseId, task.unitId, query);
  } catch (const ArgumentError&) {
    return std::nullopt;
  }
}

void PlanPage::onBack() { pages_.pop(); }

void PlanPage::onRetry() { detached(cubit_->load()); }

void PlanPage::onSelect(int day) {
  // There is no upper check, as `shownDay` clamps when reading. Choosing the stored day again
  // emits nothing.
  if (day < 0 || day == selected_) return;
  selected_ = day;
  emit changed();
}

void PlanPage::onOpen(int task) {
  const PlanDay* day = shown();
  // The index follows the order of `tasks`, which lists the same day's tasks unfiltered.
  if (!day || task < 0 || task >= day->tasks.size()) return;
  if (const auto location = routeFor(day->tasks.at(task))) pages_.open(*location);
}

}  // namespace velmora
