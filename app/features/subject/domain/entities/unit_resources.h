#pragma once

#include "app/core/course/course.h"
#include "app/features/flashcards/domain/flashcard.h"
#include "app/features/mindmap/domain/mindmap_item.h"
#include "app/features/subject/domain/entities/subject_detail.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmora {

// One lesson video.
struct VideoItem {
  QString id;
  QString title;
  QString blurb;
  bool watched = false;
  QString url;
  QString duration;  // a display text; "" when not given
  QString image;     // a still of the lesson for its card (an address); "" when none
  bool operator==(const VideoItem&) const = default;
};

// One row of a notes document's contents.
struct TocEntry {
  QString title;
  int page = 1;   // counted from 1
  int level = 0;  // nesting depth, 0 at the top
  bool operator==(const TocEntry&) const = default;
};

// One notes document (a PDF).
struct NoteItem {
  QString id;
  QString title;
  QString url;
  QString duration;
  QList<TocEntry> toc;
  std::optional<int> previewPages;  // the pages a preview may show
  bool operator==(const NoteItem&) const = default;
};

// One important question with its model answer; title and answer may hold HTML.
struct Question {
  QString id;
  QString title;
  QString answer;
  QString topic;  // already in capitals
  bool hasDiagram = false;
  int marks = 0;
  bool locked = false;  // withheld, as in a preview
  bool operator==(const Question&) const = default;
};

// The important questions worth the same marks.
struct QuestionSection {
  int marks = 0;
  QList<Question> questions;

  // "<marks> Marks Questions", the same in every language.
  QString label() const { return QString::number(marks) + QStringLiteral(" Marks Questions"); }

  bool operator==(const QuestionSection&) const = default;
};

// One multiple-choice question of the unit quiz.
struct QuizQuestion {
  QString id;
  QString question;
  QStringList options;
  int answerIndex = 0;  // into `options`, from 0
  QString explanation;
  bool operator==(const QuizQuestion&) const = default;
};

// Everything a student studies in one unit.
struct UnitResources {
  Course course;
  CourseUnit unit;
  QList<VideoItem> videos;
  QList<QuestionSection> sections;
  bool hasNotes = false;  // even when `notes` is empty
  bool hasFlashcards = false;
  bool hasMindmaps = false;
  QList<NoteItem> notes;
  QString flashcardsUrl;  // a document of the cards, for a unit without cards as data
  QList<QuizQuestion> quiz;
  QList<Flashcard> flashcards;
  QList<MindmapItem> mindmaps;
  bool preview = false;  // only part of the unit is open to the student

  // What the unit page replaces: new progress, a watched video, a quiz read again.
  struct Change {
    std::optional<Course> course;
    std::optional<CourseUnit> unit;
    std::optional<QList<VideoItem>> videos;
    std::optional<QList<QuizQuestion>> quiz;
  };
  UnitResources copyWith(const Change& change) const {
    UnitResources next = *this;
    if (change.course) next.course = *change.course;
    if (change.unit) next.unit = *change.unit;
    if (change.videos) next.videos = *change.videos;
    if (change.quiz) next.quiz = *change.quiz;
    return next;
  }

  bool operator==(const UnitResources&) const = default;
};

}  // namespace velmora
