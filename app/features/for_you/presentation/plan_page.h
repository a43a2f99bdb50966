#pragma once

#include "app/features/for_you/presentation/plan_cubit.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <optional>

namespace velmora {

class PageContext;

// The weekly study plan ("/plan"): loads the plan when made, keeps the selected day (the first,
// "Today", until the student picks another; kept across a reload and clamped to the days shown),
// and opens an activity in its unit's resources page.
class PlanPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(Look look READ look NOTIFY changed FINAL)
  Q_PROPERTY(QString message READ message NOTIFY changed FINAL)
  // The selected day as drawn: the stored choice clamped to the plan's days (-1 without days).
  Q_PROPERTY(int shownDay READ shownDay NOTIFY changed FINAL)
  // One chip per day: `label` ("Today", the weekday or ""), `number` (the day of the month or ""),
  // `dot` (a `Dot`).
  Q_PROPERTY(QVariantList days READ days NOTIFY changed FINAL)
  // The shown day's exam banners, in exam order.
  Q_PROPERTY(QStringList banners READ banners NOTIFY changed FINAL)
  // The text shown for a day without tasks; "" when the day has tasks.
  Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed FINAL)
  Q_PROPERTY(QString summary READ summary NOTIFY changed FINAL)
  // The shown day's tasks: `title`, `line`, `icon` (a glyph).
  Q_PROPERTY(QVariantList tasks READ tasks NOTIFY changed FINAL)
  // What is left after the week, on the last day only; "" otherwise.
  Q_PROPERTY(QString laterText READ laterText NOTIFY changed FINAL)
  // One line per exam, whatever day is shown.
  Q_PROPERTY(QStringList examLines READ examLines NOTIFY changed FINAL)

 public:
  enum Look { Loading, Failure, Data };
  Q_ENUM(Look)
  enum Dot { NoDot, TaskDot, ExamDot };
  Q_ENUM(Dot)

  PlanPage(PageContext& pages, std::shared_ptr<PlanCubit> cubit, QObject* parent = nullptr);
  ~PlanPage() override;

  PlanCubit* cubit() const { return cubit_.get(); }
  Look look() const;
  QString message() const { return cubit_->state().message(); }
  int selected() const { return selected_; }
  int shownDay() const;
  QVariantList days() const;
  QStringList banners() const;
  QString emptyText() const;
  QString summary() const;
  QVariantList tasks() const;
  QString laterText() const;
  QStringList examLines() const;

  // The unit resources location that opens a planned activity; none when its ids cannot be path
  // segments.
  static std::optional<QString> routeFor(const PlanTask& task);
  // The Lucide glyph of an activity's kind.
  static int iconFor(const QString& kind);

  Q_INVOKABLE void onBack();
  Q_INVOKABLE void onRetry();
  Q_INVOKABLE void onSelect(int day);
  Q_INVOKABLE void onOpen(int task);

 signals:
  void changed();

 private:
  const PlanDay* shown() const;

  PageContext& pages_;
  std::shared_ptr<PlanCubit> cubit_;
  int selected_ = 0;
};

}  // namespace velmora
