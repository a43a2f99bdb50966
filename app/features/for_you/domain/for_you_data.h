#pragma once

#include "app/features/relax/domain/study_item.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmora {

// One revision suggestion of the dashboard.
struct RevisionItem {
  QString title;
  QString courseId;  // shown to the student as it is
  QString unitId;
  QString kind;      // "important-questions", "flashcards", "mindmaps" or another kind
  QString duration;  // a display text; "" when the server sent none
  std::optional<int> usedBy;
  QStringList usedByAvatars;  // picture addresses or asset paths, possibly none

  // "Unit " and the first run of digits in `unitId` (the same in every language), else the
  // localised word "Unit".
  QString unitLabel() const;

  bool operator==(const RevisionItem&) const = default;
};

// One row of the recent activity.
struct HistoryItem {
  QString title;
  QString courseId;
  QString duration;
  QString kind;  // "videos", "questions", "flashcards" or another kind

  QString subtitle() const { return courseId + QStringLiteral(" • ") + duration; }

  bool operator==(const HistoryItem&) const = default;
};

// The unit the server suggests revising now.
struct ReviseNow {
  QString courseId;
  QString title;
  QString code;
  QString unitId;  // "" when the server sent none

  // "Title (CODE)", or the title alone without a code.
  QString label() const { return code.isEmpty() ? title : title + QStringLiteral(" (") + code + QLatin1Char(')'); }

  bool operator==(const ReviseNow&) const = default;
};

// The progress series of the bar chart: one date text per bar and, per series key, one value
// per day (by position).
struct ProgressChart {
  QStringList days;
  QMap<QString, QList<double>> series;

  // The values stored under `key`; zeros, one per day, when there are none.
  QList<double> of(const QString& key) const {
    const auto it = series.constFind(key);
    return it != series.cend() ? it.value() : QList<double>(days.size(), 0.0);
  }

  bool operator==(const ProgressChart&) const = default;
};

// The student's dashboard as the server computes it.
struct ForYouData {
  std::optional<ReviseNow> reviseNow;
  ProgressChart progress;
  int hoursToGo = 0;
  int percent = 0;
  int streakDays = 0;
  int totalMinutes = 0;
  int sessionsCompleted = 0;
  int minutesLeft = 0;
  int toMaster = 0;
  int avgSessionMinutes = 0;  // 0 shows a dash for it and for the minutes left
  QList<RevisionItem> revision;
  QList<StudyItem> relax;
  QList<HistoryItem> history;

  bool operator==(const ForYouData&) const = default;
};

}  // namespace velmora
