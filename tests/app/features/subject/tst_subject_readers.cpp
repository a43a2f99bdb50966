// The readers of the courses answers and the bodies of the courses requests: every reading rule on
// the members that carry it, which malformed answers fail (and which member the error names), and
// the member order of each body.
#include "app/core/error/exceptions.h"
#include "app/core/strings/app_strings.h"
#include "app/core/utils/json_write.h"
#include "app/features/bookmarks/data/bookmark_json.h"
#include "app/features/subject/data/models/study_activity_json.h"
#include "app/features/subject/data/models/subject_detail_json.h"
#include "app/features/subject/data/models/unit_resources_json.h"

#include <QtTest>

#include <functional>

using namespace velmora;

namespace tst_subject_readers {

namespace {

// JSON written with single quotes, for readability in the case tables (moc misreads raw strings
// holding "#").
Json jsonOf(const char* text) { return Json::parse(QByteArray(text).replace('\'', '"').toStdString()); }

// Expected JSON text written with single quotes (moc misreads raw strings).
QByteArray q(const char* text) { return QByteArray(text).replace('\'', '"'); }

// Members of `patch` replace (or add) members of `base`; a member whose value is the text "-" is
// removed.
Json patched(Json base, const char* patch) {
  const Json changes = jsonOf(patch);
  for (const auto& [key, value] : changes.items()) {
    if (value == "-")
      base.erase(key);
    else
      base[key] = value;
  }
  return base;
}

// The text of what `read` threw, or "" when it threw nothing.
QString failureOf(const std::function<void()>& read) {
  try {
    read();
  } catch (...) {
    return textOfThrown(std::current_exception());
  }
  return {};
}

const QDateTime kNow(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC);

Json courseJson(const char* id = "c1", const char* category = "program-core") {
  Json c = jsonOf("{'code': 'CS101', 'title': 'Data Structures', 'description': 'Lists and trees.', 'price': 499}");
  c["id"] = id;
  c["category"] = category;
  return c;
}

Json unitJson() { return jsonOf("{'id': 'u1', 'index': 1, 'title': 'Arrays'}"); }

CourseUnit baseUnit() { return CourseUnit{.id = "u1", .index = 1, .title = "Arrays"}; }

Json detailJson() {
  Json d = Json::object();
  d["course"] = courseJson();
  d["units"] = Json::array({unitJson()});
  d["plan"] = jsonOf("{'name': 'Topper', 'tag': 'Full course', 'features': ['All units', 2], 'price': 499.5}");
  d["instructors"] = jsonOf("[{'id': 'i1', 'name': 'Dr. Kavya Menon', 'role': 'Professor', 'units': 'Units 1-2'}]");
  d["reviews"] = jsonOf(
      "[{'id': 'r1', 'author': 'Ananya', 'rating': 5, 'comment': 'Clear.',"
      " 'created_at': '2026-12-16T09:00:00Z', 'image': 'a.png', 'mine': true}]");
  return d;
}

Json unitAnswer() {
  Json a = Json::object();
  a["course"] = courseJson();
  a["unit"] = unitJson();
  return a;
}

}  // namespace

class TestSubjectReaders : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { AppStrings::use("en"); }

  void coursesAreGroupedByCategoryInAnswerOrder() {
    QVERIFY(coursesByCategoryFromJson(Json::array()).isEmpty());
    QVERIFY(coursesByCategoryFromJson(Json()).isEmpty());

    // Two courses of one category around one of another land together under the key first seen.
    const Json answer = Json::array(
        {courseJson("a", "open-elective"), courseJson("b", "program-core"), courseJson("c", "open-elective")});
    const CoursesByCategory groups = coursesByCategoryFromJson(answer);
    QCOMPARE(groups.size(), 2);
    QCOMPARE(groups[0].category, QString("Open Elective"));
    QCOMPARE(groups[0].courses.size(), 2);
    QCOMPARE(groups[0].courses[0].id(), QString("a"));
    QCOMPARE(groups[0].courses[1].id(), QString("c"));
    QCOMPARE(groups[1].category, QString("Program Core"));

    // One bad course fails the list; so does anything but a list of objects.
    QVERIFY(!failureOf([&] {
               coursesByCategoryFromJson(Json::array({courseJson(), jsonOf("{'id': 'x'}")}));
             }).isEmpty());
    QVERIFY(!failureOf([] { coursesByCategoryFromJson(jsonOf("{}")); }).isEmpty());
    QVERIFY(!failureOf([] { coursesByCategoryFromJson(jsonOf("[1]")); }).isEmpty());
  }

