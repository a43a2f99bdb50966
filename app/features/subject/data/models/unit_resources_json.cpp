#include "app/features/subject/data/models/unit_resources_json.h"

#include "app/core/course/course_json.h"
#include "app/core/utils/json_read.h"
#include "app/features/subject/data/models/subject_detail_json.h"

namespace velmora {

namespace {

// Reads every element of the list of objects under `key` with `read`, in order.
template <class Read>
auto listAt(const Json& obj, std::string_view key, Read read) {
  QList<decltype(read(obj))> out;
  for (const Json* e : json::listOfObjectsAt(obj, key)) out.append(read(*e));
  return out;
}

VideoItem videoFromJson(const Json& j) {
  QString id = json::requireString(j, "id");
  QString title = json::requireString(j, "title");
  QString blurb = json::asText(j, "blurb");
  const bool watched = json::flag(j, "watched");
  QString url = json::asText(j, "url");
  QString duration = json::textOr(j, "duration");
  QString image = json::textOr(j, "image");
  return VideoItem{
      .id = id, .title = title, .blurb = blurb, .watched = watched, .url = url, .duration = duration, .image = image};
}

Question questionFromJson(const Json& j) {
  QString id = json::requireString(j, "id");
  QString title = json::requireString(j, "title");
  QString answer = json::requireString(j, "answer");
  QString topic = json::asText(j, "topic").toUpper();
  const bool hasDiagram = json::flag(j, "has_diagram");
  const int marks = int(json::requireInt(j, "marks"));
  const bool locked = json::flag(j, "locked");
  return Question{.id = id,
                  .title = title,
                  .answer = answer,
                  .topic = topic,
                  .hasDiagram = hasDiagram,
                  .marks = marks,
                  .locked = locked};
}

QuestionSection sectionFromJson(const Json& j) {
  const int marks = int(json::requireInt(j, "marks"));
  return QuestionSection{.marks = marks, .questions = listAt(j, "questions", questionFromJson)};
}

TocEntry tocEntryFromJson(const Json& j) {
  QString title = json::asText(j, "title");
  const int page = int(json::requireRounded(j, "page"));
  const int level = int(json::roundedOr(j, "level", 0));
  return TocEntry{.title = title, .page = page, .level = level};
}

NoteItem noteFromJson(const Json& j) {
  QString id = json::requireString(j, "id");
  QString title = json::requireString(j, "title");
  QString url = json::requireString(j, "url");
  QString duration = json::textOr(j, "duration");
  const auto previewPages = json::roundedOrNone(j, "preview_pages");
  return NoteItem{.id = id,
                  .title = title,
                  .url = url,
                  .duration = duration,
                  .toc = listAt(j, "toc", tocEntryFromJson),
                  .previewPages = previewPages ? std::optional<int>(int(*previewPages)) : std::nullopt};
}

Flashcard flashcardFromJson(const Json& j) {
  QString id = json::asText(j, "id");
  QString front = json::asText(j, "front");
  QString back = json::asText(j, "back");
  QString hint = json::textOr(j, "hint");
  return Flashcard{.id = id, .front = front, .back = back, .hint = hint};
}

MindmapItem mindmapFromJson(const Json& j) {
  QString id = json::asText(j, "id");
  QString title = json::asText(j, "title");
  QString source = json::asText(j, "source");
  QString duration = json::textOr(j, "duration");
  return MindmapItem{.id = id, .title = title, .source = source, .duration = duration};
}

}  // namespace

QuizQuestion quizQuestionFromJson(const Json& j) {
  QString id = json::requireString(j, "id");
  QString question = json::requireString(j, "question");
  QStringList options = json::requireTexts(j, "options");
  const int answerIndex = int(json::requireInt(j, "answer_index"));
  QString explanation = json::textOr(j, "explanation");
  return QuizQuestion{
      .id = id, .question = question, .options = options, .answerIndex = answerIndex, .explanation = explanation};
}

QList<QuizQuestion> quizFromJson(const Json& answer) {
  json::object(answer, "quiz answer");
  return listAt(answer, "quiz", quizQuestionFromJson);
}

UnitResources unitResourcesFromJson(const Json& answer) {
  json::object(answer, "unit answer");
  Course course = courseFromJson(json::requireObject(answer, "course"));
  CourseUnit unit = courseUnitFromJson(json::requireObject(answer, "unit"));
  auto videos = listAt(answer, "videos", videoFromJson);
  auto sections = listAt(answer, "sections", sectionFromJson);
  // Any value but null counts, false included: the server sends the key only for a preview.
  const bool preview = json::present(answer, "preview");
  const bool hasNotes = json::flag(answer, "has_notes");
  const bool hasFlashcards = json::flag(answer, "has_flashcards");
  const bool hasMindmaps = json::flag(answer, "has_mindmaps");
  auto notes = listAt(answer, "notes", noteFromJson);
  QString flashcardsUrl = json::textOr(answer, "flashcards_url");
  auto flashcards = listAt(answer, "flashcards", flashcardFromJson);
  auto mindmaps = listAt(answer, "mindmaps", mindmapFromJson);
  auto quiz = listAt(answer, "quiz", quizQuestionFromJson);
  return UnitResources{.course = course,
                       .unit = unit,
                       .videos = videos,
                       .sections = sections,
                       .hasNotes = hasNotes,
                       .hasFlashcards = hasFlashcards,
                       .hasMindmaps = hasMindmaps,
                       .notes = notes,
                       .flashcardsUrl = flashcardsUrl,
                       .quiz = quiz,
                       .flashcards = flashcards,
                       .mindmaps = mindmaps,
                       .preview = preview};
}

}  // namespace velmora
