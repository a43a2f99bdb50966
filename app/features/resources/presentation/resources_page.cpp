/*
 * Joins the unit's cubit and the bookmarks to the screen and opens the viewers. A change in either
 * one or in the language ends in the changed signal, and the getters work out plain values, maps
 * and lists afresh from the state on each call. Actions go the other way, into the cubit, the
 * bookmarks or an opener coroutine. An opener starts a study session, waits for its viewer and
 * then ends the session, working from local copies because the page may be gone by then.
 */
#include "app/features/resources/presentation/resources_page.h"

#include "app/core/format/shown_text.h"
#include "app/core/router/page_context.h"
#include "app/core/strings/app_strings.h"
#include "app/core/utils/detached.h"
#include "app/features/bookmarks/presentation/bookmark_hooks.h"

#include <QPointer>
#include <QRegularExpression>
#include <QSet>

namespace velmora {

namespace {

const QString kNotes = QStringLiteral("notes");
const QString kVideo = QStringLiteral("video");
const QString kCheatsheet = QStringLiteral("cheatsheet");
// The deck's name in reports and as the document's title is English in every language.
const QString kFlashcards = QStringLiteral("Flashcards");

// "12" gives 12; an empty text, "abc" or "1.5" gives nullopt, so that the caller's default
// applies. Negative numbers pass through.
std::optional<int> wholeNumber(const QString& text) {
  bool ok = false;
  const int n = text.toInt(&ok);
  return ok ? std::optional<int>(n) : std::nullopt;
}

// Compares the kind and collects resource ids without their markers, so a video counts as saved
// whatever moment its bookmark holds.
QSet<QString> savedIds(const BookmarksCubit& bookmarks, BookmarkKind kind) {
  QSet<QString> out;
  for (const Bookmark& b : bookmarks.state().items)
    if (b.kind == kind) out.insert(b.resourceId);
  return out;
}

// Turns an empty field of a route target into nullopt, which the openers read as nothing named;
// openMindmaps can then let the student choose.
std::optional<QString> nonEmpty(const QString& text) {
  return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

}  // namespace

ResourcesPage::ResourcesPage(PageContext& pages, std::shared_ptr<ResourcesCubit> cubit,
                             std::shared_ptr<BookmarksCubit> bookmarks, StudyViewers viewers, Route route,
                             QObject* parent)
    : QObject(parent),
      pages_(pages),
      cubit_(std::move(cubit)),
      bookmarks_(std::move(bookmarks)),
      viewers_(std::move(viewers)),
      route_(std::move(route)) {
  // Connected before load is called, because load emits its first state before it waits.
  connect(cubit_.get(), &CubitBase::stateChanged, this, &ResourcesPage::follow);
  connect(bookmarks_.get(), &CubitBase::stateChanged, this, &ResourcesPage::changed);
  connect(AppStrings::notifier(), &AppStringsSignals::languageChanged, this, &ResourcesPage::changed);
  // A route without a tab, or with a name that is no tab, starts on the notes.
  const ResourceTab tab = route_.tab ? resourceTabNamed(*route_.tab).value_or(ResourceTab::notes) : ResourceTab::notes;
  detached(cubit_->load(route_.courseId, route_.unitId, tab));
}

// An opener still waiting on its viewer holds the cubit too, so the cubit can outlive the page.
// Closing it here ends the study session at this moment.
ResourcesPage::~ResourcesPage() { cubit_->close(); }

void ResourcesPage::follow() {
  // The target is carried out once, with the first unit that arrives (after a failed load, the
  // first that a retry brings).
  if (!handled_ && loaded()) {
    // Set before openTarget, since selecting a tab or focusing a question emits a state and comes
    // back into this method.
    handled_ = true;
    if (route_.open) openTarget(*route_.open);
  }
  emit changed();
}

// Turns the route's target into an action. The extra text is read by kind: a page for notes,
// seconds for a video, a node for a mind map. An unknown kind does nothing.
void ResourcesPage::openTarget(const ResourceTarget& target) {
  const UnitResources* unit = loaded();
  if (!unit) return;
  const QString& kind = target.kind;
  if (kind == kNotes) {
    if (unit->notes.isEmpty()) return;
    // The first note stands when no id matches, so a link whose note is gone still opens one.
    NoteItem note = unit->notes.first();
    for (const NoteItem& n : unit->notes)
      if (n.id == target.id) {
        note = n;
        break;
      }
    detached(openNote(std::move(note), wholeNumber(target.extra).value_or(1)));
  } else if (kind == kVideo) {
    if (unit->videos.isEmpty()) return;
    // Index 0, the first video, stands when no id matches.
    int index = 0;
    for (qsizetype i = 0; i < unit->videos.size(); ++i)
      if (unit->videos[i].id == target.id) {
        index = static_cast<int>(i);
        break;
      }
    detached(openVideo(index, wholeNumber(target.extra).value_or(0)));
  } else if (kind == QLatin1String("important_question")) {
    if (target.id.isEmpty())
      cubit_->selectTab(ResourceTab::importantQuestions);
    else
      cubit_->focusQuestion(target.id);
  } else if (kind == QLatin1String("flashcard")) {
    // True limits the deck to the saved cards; the id names the card to start at.
    detached(openFlashcards(true, nonEmpty(target.id)));
  } else if (kind == QLatin1String("flashcards")) {
    detached(openFlashcards(false, std::nullopt));
  } else if (kind == QLatin1String("mindmap") || kind == QLatin1String("mindmap_node")) {
    detached(openMindmaps(nonEmpty(target.id), nonEmpty(target.extra)));
  } else if (kind == QLatin1String("quiz")) {
    cubit_->selectTab(ResourceTab::quiz);
  }
}

// The place line used in bookmarks: unit 2 of a course with the code "CS101" gives "CS101 • Unit
// 2". The word Unit is fixed text and does not follow the language.
QString ResourcesPage::where() const {
  const UnitResources* unit = loaded();
  if (!unit) return {};
  return unit->course.code() + QStringLiteral(" • Unit ") + QString::number(unit->unit.index);
}

// --- What the screen shows ---

ResourcesPage::Look ResourcesPage::look() const {
  const auto& data = cubit_->state().data;
  // Failure is asked first; what is neither a failure nor data counts as loading.
  return data.isFailure() ? Failure : data.hasData() ? Content : Loading;
}

QString ResourcesPage::message() const { return cubit_->state().data.message(); }

// The plain cast needs Tab and ResourceTab to give the same tabs the same numbers.
ResourcesPage::Tab ResourcesPage::tab() const { return static_cast<Tab>(cubit_->state().tab); }

QVariantMap ResourcesPage::course() const {
  const UnitResources* unit = loaded();
  return unit ? unit->course.toVariantMap() : QVariantMap();
}

QVariantMap ResourcesPage::unit() const {
  const UnitResources* u = loaded();
  if (!u) return {};
  return {{QStringLiteral("index"), u->unit.index},
          {QStringLiteral("title"), u->unit.title},
          {QStringLiteral("progress"), u->unit.progress}};
}

int ResourcesPage::unitIndex() const {
  const UnitResources* unit = loaded();
  return unit ? unit->unit.index : 0;
}

// openMarks alone is not enough: the unit must also have a section with those marks, or there
// would be nothing to show as open.
bool ResourcesPage::sectionOpen() const {
  const UnitResources* unit = loaded();
  const std::optional<int>& open = cubit_->state().openMarks;
  if (!unit || !open) return false;
  for (const QuestionSection& section : unit->sections)
    if (section.marks == *open) return true;
  return false;
}

bool ResourcesPage::preview() const {
  const UnitResources* unit = loaded();
  return unit && unit->preview;
}

// The rows must keep the order of unit->videos, because onOpenVideo and onSaveVideo look a video
// up there by its index.
QVariantList ResourcesPage::videos() const {
  const UnitResources* unit = loaded();
  if (!unit) return {};
  const QSet<QString> saved = savedIds(*bookmarks_, BookmarkKind::video);
  QVariantList out;
  for (const VideoItem& v : unit->videos)
    out << QVariantMap{{QStringLiteral("title"), v.title},
                       {QStringLiteral("blurb"), v.blurb},
                       {QStringLiteral("watched"), v.watched},
                       {QStringLiteral("image"), v.image},
                       {QStringLiteral("saved"), saved.contains(v.id)}};
  return out;
}

QVariantList ResourcesPage::notes() const {
  const UnitResources* unit = loaded();
  if (!unit) return {};
  QVariantList out;
  // The order must stay that of unit->notes, where onOpenNote looks up its index.
  for (const NoteItem& n : unit->notes) out << QVariantMap{{QStringLiteral("title"), n.title}};
  return out;
}

// True only when the unit says it has notes but none came in the list.
bool ResourcesPage::studyNotesRow() const {
  const UnitResources* unit = loaded();
  return unit && unit->notes.isEmpty() && unit->hasNotes;
}

bool ResourcesPage::hasFlashcards() const {
  const UnitResources* unit = loaded();
  return unit && unit->hasFlashcards;
}

bool ResourcesPage::hasMindmaps() const {
  const UnitResources* unit = loaded();
  return unit && unit->hasMindmaps;
}

bool ResourcesPage::holdsTag(const QString& text) {
  // A letter must follow the bracket or slash: "<b>" and "</sub>" count, "3 < 5" does not. "a<b>c"
  // counts as well, since it reads like a tag. Static, so the pattern is built once.
  static const QRegularExpression tag(QStringLiteral("</?[a-zA-Z][^>]*>"));
  return text.contains(tag);
}

QVariantList ResourcesPage::sections() const {
  const UnitResources* unit = loaded();
  if (!unit) return {};
  const ResourcesUiState& s = cubit_->state();
  const QSet<QString> saved = savedIds(*bookmarks_, BookmarkKind::importantQuestion);
  QVariantList out;
  for (const QuestionSection& section : unit->sections) {
    // An empty openMarks equals no number, so with nothing chosen every section is closed.
    const bool open = s.openMarks == section.marks;
    QVariantList questions;
    // Questions are prepared for an open section alone; a closed one gets an empty list, which
    // saves formatting texts that are not shown.
    if (open)
      for (const Question& q : section.questions) {
        // The tag check below runs on the result of shownText and not on the raw text, so the rich
        // flags fit the strings handed out with them.
        const QString title = shownText(q.title);
        const QString answer = shownText(q.answer);
        questions << QVariantMap{{QStringLiteral("id"), q.id},
                                 {QStringLiteral("topic"), q.topic},
                                 {QStringLiteral("title"), title},
                                 {QStringLiteral("titleRich"), holdsTag(title)},
                                 {QStringLiteral("answer"), answer},
                                 {QStringLiteral("answerRich"), holdsTag(answer)},
                                 {QStringLiteral("hasDiagram"), q.hasDiagram},
                                 {QStringLiteral("locked"), q.locked},
                                 {QStringLiteral("open"), s.openQuestionId == q.id},
                                 {QStringLiteral("saved"), saved.contains(q.id)}};
      }
    out << QVariantMap{{QStringLiteral("marks"), section.marks},
                       {QStringLiteral("label"), section.label()},
                       {QStringLiteral("open"), open},
                       {QStringLiteral("questions"), questions}};
  }
  return out;
}

QVariantList ResourcesPage::quiz() const {
  const UnitResources* unit = loaded();
  if (!unit) return {};
  const ResourcesUiState& s = cubit_->state();
  QVariantList out;
  int number = 0;
  for (const QuizQuestion& q : unit->quiz) {
    const std::optional<int> chosen = s.answerFor(q.id);
    QVariantList options;
    for (qsizetype i = 0; i < q.options.size(); ++i) {
      OptionLook look = Idle;
      // The right option is tested first. With the answer at index 1 and a choice of 2, option 1
      // is Right, 2 is Wrong and the rest are Muted; with a choice of 1, that one is Right and
      // nothing is Wrong. Before an answer all stay Idle.
      if (chosen) look = i == q.answerIndex ? Right : i == *chosen ? Wrong : Muted;
      options << QVariantMap{{QStringLiteral("text"), q.options[i]},
                             {QStringLiteral("look"), int(look)},
                             {QStringLiteral("chosen"), chosen && i == *chosen}};
    }
    out << QVariantMap{{QStringLiteral("id"), q.id},
                       {QStringLiteral("number"), ++number},
                       {QStringLiteral("question"), q.question},
                       {QStringLiteral("explanation"), q.explanation},
                       {QStringLiteral("answered"), chosen.has_value()},
                       {QStringLiteral("options"), options}};
  }
  return out;
}

QString ResourcesPage::quizCount() const {
  const UnitResources* unit = loaded();
  if (!unit) return {};
  const ResourcesUiState& s = cubit_->state();
  const int total = static_cast<int>(unit->quiz.size());
  // With 10 questions the line gives the count of 10 until the first answer. After 4 answers with
  // 3 right it gives 3 of 10, so unanswered questions stay in the total.
  if (s.quizAnswers.isEmpty()) return AppStrings::questionsCount(total);
  int right = 0;
  // An unanswered question yields nullopt, which equals no answer index and is not counted.
  for (const QuizQuestion& q : unit->quiz)
    if (s.answerFor(q.id) == q.answerIndex) ++right;
  return AppStrings::correctOf(right, total);
}

bool ResourcesPage::quizSubmitting() const { return cubit_->state().quizSubmitting; }

QString ResourcesPage::quizFailure() const { return cubit_->state().quizFailure.value_or(QString()); }

QVariant ResourcesPage::quizResult() const {
  const std::optional<QuizResult>& r = cubit_->state().quizResult;
  // An invalid QVariant reaches QML as undefined and so marks that there is no result.
  if (!r) return {};
  // Rewards of 5 and 10 add up to 15. With none earned the text below is empty instead of naming a
  // zero.
  int mudras = 0;
  for (const MudraReward& m : r->mudrasEarned) mudras += m.amount;
  // A score of 90 is not yet aced, 91 is.
  const bool aced = r->scorePercent > 90;
  return QVariantMap{{QStringLiteral("aced"), aced},
                     {QStringLiteral("score"), QString::number(r->scorePercent) + QLatin1Char('%')},
                     {QStringLiteral("line"), AppStrings::ofRightAttempt(r->correct, r->total, r->attemptNo)},
                     {QStringLiteral("mudras"), r->mudrasEarned.isEmpty() ? QString() : AppStrings::mudras(mudras)},
                     {QStringLiteral("again"), aced ? AppStrings::takeItAgain() : AppStrings::tryAgain()}};
}

// --- The screen's actions ---

void ResourcesPage::onBack() { pages_.pop(); }

void ResourcesPage::onProfile() { pages_.open(QStringLiteral("/profile")); }

// A retry shows the notes tab, whatever tab the route named.
void ResourcesPage::onRetry() { detached(cubit_->load(route_.courseId, route_.unitId)); }

void ResourcesPage::onSelectTab(int tab) {
  // The tab comes in as a plain int, so it is checked before the cast. The test relies on Videos
  // having the lowest number and Cheatsheet the highest.
  if (tab < Videos || tab > Cheatsheet) return;
  cubit_->selectTab(static_cast<ResourceTab>(tab));
}

void ResourcesPage::onToggleSection(int marks) { cubit_->toggleSection(marks); }

void ResourcesPage::onToggleQuestion(const QString& questionId) {
  const UnitResources* unit = loaded();
  if (!unit) return;
  for (const QuestionSection& section : unit->sections)
    for (const Question& q : section.questions)
      if (q.id == questionId) {
        // A locked question stays closed and only brings a notice, with one text for units whose
        // index is below 3 and another from 3 on.
        if (q.locked) {
          pages_.showSnackBar(unit->unit.index < 3 ? AppStrings::reservedForSessional12()
                                                   : AppStrings::reservedForSessional2Toast());
          return;
        }
        cubit_->toggleQuestion(questionId);
        // The loop must end here: toggling emits a new state, and the unit being walked belongs to
        // the old one.
        return;
      }
}

void ResourcesPage::onOpenVideo(int index) {
  const UnitResources* unit = loaded();
  if (!unit || index < 0 || index >= unit->videos.size()) return;
  detached(openVideo(index, 0));
}

void ResourcesPage::onOpenNote(int index) {
  const UnitResources* unit = loaded();
  if (!unit || index < 0 || index >= unit->notes.size()) return;
  detached(openNote(unit->notes.at(index), 1));
}

// With no map named, openMindmaps opens the only one there is or lets the student choose among
// several.
void ResourcesPage::onOpenMindmaps() { detached(openMindmaps(std::nullopt, std::nullopt)); }

void ResourcesPage::onOpenFlashcards() { detached(openFlashcards(false, std::nullopt)); }

void ResourcesPage::onAnswer(const QString& questionId, int option) { cubit_->answerQuiz(questionId, option); }

// Begins a new attempt with cleared answers, while onResubmitQuiz sends the kept answers of an
// attempt that failed to go out.
void ResourcesPage::onRetryQuiz() { detached(cubit_->retryQuiz()); }

void ResourcesPage::onResubmitQuiz() { cubit_->resubmitQuiz(); }

void ResourcesPage::onSaveVideo(int index) {
  const UnitResources* unit = loaded();
  if (!unit || index < 0 || index >= unit->videos.size()) return;
  const VideoItem& v = unit->videos.at(index);
  // A video keeps one saved moment: saving a video saved at any moment removes that moment.
  detached(toggleVideo(*bookmarks_, Bookmark{.kind = BookmarkKind::video,
                                             .courseId = unit->course.id(),
                                             .unitId = unit->unit.id,
                                             .resourceId = v.id,
                                             .marker = QStringLiteral("0"),
                                             .title = v.title,
                                             .subtitle = where()}));
}

void ResourcesPage::onSaveQuestion(const QString& questionId) {
  const UnitResources* unit = loaded();
  if (!unit) return;
  for (const QuestionSection& section : unit->sections)
    for (const Question& q : section.questions)
      if (q.id == questionId) {
        // A question has no moment or page to return to, so the marker stays empty.
        detached(bookmarks_->toggle(Bookmark{.kind = BookmarkKind::importantQuestion,
                                             .courseId = unit->course.id(),
                                             .unitId = unit->unit.id,
                                             .resourceId = q.id,
                                             .marker = QString(),
                                             .title = q.title,
                                             .subtitle = AppStrings::importantQuestion(where())}));
        return;
      }
}

// --- The openers ---

QCoro::Task<void> ResourcesPage::openNote(NoteItem note, int page) {
  const UnitResources* unit = loaded();
  if (!unit) co_return;
  // The page may be gone once the viewer closes, so what is needed after the wait is held in
  // locals, and the note itself comes by value.
  const auto cubit = cubit_;
  const auto viewer = viewers_.pdf;
  PageContext& pages = pages_;
  // Started before the viewer opens, so that the whole stay is counted.
  cubit->startSession(note.title, note.id, kNotes);
  PdfViewerRequest request{.title = note.title,
                           .url = note.url,
                           .bookmarks = notesBookmarks(bookmarks_, {.courseId = unit->course.id(),
                                                                    .noteId = note.id,
                                                                    .noteTitle = note.title,
                                                                    .unitId = unit->unit.id,
                                                                    .where = where()}),
                           .contents = {},
                           .initialPage = page,
                           .previewPages = note.previewPages,
                           .unitIndex = unit->unit.index};
  for (const TocEntry& e : note.toc) request.contents << PdfContentsEntry{e.title, e.page, e.level};
  auto shown = viewer->openPdf(pages, std::move(request));
  co_await std::move(shown);
  // However the viewer was left: the session's report first, then the opening.
  auto ended = cubit->endSession();
  co_await std::move(ended);
  // If the page went meanwhile, closing the cubit has already ended the session and endSession
  // found none. This report can still go out, since reportOpened checks for closing only after the
  // answer.
  auto reported = cubit->reportOpened(note.title, note.id, kNotes);
  co_await std::move(reported);
}

QCoro::Task<void> ResourcesPage::openVideo(int index, int seconds) {
  const UnitResources* unit = loaded();
  if (!unit || index < 0 || index >= unit->videos.size()) co_return;
  const auto cubit = cubit_;
  const auto viewer = viewers_.video;
  PageContext& pages = pages_;
  const VideoItem& first = unit->videos.at(index);
  // The whole stay in the player is timed under the video it starts with, whichever others play
  // after it.
  cubit->startSession(first.title, first.id, kVideo);
  VideoPlayerRequest request;
  // The player gets the full list in the unit's order, so that startIndex points at the same video
  // in both.
  for (const VideoItem& v : unit->videos) request.videos << PlayerVideo{v.id, v.title, v.url};
  request.bookmarks =
      videoBookmarks(bookmarks_, {.courseId = unit->course.id(), .unitId = unit->unit.id, .where = where()});
  request.startIndex = index;
  request.startSeconds = seconds;
  // A weak reference, so that a callback kept by the player does not hold the cubit alive; once
  // the cubit is gone the callback does nothing.
  const std::weak_ptr<ResourcesCubit> weak = cubit;
  // Every video that plays to near its end is reported on its own.
  request.onNearlyDone = [weak](const PlayerVideo& video) {
    if (const auto c = weak.lock()) {
      // Marked before the report, so the video shows as watched without waiting for the answer,
      // even if the report fails.
      c->markWatched(video.id);
      detached(c->reportOpened(video.title, video.id, kVideo));
    }
  };
  auto shown = viewer->openVideoPlayer(pages, std::move(request));
  co_await std::move(shown);
  detached(cubit->endSession());
}

QCoro::Task<void> ResourcesPage::openMindmaps(std::optional<QString> mindmapId, std::optional<QString> nodeId) {
  const UnitResources* unit = loaded();
  if (!unit || unit->mindmaps.isEmpty()) co_return;
  // A named map skips the picker, and an id that matches none gives the first map.
  if (mindmapId) {
    MindmapItem item = unit->mindmaps.first();
    for (const MindmapItem& m : unit->mindmaps)
      if (m.id == *mindmapId) {
        item = m;
        break;
      }
    auto opened = openMindmap(std::move(item), std::move(nodeId));
    co_await std::move(opened);
    co_return;
  }
  // With a single map there is nothing to choose, so the picker is skipped.
  if (unit->mindmaps.size() == 1) {
    auto opened = openMindmap(unit->mindmaps.first(), std::move(nodeId));
    co_await std::move(opened);
    co_return;
  }
  QPointer<ResourcesPage> self(this);
  const auto viewer = viewers_.mindmap;
  auto picking = viewer->pickMindmap(pages_, unit->mindmaps);
  std::optional<MindmapItem> picked = co_await std::move(picking);
  // The student may have left the page while choosing.
  if (!self || !picked) co_return;
  auto opened = self->openMindmap(std::move(*picked), std::move(nodeId));
  co_await std::move(opened);
}

QCoro::Task<void> ResourcesPage::openMindmap(MindmapItem item, std::optional<QString> nodeId) {
  const UnitResources* unit = loaded();
  if (!unit) co_return;
  const auto cubit = cubit_;
  const auto viewer = viewers_.mindmap;
  PageContext& pages = pages_;
  // Reports name the map with a prefix, so the id "7" becomes "mindmap-7"; its bookmarks use the
  // bare id.
  const QString resourceId = QStringLiteral("mindmap-") + item.id;
  cubit->startSession(item.title, resourceId, kCheatsheet);
  // Reported at once, unlike a note, whose opening is reported after its viewer closes.
  detached(cubit->reportOpened(item.title, resourceId, kCheatsheet));
  MindmapViewerRequest request{.item = item,
                               .bookmarks = mindmapBookmarks(bookmarks_, {.courseId = unit->course.id(),
                                                                          .mindmapTitle = item.title,
                                                                          .mindmapId = item.id,
                                                                          .unitId = unit->unit.id,
                                                                          .where = where()}),
                               .nodeId = std::move(nodeId),
                               .notesLink = {}};
  QPointer<ResourcesPage> self(this);
  // Lets the viewer lead to a note of this unit. The result tells whether the note exists, and
  // with dryRun nothing more happens. The notes are copied into the callback and self is guarded,
  // so it still answers after the page has gone but opens nothing then.
  request.notesLink = [self, notes = unit->notes](PageContext&, const QString& notesId, std::optional<int> page,
                                                  bool dryRun) {
    for (const NoteItem& note : notes)
      if (note.id == notesId) {
        if (!dryRun && self) detached(self->openNote(note, page.value_or(1)));
        return true;
      }
    return false;
  };
  auto shown = viewer->openMindmap(pages, std::move(request));
  co_await std::move(shown);
  detached(cubit->endSession());
}

// With no unit loaded the course and unit ids are empty.
Bookmark ResourcesPage::cardBookmark(const Flashcard& card) const {
  const UnitResources* unit = loaded();
  return Bookmark{.kind = BookmarkKind::flashcard,
                  .courseId = unit ? unit->course.id() : QString(),
                  .unitId = unit ? unit->unit.id : QString(),
                  .resourceId = card.id,
                  .marker = QString(),
                  .title = card.front,
                  .subtitle = AppStrings::flashcard(where())};
}

QCoro::Task<void> ResourcesPage::openFlashcards(bool revisitOnly, std::optional<QString> startAtId) {
  const UnitResources* unit = loaded();
  // Single cards or a link to the deck are needed; a unit with neither starts no session and
  // reports nothing.
  if (!unit || (unit->flashcards.isEmpty() && unit->flashcardsUrl.isEmpty())) co_return;
  const auto cubit = cubit_;
  PageContext& pages = pages_;
  cubit->startSession(kFlashcards, QStringLiteral("flashcards"), kCheatsheet);
  detached(cubit->reportOpened(kFlashcards, QStringLiteral("flashcards"), kCheatsheet));
  // Without single cards the deck opens as a PDF, and revisitOnly and startAtId have no effect.
  if (unit->flashcards.isEmpty()) {
    const auto viewer = viewers_.pdf;
    auto shown = viewer->openPdf(pages, PdfViewerRequest{.title = kFlashcards, .url = unit->flashcardsUrl});
    co_await std::move(shown);
    detached(cubit->endSession());
    co_return;
  }
  QList<Flashcard> deck;
  // With cards A, B and C of which only B is saved, a revisit shows B alone.
  if (revisitOnly) {
    const QSet<QString> saved = savedIds(*bookmarks_, BookmarkKind::flashcard);
    for (const Flashcard& card : unit->flashcards)
      if (saved.contains(card.id)) deck << card;
  }
  // When no card is saved, or a full run was asked for, the whole deck is used, so the viewer gets
  // at least one card.
  if (deck.isEmpty()) deck = unit->flashcards;
  // The bookmarks are made now, with the unit's place as it is shown.
  QHash<QString, Bookmark> marks;
  for (const Flashcard& card : deck) marks.insert(card.id, cardBookmark(card));
  // The callbacks hold the bookmarks and the prepared marks, not the page, so they do not depend
  // on the page still being there.
  const auto bookmarks = bookmarks_;
  // A known card loses its bookmark and a card to revisit gains one; a later opening with
  // revisitOnly picks its deck from these bookmarks.
  FlashcardsRequest request{.cards = deck,
                            .onKnown =
                                [bookmarks, marks](const Flashcard& card) {
                                  if (marks.contains(card.id)) detached(bookmarks->remove(marks.value(card.id)));
                                },
                            .onRevisit =
                                [bookmarks, marks](const Flashcard& card) {
                                  if (marks.contains(card.id)) detached(bookmarks->add(marks.value(card.id)));
                                },
                            .startAtId = std::move(startAtId)};
  const auto viewer = viewers_.flashcards;
  auto shown = viewer->openFlashcards(pages, std::move(request));
  co_await std::move(shown);
  detached(cubit->endSession());
}

}  // namespace velmora