  void branchesTakeTheirMembersAsText() {
    Json answer = Json::array({jsonOf("{'id': 7, 'name': 'CSE'}")});
    answer[0]["courses"] = Json::array({courseJson()});
    const QList<Branch> branches = branchesFromJson(answer);
    QCOMPARE(branches.size(), 1);
    QCOMPARE(branches[0].id, QString("7"));
    QCOMPARE(branches[0].courses.size(), 1);
    QVERIFY(branchesFromJson(jsonOf("[{'id': 'b', 'name': 'B', 'courses': null}]"))[0].courses.isEmpty());
    QVERIFY(branchesFromJson(Json()).isEmpty());
    QVERIFY(!failureOf([] { branchesFromJson(jsonOf("[{'id': 'b', 'name': 'B', 'courses': {}}]")); }).isEmpty());
  }

  void unitsReadEachMemberByItsRule() {
    struct Case {
      const char* name;
      const char* patch;
      std::function<void(CourseUnit&)> expect;
    };
    const Case cases[] = {
        {"defaults", "{}", [](auto&) {}},
        {"progress rounded half away", "{'progress': 66.5}", [](auto& u) { u.progress = 67; }},
        {"progress null", "{'progress': null}", [](auto&) {}},
        {"locked only when true", "{'locked': 'true'}", [](auto&) {}},
        {"locked", "{'locked': true}", [](auto& u) { u.locked = true; }},
        {"texts null", "{'description': null, 'overview': null, 'locked_message': null}", [](auto&) {}},
        {"texts", "{'description': 'D', 'overview': 'O', 'locked_message': 'Later.'}",
         [](auto& u) { u.description = "D", u.overview = "O", u.lockedMessage = "Later."; }},
        {"outcomes as text", "{'outcomes': ['One', 2, null]}",
         [](auto& u) {
           u.outcomes = {"One", "2", "null"};
         }},
        {"outcomes null", "{'outcomes': null}", [](auto&) {}},
        {"purchasable false", "{'purchasable': false}", [](auto& u) { u.purchasable = false; }},
        {"purchasable null", "{'purchasable': null}", [](auto&) {}},
    };
    for (const auto& c : cases) {
      CourseUnit expected = baseUnit();
      c.expect(expected);
      QVERIFY2(courseUnitFromJson(patched(unitJson(), c.patch)) == expected, c.name);
    }

    const char* failing[] = {
        "{'purchasable': 'yes'}", "{'index': 1.0}",     "{'index': '1'}",    "{'id': 5}",
        "{'title': '-'}",         "{'description': 3}", "{'outcomes': 'x'}", "{'locked_message': false}",
        "{'progress': '50'}",
    };
    for (const char* patch : failing)
      QVERIFY2(!failureOf([&] { courseUnitFromJson(patched(unitJson(), patch)); }).isEmpty(), patch);
  }

  void courseDetailReadsWholeOrFails() {
    const SubjectDetail d = subjectDetailFromJson(detailJson(), kNow);
    QCOMPARE(d.course.id(), QString("c1"));
    QCOMPARE(d.units, QList<CourseUnit>{baseUnit()});
    QCOMPARE(d.plan, (StudyPlan{.name = "Topper", .tag = "Full course", .features = {"All units", "2"}, .price = 500}));
    QCOMPARE(
        d.instructors[0],
        (Instructor{.id = "i1", .name = "Dr. Kavya Menon", .role = "Professor", .units = "Units 1-2", .image = ""}));
    QCOMPARE(d.reviews[0], (CourseReview{.id = "r1",
                                         .author = "Ananya",
                                         .rating = 5,
                                         .comment = "Clear.",
                                         .createdLabel = "3 hours ago",
                                         .image = "a.png",
                                         .mine = true,
                                         .createdAt = QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC)}));
    QCOMPARE(d, subjectDetailFromJson(detailJson(), kNow));

