#pragma once

// What the unit resources tests share: the four use cases of the unit page's state holder with
// programmed answers that can be held back, a unit with every kind of resource, and study
// viewers that record what they were asked to open and stay open until the test closes them.

#include "app/core/media/study_viewers.h"
#include "app/features/flashcards/domain/flashcards_opener.h"
#include "app/features/mindmap/domain/mindmap_opener.h"
#include "app/features/subject/domain/subject_use_cases.h"
#include "tests/fakes/fake_catalogue.h"
#include "tests/fakes/fake_clock.h"

#include <QCoro/QCoroSignal>
#include <QObject>

namespace velmora::test {

class FakeGetUnitResources : public GetUnitResources {
 public:
  FakeGetUnitResources() : GetUnitResources(nullptr) {}
  Programmed<UnitResources> p{Err{ServerFailure("no answer programmed")}, nullptr};
  QList<UnitParams> params;
  QCoro::Task<Result<UnitResources>> call(UnitParams params) override {
    this->params << params;
    return p.respond();
  }
};

// Records every report; answers with `p` (no progress change and no mudras unless programmed).
class FakeReportActivity : public ReportActivity {
 public:
  FakeReportActivity() : ReportActivity(nullptr) {}
  Programmed<ActivityProgress> p{Err{ServerFailure("no answer programmed")}, nullptr};
  QList<ResourceActivity> sent;
  QCoro::Task<Result<ActivityProgress>> call(ResourceActivity activity) override {
    sent << activity;
    return p.respond();
  }
};

class FakeSubmitQuiz : public SubmitQuiz {
 public:
  FakeSubmitQuiz() : SubmitQuiz(nullptr) {}
  Programmed<QuizResult> p{Err{ServerFailure("no answer programmed")}, nullptr};
  QList<SubmitQuizParams> sent;
  QCoro::Task<Result<QuizResult>> call(SubmitQuizParams params) override {
    sent << params;
    return p.respond();
  }
};

class FakeGetQuiz : public GetQuiz {
 public:
  FakeGetQuiz() : GetQuiz(nullptr) {}
  Programmed<QList<QuizQuestion>> p{Ok{QList<QuizQuestion>{}}, nullptr};
  int calls() const { return p.calls; }
  QCoro::Task<Result<QList<QuizQuestion>>> call(UnitParams) override { return p.respond(); }
};

// A unit of course "c1" ("CS201"), unit "u1" (index `index`), with two videos, two notes, two
// sections of questions (the second question of the 5-mark section locked), a quiz of three
// questions, three flash cards and two mind maps.
inline UnitResources sampleUnit(int index = 2) {
  return UnitResources{
      .course = Course({.id = "c1",
                        .code = "CS201",
                        .title = "Data Structures",
                        .category = "Program Core",
                        .description = "Lists, trees and graphs.",
                        .progress = 10}),
      .unit = CourseUnit{.id = "u1", .index = index, .title = "Arrays and lists", .progress = 20},
      .videos = {{"v1", "Arrays", "A walk-through.", false, "http://media/v1.mp4", "6 min"},
                 {"v2", "Lists", "Another.", false, "http://media/v2.mp4", "8 min"}},
      .sections = {{2,
                    {{"q1", "Define arrays.", "An array is…", "ARRAYS", false, 2, false},
                     {"q2", "Define lists.", "<p>A <b>list</b> is…</p>", "LISTS", true, 2, false}}},
                   {5,
                    {{"q3", "Compare arrays and lists.", "Arrays…", "BOTH", false, 5, false},
                     {"q4", "Explain skip lists.", "", "LISTS", false, 5, true}}}},
      .hasNotes = true,
      .hasFlashcards = true,
      .hasMindmaps = true,
      .notes =
          {{"n1", "Arrays — notes", "http://web/n1.pdf", "15 min", {{"Intro", 1, 0}, {"Arrays", 3, 1}}, std::nullopt},
           {"n2", "Lists — notes", "http://web/n2.pdf", "10 min", {}, 2}},
      .flashcardsUrl = {},
      .quiz = {{"z1", "First?", {"a", "b", "c"}, 0, "Because a."},
               {"z2", "Second?", {"a", "b", "c"}, 1, ""},
               {"z3", "Third?", {"a", "b"}, 1, "Because b."}},
      .flashcards = {{"f1", "Front 1", "Back 1", ""}, {"f2", "Front 2", "Back 2", ""}, {"f3", "Front 3", "Back 3", ""}},
      .mindmaps = {{"m1", "Map one", "map", ""}, {"m2", "Map two", "map", ""}},
      .preview = false};
}

// Study viewers that record each request and stay open until `closeAll`.
class FakeViewers : public QObject,
                    public PdfViewerOpener,
                    public VideoPlayerOpener,
                    public MindmapOpener,
                    public FlashcardsOpener {
  Q_OBJECT
 public:
  QList<PdfViewerRequest> pdfs;
  QList<VideoPlayerRequest> videos;
  QList<MindmapViewerRequest> mindmaps;
  QList<FlashcardsRequest> decks;
  QList<QList<MindmapItem>> picks;
  std::optional<MindmapItem> picked;  // what the picker answers
  int open = 0;

  void closeAll() {
    emit closed();
    drainEvents();
  }

  QCoro::Task<void> openPdf(PageContext&, PdfViewerRequest request) override {
    pdfs << std::move(request);
    auto wait = stayOpen();
    co_await std::move(wait);
  }
  QCoro::Task<QVariant> openVideoPlayer(PageContext&, VideoPlayerRequest request) override {
    videos << std::move(request);
    auto wait = stayOpen();
    co_await std::move(wait);
    co_return QVariant();
  }
  QCoro::Task<void> openMindmap(PageContext&, MindmapViewerRequest request) override {
    mindmaps << std::move(request);
    auto wait = stayOpen();
    co_await std::move(wait);
  }
  QCoro::Task<std::optional<MindmapItem>> pickMindmap(PageContext&, QList<MindmapItem> items) override {
    picks.append(items);
    auto wait = stayOpen();
    co_await std::move(wait);
    co_return std::optional<MindmapItem>(picked);
  }
  QCoro::Task<void> openFlashcards(PageContext&, FlashcardsRequest request) override {
    decks << std::move(request);
    auto wait = stayOpen();
    co_await std::move(wait);
  }

 signals:
  void closed();

 private:
  QCoro::Task<void> stayOpen() {
    ++open;
    QPointer<FakeViewers> self(this);
    co_await qCoro(this, &FakeViewers::closed);
    if (self) --open;
  }
};

}  // namespace velmora::test
