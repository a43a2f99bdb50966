// What a student changes while studying: enrolment, reviews (post, report, block), quiz attempts,
// study reports with their progress and mudras, course suggestions and bookmarks. State lives
// with the student for the life of the process.
#include "devserver/dev_server.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>

namespace velmora::devserver {

namespace {

// A quiz counts as passed from this score on; the first pass of each unit's quiz earns mudras.
constexpr int kPassPercent = 60;
// Paid by the quiz attempts route, at most once for each course and unit.
constexpr int kQuizMudras = 20;

// What `/activities` accepts as `resource_type`. A report of type `quiz` is valid there but
// neither marks anything opened nor earns mudras.
const std::set<std::string> kResourceTypes{"notes", "video", "quiz", "important_questions", "cheatsheet"};
// Checked when a bookmark is put and when it is deleted. `important_question` is singular here and
// plural in kResourceTypes, so the two sets can't stand in for each other.
const std::set<std::string> kBookmarkKinds{"notes", "important_question", "flashcard", "mindmap_node", "video"};

// Mudras for the first opening of a resource of each type, and the reward's reason.
int openingMudras(const std::string& type) {
  if (type == "notes" || type == "video") return 10;
  if (type == "cheatsheet") return 5;
  if (type == "important_questions") return 2;
  return 0;  // the quiz pays for passing, not for opening
}

// The last line catches whatever isn't named above. The caller asks for a reason only when
// openingMudras is above 0, which leaves cheat sheets as the one remaining type.
std::string reasonFor(const std::string& type, const std::string& name) {
  if (type == "notes") return "Notes: " + name;
  if (type == "video") return "Video: " + name;
  if (type == "important_questions") return "Important question: " + name;
  return "Cheat sheet: " + name;
}

// Gives UTC time such as `2026-01-01T00:00:00Z`: 20 characters and a terminator, which fit the
// buffer. gmtime_r fills a local struct, so requests on different threads don't share one.
std::string nowIso() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

// False for a missing key as well as for a null or a number. contains() goes first because at()
// throws when the key isn't there.
bool isText(const Json& body, const char* key) { return body.contains(key) && body.at(key).is_string(); }

// Every id a unit's study reports may name.
std::set<std::string> resourceIds(const Json& unit) {
  // A set, so an id that appears twice counts once. Its size is the divisor in updateProgress,
  // which means that adding an id here lowers the measured percentage of students who haven't
  // opened it.
  std::set<std::string> ids;
  for (const char* list : {"videos", "notes"})
    for (const auto& r : unit.value(list, Json::array())) ids.insert(r.value("id", ""));
  // Each question counts as a resource of its own, not each section.
  for (const auto& section : unit.value("sections", Json::array()))
    for (const auto& q : section.value("questions", Json::array())) ids.insert(q.value("id", ""));
  // The prefix is part of the id that clients must send: mind map `3` is reported as `mindmap-3`.
  for (const auto& m : unit.value("mindmaps", Json::array())) ids.insert("mindmap-" + m.value("id", ""));
  // The whole deck is a single step. An empty deck adds nothing, so a unit without flashcards can
  // still reach 100.
  if (!unit.value("flashcards", Json::array()).empty()) ids.insert("flashcards");
  // The attempts route marks a passed quiz under this same name; the two spellings must stay
  // equal.
  if (!unit.value("quiz", Json::array()).empty()) ids.insert("unit-quiz");
  return ids;
}

}  // namespace

std::pair<int, int> DevServer::updateProgress(Student& s, const Json& course, const Json& unit) const {
  const std::string courseId = course.value("id", "");
  auto percentOf = [&](const Json& u) {
    const std::set<std::string> ids = resourceIds(u);
    // s.opened holds keys of the form `course/unit/resource`, so the same resource id in two units
    // is tracked separately.
    const std::string prefix = courseId + "/" + u.value("id", "") + "/";
    int done = 0;
    for (const auto& id : ids) done += s.opened.count(prefix + id) > 0 ? 1 : 0;
    // With 3 of 8 resources opened this is 37.5, which lround takes to 38. A unit without
    // resources measures 0 instead of dividing by zero.
    const int measured = ids.empty() ? 0 : int(std::lround(100.0 * done / double(ids.size())));
    // Progress never falls below the stored value. A student at 4 of 8 has 50; if the unit grows
    // to 10 resources the measure is 40, but 50 stays.
    return std::max(measured, s.progress.value(courseId + "/" + u.value("id", ""), 0));
  };
  const int unitProgress = percentOf(unit);
  s.progress[courseId + "/" + unit.value("id", "")] = unitProgress;
  int sum = 0, units = 0;
  for (const auto& u : course.value("units", Json::array())) {
    // The reported unit reuses the figure from above; the others are measured again but not
    // stored.
    sum += u.value("id", "") == unit.value("id", "") ? unitProgress : percentOf(u);
    ++units;
  }
  // Units weigh the same whatever their size: 100, 38 and 0 give 138 / 3 = 46.
  const int measured = units == 0 ? 0 : int(std::lround(double(sum) / units));
  const int courseProgress = std::max(measured, s.progress.value(courseId, 0));
  s.progress[courseId] = courseProgress;
  return {courseProgress, unitProgress};
}

// Raises the balance, adds a credit entry to the history and returns the part that goes into the
// reply's `mudras_earned`. It doesn't check for repeats: the callers first insert into a set and
// call it only when the insert was new.
Json DevServer::award(Student& s, int amount, const std::string& reason) const {
  s.profile["mudras"] = s.profile.value("mudras", 0) + amount;
  Json& history = s.documents["mudra_history"];
  // operator[] creates a null when the student has no history yet, and this turns it into a list.
  if (!history.is_array()) history = Json::array();
  // The id comes from the list's length, so with 4 entries the next is `m5`. This relies on
  // entries being appended and never removed.
  history.push_back(Json{{"id", "m" + std::to_string(history.size() + 1)},
                         {"type", "credit"},
                         {"amount", amount},
                         {"title", reason},
                         {"at", nowIso()}});
  return Json{{"amount", amount}, {"reason", reason}};
}

// The counterpart of award for debits. The balance stops at 0: spending 50 from 30 leaves 0, while
// the history entry records the full 50.
void DevServer::spend(Student& s, long long amount, const std::string& reason) const {
  s.profile["mudras"] = std::max(0LL, s.profile.value("mudras", 0LL) - amount);
  Json& history = s.documents["mudra_history"];
  if (!history.is_array()) history = Json::array();
  history.push_back(Json{{"id", "m" + std::to_string(history.size() + 1)},
                         {"type", "debit"},
                         {"amount", amount},
                         {"title", reason},
                         {"at", nowIso()}});
}

void DevServer::installStudyRoutes() {
  // Runs `handle` for a signed-in student on their device, with the lock held.
  using Handler = std::function<void(Student&, const httplib::Request&, httplib::Response&)>;
  // Handlers get a Student they may change and must write the reply themselves. They run only
  // after sign-in and device check have passed.
  auto asStudent = [this](Handler handle) {
    return [this, handle](const httplib::Request& req, httplib::Response& res) {
      auto id = authenticate(req, res);
      if (!id) return;
      // Held until the handler returns, so the changes a handler makes to the student, the reviews
      // and the reports are seen by other requests all together or not at all.
      std::lock_guard lock(mutex_);
      Student* s = requireStudentOnDevice(req, res, *id);
      if (!s) return;
      handle(*s, req, res);
    };
  };
  // A null result means that the 404 has already been sent, so callers just return.
  auto courseOr404 = [this](const std::string& id, httplib::Response& res) {
    const Json* c = findCourse(id);
    if (!c) sendError(res, 404, "not_found", "This course doesn’t exist.");
    return c;
  };

  api_.Post(R"(/courses/([^/]+)/enroll)",
            asStudent([courseOr404](Student& s, const httplib::Request& req, httplib::Response& res) {
              if (!courseOr404(req.matches[1], res)) return;
              // Enrolling again adds no second entry and still answers 204.
              if (std::find(s.enrolled.begin(), s.enrolled.end(), req.matches[1].str()) == s.enrolled.end())
                s.enrolled.push_back(req.matches[1]);
              res.status = 204;
            }));

  // Reviews. A student's new review replaces their earlier one on the same course.
  api_.Post(R"(/courses/([^/]+)/reviews)",
            asStudent([this, courseOr404](Student& s, const httplib::Request& req, httplib::Response& res) {
              const Json* c = courseOr404(req.matches[1], res);
              if (!c) return;
              auto body = objectBody(req, res);
              if (!body) return;
              // A missing rating becomes null here and fails the integer test below, as do 4.5 and
              // `"5"`. That test has to come before get<int>().
              const Json rating = body->value("rating", Json());
              if (!rating.is_number_integer() || rating.get<int>() < 1 || rating.get<int>() > 5) {
                sendError(res, 400, "bad_request", "`rating` must be a whole number from 1 to 5.");
                return;
              }
              auto comment = requiredString(*body, "comment", res);
              if (!comment) return;
              // Creates an empty list on the course's first review. All checks are done by now, so
              // a refused request leaves the student's earlier review in place.
              auto& posted = postedReviews_[req.matches[1]];
              posted.erase(std::remove_if(posted.begin(), posted.end(),
                                          [&](const Json& r) { return r.value("author_uid", "") == s.uid; }),
                           posted.end());
              // The counter is shared by all courses: after `c1-rv7` the next review is number 8,
              // whichever course it is on. It is saved with the state, so numbering goes on after
              // a restart.
              posted.push_back(Json{{"id", req.matches[1].str() + "-rv" + std::to_string(nextReviewId_++)},
                                    {"author", s.name},
                                    {"rating", rating},
                                    {"comment", *comment},
                                    {"created_at", nowIso()},
                                    {"image", s.profile.value("image", "")},
                                    {"author_uid", s.uid}});
              res.status = 204;
            }));

  // Report and block act on a review the student can see and did not write.
  auto visibleReview = [this, courseOr404](const Student& s, const httplib::Request& req,
                                           httplib::Response& res) -> std::optional<Json> {
    const Json* c = courseOr404(req.matches[1], res);
    if (!c) return std::nullopt;
    // The search covers what reviewsFor gives this student, so a review outside that list gets the
    // same 404 as an id that doesn't exist.
    for (const auto& r : reviewsFor(*c, s))
      if (r.value("id", "") == req.matches[2].str()) {
        if (r.value("mine", false)) {
          sendError(res, 400, "own_review", "That’s your own review.");
          return std::nullopt;
        }
        return r;
      }
    sendError(res, 404, "not_found", "This review doesn’t exist.");
    return std::nullopt;
  };
  auto authorOf = [this](const std::string& courseId, const std::string& reviewId) {
    // Posted reviews are searched before those that come with the course. An id found in neither
    // gives an empty string, so the block route calls visibleReview first.
    if (auto posted = postedReviews_.find(courseId); posted != postedReviews_.end())
      for (const auto& r : posted->second)
        if (r.value("id", "") == reviewId) return reviewAuthor(r);
    if (const Json* c = findCourse(courseId))
      for (const auto& r : c->value("reviews", Json::array()))
        if (r.value("id", "") == reviewId) return reviewAuthor(r);
    return std::string();
  };
  api_.Post(R"(/courses/([^/]+)/reviews/([^/]+)/report)",
            asStudent([this, visibleReview](Student& s, const httplib::Request& req, httplib::Response& res) {
              auto body = objectBody(req, res);
              if (!body) return;
              auto reason = requiredString(*body, "reason", res);
              if (!reason) return;
              // The last check before anything changes. A report without a valid reason, on an
              // unknown review or on the student's own, leaves no trace.
              if (!visibleReview(s, req, res)) return;
              // Hides this one review for the student who reported it; the report itself goes into
              // the list shared by the whole server.
              s.hiddenReviews.insert(req.matches[2]);
              reviewReports_.push_back(
                  Json{{"course_id", req.matches[1]}, {"review_id", req.matches[2]}, {"reason", *reason}});
              res.status = 204;
            }));
  api_.Post(R"(/courses/([^/]+)/reviews/([^/]+)/block)",
            asStudent([visibleReview, authorOf](Student& s, const httplib::Request& req, httplib::Response& res) {
              if (!visibleReview(s, req, res)) return;
              // Stores the author rather than the review id, so the block isn't tied to this
              // single review.
              s.blockedAuthors.insert(authorOf(req.matches[1], req.matches[2]));
              res.status = 204;
            }));

  // Quiz attempts: scored against the unit's quiz; the first pass earns mudras.
  api_.Post(
      R"(/courses/([^/]+)/units/([^/]+)/quiz/attempts)",
      asStudent([this](Student& s, const httplib::Request& req, httplib::Response& res) {
        // findCourse is used directly so that an unknown course and an unknown unit give the same
        // 404.
        const Json* c = findCourse(req.matches[1]);
        const Json* u = c ? findUnit(*c, req.matches[2]) : nullptr;
        if (!u) {
          sendError(res, 404, "not_found", "This unit doesn’t exist.");
          return;
        }
        // Tested before the body is read, so a locked unit answers 403 even to a malformed
        // attempt.
        if (unitJson(*c, *u, s)["locked"].get<bool>()) {
          sendError(res, 403, "locked", "This unit opens with a course package.");
          return;
        }
        auto body = objectBody(req, res);
        if (!body) return;
        const Json answers = body->value("answers", Json());
        const Json seconds = body->value("seconds", Json());
        // An empty `answers` list is allowed and scores 0 without being refused.
        if (!answers.is_array() || !seconds.is_number_integer() || seconds.get<long long>() < 0) {
          sendError(res, 400, "bad_request", "An attempt needs `answers` (a list) and `seconds` (a whole number).");
          return;
        }
        const Json quiz = u->value("quiz", Json::array());
        std::map<std::string, int> chosen;
        for (const auto& a : answers) {
          if (!a.is_object() || !isText(a, "question_id") || !a.value("option_index", Json()).is_number_integer()) {
            sendError(res, 400, "bad_request", "Each answer needs `question_id` and `option_index`.");
            return;
          }
          // emplace keeps the first answer when a question is named twice; a later one doesn't
          // overwrite it.
          chosen.emplace(a.at("question_id").get<std::string>(), a.at("option_index").get<int>());
        }
        // Counts over the quiz, not over the answers: a question left out is wrong, and an answer
        // to an unknown question has no effect.
        int correct = 0;
        for (const auto& q : quiz) {
          auto it = chosen.find(q.value("id", ""));
          correct += it != chosen.end() && it->second == q.value("answer_index", -1) ? 1 : 0;
        }
        const int total = int(quiz.size());
        // The rounded figure is what gets compared with the pass mark. 3 of 5 is exactly 60; 25 of
        // 42 is 59.52, becomes 60 and passes too; 7 of 12 becomes 58 and fails.
        const int score = total == 0 ? 0 : int(std::lround(100.0 * correct / total));
        const std::string key = req.matches[1].str() + "/" + req.matches[2].str();
        // A new key starts at 0, so the first attempt is number 1. Failed attempts count, while
        // requests refused above don't.
        const int attempt = ++s.quizAttempts[key];
        Json mudras = Json::array();
        // The score is tested first, so a failed attempt doesn't enter the set. insert().second is
        // true only for the first pass; later passes earn nothing.
        if (score >= kPassPercent && s.quizzesPassed.insert(key).second) {
          // Must come before updateProgress, which reads s.opened. `key` is `course/unit`, so the
          // result matches the keys measured there.
          s.opened.insert(key + "/unit-quiz");
          mudras.push_back(award(s, kQuizMudras, "Quiz: " + u->value("title", "")));
        }
        const auto [courseProgress, unitProgress] = updateProgress(s, *c, *u);
        sendJson(res, 200,
                 Json{{"attempt_no", attempt},
                      {"score_percent", score},
                      {"correct", correct},
                      {"total", total},
                      {"mudras_earned", mudras},
                      {"course_progress", courseProgress},
                      {"unit_progress", unitProgress}});
      }));

  // Study reports: an opening (completed) marks the resource studied and, the first time, earns
  // mudras; a timed visit only counts time.
  api_.Post("/activities", asStudent([this](Student& s, const httplib::Request& req, httplib::Response& res) {
              auto body = objectBody(req, res);
              if (!body) return;
              // Stops at the first key that is missing or isn't text and names it in the reply.
              // The conversions to std::string below depend on this check.
              for (const char* key : {"course_id", "unit_id", "resource_id", "resource_type", "name"})
                if (!isText(*body, key)) {
                  sendError(res, 400, "bad_request", std::string("`") + key + "` must be text.");
                  return;
                }
              const Json seconds = body->value("seconds", Json());
              const Json completed = body->value("completed", Json());
              if (!seconds.is_number_integer() || seconds.get<long long>() < 0 || !completed.is_boolean()) {
                sendError(res, 400, "bad_request", "`seconds` must be a whole number and `completed` a boolean.");
                return;
              }
              const std::string courseId = body->at("course_id");
              const std::string unitId = body->at("unit_id");
              const std::string resourceId = body->at("resource_id");
              const std::string type = body->at("resource_type");
              const Json* c = findCourse(courseId);
              const Json* u = c ? findUnit(*c, unitId) : nullptr;
              // `!u` comes first because the next test dereferences it. The id must be one that
              // resourceIds lists, so progress can't be fed by invented ids.
              if (!u || !resourceIds(*u).count(resourceId) || !kResourceTypes.count(type)) {
                sendError(res, 404, "not_found", "This resource doesn’t exist.");
                return;
              }
              // Stays empty for a timed visit or a repeated opening. In the condition below,
              // insert() stands after the cheaper tests because it changes the record, and before
              // openingMudras so that a resource that pays nothing is still marked. First opening
              // of notes: 10 mudras; second: none.
              Json mudras = Json::array();
              // The quiz is studied by passing it, not by opening it.
              if (completed.get<bool>() && type != "quiz" &&
                  s.opened.insert(courseId + "/" + unitId + "/" + resourceId).second && openingMudras(type) > 0)
                mudras.push_back(award(s, openingMudras(type), reasonFor(type, body->at("name"))));
              // Runs for timed visits too, since the reply carries both percentages.
              const auto [courseProgress, unitProgress] = updateProgress(s, *c, *u);
              sendJson(res, 200,
                       Json{{"course_id", courseId},
                            {"unit_id", unitId},
                            {"course_progress", courseProgress},
                            {"unit_progress", unitProgress},
                            {"mudras_earned", mudras}});
            }));

  // Course suggestions: the options show what this student already asked for.
  api_.Get("/course-suggestions/options",
           asStudent([this](Student& s, const httplib::Request&, httplib::Response& res) {
             Json subjects = Json::array();
             // Each option is copied, so setting `suggested` for this student doesn't alter the
             // catalogue that the others see.
             for (Json option : catalogue_.value("suggestion_options", Json::array())) {
               if (s.suggested.count(option.value("name", ""))) option["suggested"] = true;
               subjects.push_back(std::move(option));
             }
             sendJson(res, 200, Json{{"subjects", subjects}});
           }));
  api_.Post("/course-suggestions", asStudent([](Student& s, const httplib::Request& req, httplib::Response& res) {
              auto body = objectBody(req, res);
              if (!body) return;
              const Json subjects = body->value("subjects", Json());
              // The order matters: any_of walks the elements only once `subjects` is known to be a
              // list.
              if (!subjects.is_array() || !isText(*body, "text") ||
                  std::any_of(subjects.begin(), subjects.end(), [](const Json& v) { return !v.is_string(); })) {
                sendError(res, 400, "bad_request", "A suggestion needs `subjects` (a list of texts) and `text`.");
                return;
              }
              const std::string text = body->at("text");
              // Either part is enough. An empty list with a text of spaces is refused, while a
              // picked subject with an empty text is accepted.
              if (subjects.empty() && text.find_first_not_of(" \t\r\n") == std::string::npos) {
                sendError(res, 400, "bad_request", "Pick a subject or write one in.");
                return;
              }
              // A set, so suggesting the same subject again changes nothing.
              for (const auto& name : subjects) s.suggested.insert(name.get<std::string>());
              res.status = 204;
            }));

  // Bookmarks, newest first; one per kind, resource and marker.
  api_.Get("/bookmarks", asStudent([](Student& s, const httplib::Request&, httplib::Response& res) {
             sendJson(res, 200, s.documents.value("bookmarks", Json::array()));
           }));
  // Returns a test for one bookmark's identity: kind, resource and marker. Course, unit and titles
  // aren't compared. The three strings are captured by value because the returned function
  // outlives the parameters.
  auto sameBookmark = [](const std::string& kind, const std::string& resource, const std::string& marker) {
    return [=](const Json& b) {
      return b.value("kind", "") == kind && b.value("resource_id", "") == resource && b.value("marker", "") == marker;
    };
  };
  api_.Put("/bookmarks", asStudent([sameBookmark](Student& s, const httplib::Request& req, httplib::Response& res) {
             auto body = objectBody(req, res);
             if (!body) return;
             for (const char* key : {"kind", "course_id", "unit_id", "resource_id", "marker", "title", "subtitle"})
               if (!isText(*body, key)) {
                 sendError(res, 400, "bad_request", std::string("`") + key + "` must be text.");
                 return;
               }
             const std::string kind = body->at("kind");
             // `resource_id` must not be empty, but `marker` may be, as long as it is sent as
             // text.
             if (!kBookmarkKinds.count(kind) || body->at("resource_id").get<std::string>().empty()) {
               sendError(res, 400, "bad_request", "Unknown bookmark kind or empty `resource_id`.");
               return;
             }
             // Copies the seven checked keys one by one, so anything else in the body isn't
             // stored.
             Json bookmark = Json::object();
             for (const char* key : {"kind", "course_id", "unit_id", "resource_id", "marker", "title", "subtitle"})
               bookmark[key] = body->at(key);
             Json& list = s.documents["bookmarks"];
             if (!list.is_array()) list = Json::array();
             // The new bookmark goes to the front and the loop below skips its old copy. Saving
             // the same one again therefore moves it to the top with its new titles.
             Json kept = Json::array({bookmark});
             const auto same =
                 sameBookmark(kind, bookmark["resource_id"].get<std::string>(), bookmark["marker"].get<std::string>());
             for (const auto& b : list)
               if (!same(b)) kept.push_back(b);
             // Replaced only after the loop, which is still reading the old list.
             list = std::move(kept);
             res.status = 204;
           }));
  api_.Delete("/bookmarks", asStudent([sameBookmark](Student& s, const httplib::Request& req, httplib::Response& res) {
                // The bookmark is named by query parameters, not by a body. A parameter that is
                // left out reads as an empty string, so omitting `marker` matches a bookmark whose
                // marker is empty.
                const std::string kind = req.get_param_value("kind");
                const std::string resource = req.get_param_value("resource_id");
                if (!kBookmarkKinds.count(kind) || resource.empty()) {
                  sendError(res, 400, "bad_request", "Say which bookmark: `kind`, `resource_id` and `marker`.");
                  return;
                }
                Json& list = s.documents["bookmarks"];
                if (list.is_array()) {
                  const auto same = sameBookmark(kind, resource, req.get_param_value("marker"));
                  Json kept = Json::array();
                  for (const auto& b : list)
                    if (!same(b)) kept.push_back(b);
                  list = std::move(kept);
                }
                // Also the answer when nothing matched, so repeating a delete does no harm.
                res.status = 204;
              }));
}

}  // namespace velmora::devserver