    // Lists may be missing; an instructor's role and units are whatever text the server sends.
    const SubjectDetail bare = subjectDetailFromJson(patched(detailJson(),
                                                             "{'units': '-', 'instructors': null,"
                                                             " 'reviews': '-'}"),
                                                     kNow);
    QVERIFY(bare.units.isEmpty() && bare.instructors.isEmpty() && bare.reviews.isEmpty());
    Json odd = detailJson();
    odd["instructors"] = jsonOf("[{'id': 'i2', 'name': 'Asha', 'role': 3, 'image': null}]");
    QCOMPARE(subjectDetailFromJson(odd, kNow).instructors[0],
             (Instructor{.id = "i2", .name = "Asha", .role = "3", .units = "null", .image = ""}));

    struct Case {
      const char* name;
      std::function<void(Json&)> change;
      const char* error;
    };
    const Case cases[] = {
        {"no plan", [](Json& j) { j.erase("plan"); }, "Expected an object for \"plan\", got nothing"},
        {"plan without price", [](Json& j) { j["plan"].erase("price"); },
         "Expected a number for \"price\", got nothing"},
        {"features not a list", [](Json& j) { j["plan"]["features"] = "all"; },
         "Expected a list for \"features\", got text"},
        {"rating with a fraction", [](Json& j) { j["reviews"][0]["rating"] = 4.0; },
         "Expected an integer for \"rating\", got a number"},
        {"created_at not a date", [](Json& j) { j["reviews"][0]["created_at"] = "yesterday"; },
         "FormatException: Invalid date format\nyesterday"},
        {"review without author", [](Json& j) { j["reviews"][0].erase("author"); },
         "Expected text for \"author\", got nothing"},
        {"instructor name a number", [](Json& j) { j["instructors"][0]["name"] = 1; },
         "Expected text for \"name\", got a number"},
        {"course not an object", [](Json& j) { j["course"] = Json::array(); },
         "Expected an object for \"course\", got a list"},
        // The plan is read before the units, the units before the reviews.
        {"plan and units both bad",
         [](Json& j) {
           j.erase("plan");
           j["units"] = 1;
         },
         "Expected an object for \"plan\", got nothing"},
        {"units and reviews both bad",
         [](Json& j) {
           j["units"][0].erase("id");
           j["reviews"][0].erase("author");
         },
         "Expected text for \"id\", got nothing"},
    };
    for (const auto& c : cases) {
      Json j = detailJson();
      c.change(j);
      QCOMPARE(failureOf([&] { subjectDetailFromJson(j, kNow); }), QString(c.error));
    }
  }

  void detailFigures() {
    SubjectDetail d = subjectDetailFromJson(detailJson(), kNow);
    d.reviews = {};
    QCOMPARE(d.averageRating(), 0.0);
    for (int rating : {5, 4}) d.reviews.append(CourseReview{.rating = rating});
    QCOMPARE(d.averageRating(), 4.5);
    d.reviews.append(CourseReview{.rating = 4});
    QCOMPARE(d.averageRating(), 13.0 / 3.0);

    const std::pair<const char*, const char*> names[] = {
        {"Dr. kavya Menon", "K"}, {"Prof. Dr. Iyer", "I"},
        {"  asha", "A"},          {"", ""},
        {"Dr. Prof.", ""},        {"\xF0\x9D\x90\x80x", "\xF0\x9D\x90\x80"},
    };
    for (const auto& [name, initials] : names)
      QCOMPARE(Instructor{.name = QString::fromUtf8(name)}.initials(), QString::fromUtf8(initials));

    QCOMPARE(QuestionSection{.marks = 10}.label(), QString("10 Marks Questions"));
    const CourseUnit u = baseUnit();
    QCOMPARE(u.copyWith({}), u);
    QCOMPARE(u.copyWith({.progress = 40}).progress, 40);
    QCOMPARE(u.copyWith({.locked = true}).title, u.title);
  }

  void unitResourcesDefaultsAndFlags() {
    const UnitResources bare = unitResourcesFromJson(unitAnswer());
    QVERIFY(bare.videos.isEmpty() && bare.sections.isEmpty() && bare.notes.isEmpty() && bare.quiz.isEmpty() &&
            bare.flashcards.isEmpty() && bare.mindmaps.isEmpty());
    QVERIFY(!bare.hasNotes && !bare.hasFlashcards && !bare.hasMindmaps && !bare.preview);
    QCOMPARE(bare.flashcardsUrl, QString());
    QCOMPARE(bare.unit, baseUnit());

    const std::pair<const char*, bool> previews[] = {
        {"{'preview': false}", true}, {"{'preview': 0}", true}, {"{'preview': null}", false}, {"{}", false}};
    for (const auto& [patch, expected] : previews)
      QVERIFY2(unitResourcesFromJson(patched(unitAnswer(), patch)).preview == expected, patch);
    const UnitResources flags =
        unitResourcesFromJson(patched(unitAnswer(),
                                      "{'has_notes': true, 'has_flashcards': 'true', 'has_mindmaps': 1,"
                                      " 'flashcards_url': 'cards.pdf'}"));
    QVERIFY(flags.hasNotes && !flags.hasFlashcards && !flags.hasMindmaps);
    QCOMPARE(flags.flashcardsUrl, QString("cards.pdf"));
  }

  void unitResourcesItems() {
    const Json answer =
        patched(unitAnswer(),
                "{'videos': [{'id': 'v1', 'title': 'Arrays', 'blurb': 3, 'watched': true, 'url': 'v.mp4',"
                "   'image': 'still.png'}],"
                " 'sections': [{'marks': 5, 'questions': [{'id': 'q1', 'title': 'Define.', 'answer': '<p>A</p>',"
                "   'topic': 'arrays and lists', 'has_diagram': true, 'marks': 5, 'locked': 'yes'},"
                "   {'id': 'q2', 'title': 'T', 'answer': 'A', 'topic': 12, 'marks': 5}]}],"
                " 'notes': [{'id': 'n1', 'title': 'Notes', 'url': 'n.pdf', 'preview_pages': 2.5,"
                "   'toc': [{'title': 'Intro', 'page': 3.6}, {'title': 2, 'page': 1, 'level': 1.5}]}],"
                " 'quiz': [{'id': 'z1', 'question': 'Q?', 'options': ['a', 1, true], 'answer_index': 2}],"
                " 'flashcards': [{'id': 7, 'front': 'F', 'back': 'B'}],"
                " 'mindmaps': [{'id': 'm1', 'title': 'Map', 'source': 'mindmap', 'duration': 5}]}");
    const UnitResources r = unitResourcesFromJson(answer);
    QCOMPARE(r.videos, QList<VideoItem>{(VideoItem{.id = "v1",
                                                   .title = "Arrays",
                                                   .blurb = "3",
                                                   .watched = true,
                                                   .url = "v.mp4",
                                                   .duration = "",
                                                   .image = "still.png"})});
    QCOMPARE(r.sections[0].questions[0], (Question{.id = "q1",
                                                   .title = "Define.",
                                                   .answer = "<p>A</p>",
                                                   .topic = "ARRAYS AND LISTS",
                                                   .hasDiagram = true,
                                                   .marks = 5}));
    QCOMPARE(r.sections[0].questions[1].topic, QString("12"));
    QCOMPARE(r.notes[0].previewPages, std::optional<int>(3));
    QCOMPARE(r.notes[0].toc,
             (QList<TocEntry>{{.title = "Intro", .page = 4, .level = 0}, {.title = "2", .page = 1, .level = 2}}));
    QCOMPARE(r.quiz[0], (QuizQuestion{.id = "z1", .question = "Q?", .options = {"a", "1", "true"}, .answerIndex = 2}));
    QCOMPARE(r.flashcards[0], (Flashcard{.id = "7", .front = "F", .back = "B", .hint = ""}));
    QCOMPARE(r.mindmaps[0].duration, QString("5"));

    // Equal when read twice; one watched flag apart makes them differ; copyWith replaces only what
    // it is given.
    QCOMPARE(unitResourcesFromJson(answer), r);
    UnitResources watched = r;
    watched.videos[0].watched = false;
    QVERIFY(watched != r);
    QCOMPARE(r.copyWith({}), r);
    const UnitResources changed =
        r.copyWith({.unit = baseUnit().copyWith({.progress = 80}), .quiz = QList<QuizQuestion>{}});
    QCOMPARE(changed.unit.progress, 80);
    QVERIFY(changed.quiz.isEmpty());
    QCOMPARE(changed.videos, r.videos);
  }

  void malformedUnitResourcesFail() {
    struct Case {
      const char* name;
      const char* patch;
      const char* error;  // "" for any error
    };
    const Case cases[] = {
        {"toc row without page", "{'notes': [{'id': 'n', 'title': 'N', 'url': 'u', 'toc': [{'title': 'T'}]}]}",
         "Expected a number for \"page\", got nothing"},
        {"quiz question without options", "{'quiz': [{'id': 'z', 'question': 'Q', 'answer_index': 0}]}",
         "Expected a list for \"options\", got nothing"},
        {"answer index with a fraction", "{'quiz': [{'id': 'z', 'question': 'Q', 'options': [], 'answer_index': 1.0}]}",
         "Expected an integer for \"answer_index\", got a number"},
        {"section marks as text", "{'sections': [{'marks': '2'}]}", "Expected an integer for \"marks\", got text"},
        {"note url missing", "{'notes': [{'id': 'n', 'title': 'N'}]}", "Expected text for \"url\", got nothing"},
        {"video not an object", "{'videos': [1]}", ""},
        {"unit missing", "{'unit': '-'}", "Expected an object for \"unit\", got nothing"},
        // Read in a fixed order: videos before sections before notes before the quiz.
        {"videos and quiz both bad", "{'videos': [{'title': 'V'}], 'quiz': 5}",
         "Expected text for \"id\", got nothing"},
        {"sections and notes both bad", "{'sections': 'x', 'notes': 'y'}",
         "Expected a list for \"sections\", got text"},
        {"notes and quiz both bad", "{'notes': 'y', 'quiz': 'z'}", "Expected a list for \"notes\", got text"},
        // A note's members before its contents.
        {"preview pages before contents",
         "{'notes': [{'id': 'n', 'title': 'N', 'url': 'u', 'preview_pages': 'x', 'toc': 1}]}",
         "Expected a number for \"preview_pages\", got text"},
    };
    for (const auto& c : cases) {
      const QString error = failureOf([&] { unitResourcesFromJson(patched(unitAnswer(), c.patch)); });
      QVERIFY2(!error.isEmpty(), c.name);
      if (*c.error) QCOMPARE(error, QString(c.error));
    }
    QVERIFY(!failureOf([] { quizFromJson(jsonOf("[]")); }).isEmpty());
    QVERIFY(quizFromJson(jsonOf("{'quiz': null}")).isEmpty());
  }

  void quizAndActivityAnswers() {
    const QuizResult full = quizResultFromJson(
        jsonOf("{'attempt_no': 2, 'score_percent': 66.5, 'correct': 2, 'total': 3,"
               " 'mudras_earned': [{'amount': 20, 'reason': 'Quiz'}], 'course_progress': 40.4, 'unit_progress': 100}"));
    QCOMPARE(full, (QuizResult{.attemptNo = 2,
                               .scorePercent = 67,
                               .correct = 2,
                               .total = 3,
                               .mudrasEarned = {MudraReward{20, "Quiz"}},
                               .courseProgress = 40,
                               .unitProgress = 100}));
    for (const char* bare : {"{'attempt_no': 1, 'score_percent': 0, 'correct': 0, 'total': 3}",
                             "{'attempt_no': 1, 'score_percent': 0, 'correct': 0, 'total': 3, 'mudras_earned': null,"
                             " 'course_progress': null, 'unit_progress': null}"}) {
      const QuizResult r = quizResultFromJson(jsonOf(bare));
      QVERIFY2(r.mudrasEarned.isEmpty() && !r.courseProgress && !r.unitProgress, bare);
    }
    QCOMPARE(failureOf([] { quizResultFromJson(jsonOf("{'attempt_no': 1, 'score_percent': 0, 'correct': 0}")); }),
             QString("Expected a number for \"total\", got nothing"));
    QVERIFY(!failureOf([] {
               quizResultFromJson(
                   jsonOf("{'attempt_no': 1, 'score_percent': 0, 'correct': 0,"
                          " 'total': 1, 'mudras_earned': 5}"));
             }).isEmpty());

    const ActivityProgress p = activityProgressFromJson(
        jsonOf("{'course_id': 'c1', 'unit_id': 'u1', 'course_progress': 12.5, 'unit_progress': 50}"));
    QCOMPARE(p, (ActivityProgress{.courseId = "c1", .unitId = "u1", .courseProgress = 13, .unitProgress = 50}));
    QCOMPARE(
        failureOf([] { activityProgressFromJson(jsonOf("{'course_id': 'c1', 'unit_id': 'u1', 'unit_progress': 5}")); }),
        QString("Expected a number for \"course_progress\", got nothing"));
    QVERIFY(!failureOf([] { activityProgressFromJson(jsonOf("{'course_id': 1, 'unit_id': 'u1'}")); }).isEmpty());

    const QList<SuggestionSubject> subjects = suggestionOptionsFromJson(
        jsonOf("{'subjects': [{'name': 'Compilers', 'available': 'true', 'suggested': true}, {'name': 7}]}"));
    QCOMPARE(subjects,
             (QList<SuggestionSubject>{{.name = "Compilers", .available = false, .suggested = true}, {.name = "7"}}));
    QVERIFY(suggestionOptionsFromJson(jsonOf("{}")).isEmpty());
  }

  void bookmarksReadKnownKindsOnly() {
    const QList<Bookmark> read = bookmarksFromJson(
        jsonOf("[{'kind': 'sticky_note', 'course_id': 'c', 'unit_id': 'u', 'resource_id': 'r', 'title': 'T'},"
               " {'kind': 'notes', 'course_id': 'c1', 'unit_id': 'u1', 'resource_id': 12, 'title': 'Notes'},"
               " {'kind': 'mindmap_node', 'course_id': 'c1', 'unit_id': 'u1', 'resource_id': 'm', 'marker': 'n4',"
               "  'title': 'Node', 'subtitle': 'Map'}]"));
    QCOMPARE(read,
             (QList<Bookmark>{
                 {.kind = BookmarkKind::notes, .courseId = "c1", .unitId = "u1", .resourceId = "12", .title = "Notes"},
                 {.kind = BookmarkKind::mindmapNode,
                  .courseId = "c1",
                  .unitId = "u1",
                  .resourceId = "m",
                  .marker = "n4",
                  .title = "Node",
                  .subtitle = "Map"}}));
    QVERIFY(bookmarksFromJson(Json::array()).isEmpty());
    for (const char* bad : {"null", "{}", "[1]"})
      QVERIFY2(!failureOf([&] { bookmarksFromJson(jsonOf(bad)); }).isEmpty(), bad);

    for (BookmarkKind::Value kind : BookmarkKind::values)
      QVERIFY(BookmarkKind::of(BookmarkKind(kind).kind()) == BookmarkKind(kind));
    QCOMPARE(BookmarkKind(BookmarkKind::importantQuestion).kind(), QString("important_question"));
    QVERIFY(!BookmarkKind::of("Notes"));
  }

  void bodiesKeepTheirMemberOrder() {
    const std::pair<Json, QByteArray> bodies[] = {
        {reviewBody(4, "Good notes \u2713"), q("{'rating':4,'comment':'Good notes \u2713'}")},
        {reportBody("Spam"), q("{'reason':'Spam'}")},
        {quizAttemptBody({{"q2", 1}, {"q1", 0}}, 95),
         q("{'answers':[{'question_id':'q2','option_index':1},{'question_id':'q1','option_index':0}],'seconds':95}")},
        {quizAttemptBody({}, 0), q("{'answers':[],'seconds':0}")},
        {activityBody({.courseId = "c1",
                       .unitId = "u1",
                       .resourceId = "mindmap-m1",
                       .resourceType = "cheatsheet",
                       .name = "Map",
                       .seconds = 0,
                       .completed = true}),
         q("{'course_id':'c1','unit_id':'u1','resource_id':'mindmap-m1','resource_type':'cheatsheet','name':'Map','"
           "seconds':0,'completed':true}")},
        {suggestionBody({}, "Compilers please"), q("{'subjects':[],'text':'Compilers please'}")},
        {suggestionBody({"A", "B"}, ""), q("{'subjects':['A','B'],'text':''}")},
        {bookmarkToJson({.kind = BookmarkKind::importantQuestion,
                         .courseId = "c1",
                         .unitId = "u1",
                         .resourceId = "q1",
                         .title = "Define.",
                         .subtitle = "Important question"}),
         q("{'kind':'important_question','course_id':'c1','unit_id':'u1','resource_id':'q1','marker':'','title':'"
           "Define.','subtitle':'Important question'}")},
    };
    for (const auto& [body, text] : bodies) QCOMPARE(json::write(body), text);
  }
};

QTEST_GUILESS_MAIN(TestSubjectReaders)

}  // namespace tst_subject_readers

#include "tst_subject_readers.moc"
