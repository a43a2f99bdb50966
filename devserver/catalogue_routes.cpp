// The course catalogue, read from data/catalogue.json: course lists, course pages, unit resources,
// quizzes, suggestions and what the shop offers. Progress, enrolment and purchases are the
// calling student's.
#include "devserver/demo_pictures.h"
#include "devserver/dev_server.h"
#include "devserver/pdf_notes.h"

#include <algorithm>
#include <ctime>
#include <functional>

namespace velmora::devserver {

namespace {

// A package or bundle mode marked `opens_in_hours` is not on sale yet: it opens that many hours
// after the moment of the answer, so the demo's countdown always runs.
void opensLater(Json& item) {
  // Changes the item in place and leaves unmarked ones alone. Callers must pass a copy: the mark
  // is erased below, so the catalogue's own entry would lose its countdown after one answer.
  if (!item.is_object() || !item.contains("opens_in_hours")) return;
  const long long hours = item.value("opens_in_hours", 0LL);
  item.erase("opens_in_hours");
  // Hours are turned into seconds, so 48 hours adds 172800 to the current time.
  const std::time_t t = std::time(nullptr) + std::time_t(hours * 3600);
  std::tm tm{};
  // Fills the local tm rather than a buffer shared between threads. The time has to be UTC because
  // the format below ends in a literal Z.
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  item["available"] = false;
  item["available_from"] = buf;
}

bool contains(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Units from the third on open with a package (the second sessional's units).
constexpr int kFirstPaidUnit = 3;

}  // namespace

// Returns a pointer into catalogue_, valid as long as the catalogue isn't changed, or null for an
// unknown id. The entries must be JSON objects, since value() throws on other types.
const Json* DevServer::findCourse(const std::string& id) const {
  auto courses = catalogue_.find("courses");
  if (courses == catalogue_.end() || !courses->is_array()) return nullptr;
  for (const auto& c : *courses)
    if (c.value("id", "") == id) return &c;
  return nullptr;
}

// Searches this one course, so unit ids need to be unique only within it. The result points into
// the course passed in, which must outlive it.
const Json* DevServer::findUnit(const Json& course, const std::string& unitId) {
  auto units = course.find("units");
  if (units == course.end() || !units->is_array()) return nullptr;
  for (const auto& u : *units)
    if (u.value("id", "") == unitId) return &u;
  return nullptr;
}

// Seeded reviews have no account behind them: their author is known by name.
std::string reviewAuthor(const Json& review) {
  // The prefixes keep the two kinds of author apart: a seeded author named "abc" gives "name:abc",
  // an account with uid "abc" gives "uid:abc". Entries in blockedAuthors must have this same form
  // to take effect.
  const std::string uid = review.value("author_uid", "");
  return uid.empty() ? "name:" + review.value("author", "") : "uid:" + uid;
}

// Joins the posted reviews, last stored first, with the catalogue's seeded ones after them in
// their own order, then drops what this student has hidden or whose author they blocked.
Json DevServer::reviewsFor(const Json& course, const Student& s) const {
  std::vector<Json> all;
  if (auto posted = postedReviews_.find(course.value("id", "")); posted != postedReviews_.end())
    all.assign(posted->second.rbegin(), posted->second.rend());
  for (const auto& r : course.value("reviews", Json::array())) all.push_back(r);
  Json out = Json::array();
  for (const Json& r : all) {
    if (s.hiddenReviews.count(r.value("id", "")) || s.blockedAuthors.count(reviewAuthor(r))) continue;
    // Built field by field so that the author's uid stays on the server; the app learns only
    // whether the review is its own. The test for an empty uid matters because seeded reviews read
    // as "" and would otherwise match.
    Json shown{{"id", r.value("id", "")},
               {"author", r.value("author", "")},
               {"rating", r.value("rating", 0)},
               {"comment", r.value("comment", "")},
               {"created_at", r.value("created_at", "")},
               {"image", r.value("image", "")},
               {"mine", !s.uid.empty() && r.value("author_uid", "") == s.uid}};
    out.push_back(std::move(shown));
  }
  return out;
}

// The path is appended right after a slash, so callers pass it without a leading one, such as
// "videos/" and a file name.
std::string DevServer::mediaUrl(const std::string& path) const { return webOrigin() + "/media/" + path; }

// The one shape of a course shared by lists, course pages, units and the cart. Fields missing from
// the catalogue get a default, so the keys are present in each answer; regular_price and
// available_from use null for "none".
Json DevServer::courseJson(const Json& c, const Student& s) const {
  const std::string id = c.value("id", "");
  Json out;
  for (const char* key : {"id", "code", "title", "category", "description"}) out[key] = c.value(key, "");
  // One progress object serves three kinds of key: the course id here, "course/unit" in unitJson,
  // and a video's id in the unit page.
  out["progress"] = s.progress.value(id, 0);
  out["price"] = c.value("price", 0);
  out["regular_price"] = c.contains("regular_price") ? c["regular_price"] : Json(nullptr);
  out["purchased"] = contains(s.purchased, id);
  out["enrolled"] = contains(s.enrolled, id);
  for (const char* key : {"image", "image_color", "thumbnail"}) out[key] = c.value(key, "");
  out["icon"] = c.value("icon", 0);
  out["pre_registration"] = c.value("pre_registration", false);
  out["tag"] = c.value("tag", "Sessional 2");
  out["available_from"] = c.contains("available_from") ? c["available_from"] : Json(nullptr);
  return out;
}

Json DevServer::unitJson(const Json& course, const Json& u, const Student& s) const {
  const std::string courseId = course.value("id", "");
  const int index = u.value("index", 1);
  // Unit 2 is open to everyone, while unit 3 is locked until the course is in the student's
  // purchases. Enrolment alone doesn't open it. A unit without an index counts as 1 and is open.
  const bool locked = index >= kFirstPaidUnit && !contains(s.purchased, courseId);
  Json out;
  out["id"] = u.value("id", "");
  out["index"] = index;
  out["title"] = u.value("title", "");
  out["locked"] = locked;
  out["progress"] = s.progress.value(courseId + "/" + u.value("id", ""), 0);
  out["description"] = u.value("description", "");
  out["overview"] = u.value("overview", "");
  out["outcomes"] = u.value("outcomes", Json::array());
  out["purchasable"] = locked;
  // The message is null for an open unit, so the key is there in both cases.
  out["locked_message"] = locked ? Json("Units 3 to 5 open with a course package.") : Json(nullptr);
  return out;
}

// Renders the notes of all units and fills notesPdfs_ and notesToc_ under the same ids. It stops
// at the first empty or repeated id and returns false, leaving the notes before it in place; the
// error text is written only if the caller passed a string.
bool DevServer::prepareNotes(std::string* error) {
  for (const auto& course : catalogue_.value("courses", Json::array()))
    for (const auto& unit : course.value("units", Json::array()))
      for (const auto& note : unit.value("notes", Json::array())) {
        NotesDocument doc;
        doc.title = note.value("title", "");
        for (const auto& section : note.value("sections", Json::array())) {
          NotesSection s;
          s.heading = section.value("heading", "");
          s.level = section.value("level", 0);
          for (const auto& p : section.value("paragraphs", Json::array()))
            if (p.is_string()) s.paragraphs.push_back(p.get<std::string>());
          doc.sections.push_back(std::move(s));
        }
        const std::string id = note.value("id", "");
        // Ids must be unique across all courses, not just within a unit, because the PDF address
        // holds nothing but the note's id.
        if (id.empty() || notesPdfs_.count(id)) {
          if (error) *error = "catalogue.json: notes need unique ids (\"" + id + "\")";
          return false;
        }
        NotesLayout layout = writeNotesPdf(doc);
        Json toc = Json::array();
        // Section i of the document takes its page from sectionPages[i], so the layout must hold
        // one page for each section, in the same order.
        for (size_t i = 0; i < doc.sections.size(); ++i)
          toc.push_back(Json{
              {"title", doc.sections[i].heading}, {"page", layout.sectionPages[i]}, {"level", doc.sections[i].level}});
        // Moved to avoid copying the whole PDF; the layout isn't read after this.
        notesPdfs_[id] = std::move(layout.pdf);
        notesToc_[id] = std::move(toc);
      }
  return true;
}

void DevServer::installCatalogueRoutes() {
  api_.Get("/courses", [this](const httplib::Request& req, httplib::Response& res) {
    auto id = authenticate(req, res);
    if (!id) return;
    std::lock_guard lock(mutex_);
    const Student* s = requireStudentOnDevice(req, res, *id);
    if (!s) return;
    // Without a scope, or with another value, the full list is returned.
    const bool enrolledOnly = req.get_param_value("scope") == "enrolled";
    Json list = Json::array();
    for (const auto& c : catalogue_.value("courses", Json::array()))
      if (!enrolledOnly || contains(s->enrolled, c.value("id", ""))) list.push_back(courseJson(c, *s));
    sendJson(res, 200, list);
  });

  api_.Get("/branches", [this](const httplib::Request& req, httplib::Response& res) {
    auto id = authenticate(req, res);
    if (!id) return;
    std::lock_guard lock(mutex_);
    const Student* s = requireStudentOnDevice(req, res, *id);
    if (!s) return;
    Json list = Json::array();
    for (const auto& b : catalogue_.value("branches", Json::array())) {
      Json courses = Json::array();
      // Entries that aren't text or name an unknown course are left out, and the branch itself is
      // still listed.
      for (const auto& courseId : b.value("courses", Json::array()))
        if (const Json* c = courseId.is_string() ? findCourse(courseId.get<std::string>()) : nullptr)
          courses.push_back(courseJson(*c, *s));
      list.push_back(Json{{"id", b.value("id", "")}, {"name", b.value("name", "")}, {"courses", courses}});
    }
    sendJson(res, 200, list);
  });

  api_.Get(R"(/courses/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
    auto id = authenticate(req, res);
    if (!id) return;
    std::lock_guard lock(mutex_);
    const Student* s = requireStudentOnDevice(req, res, *id);
    if (!s) return;
    // The pattern takes a single path segment, so addresses with /units/ or /packages after the
    // course go to their own routes.
    const Json* c = findCourse(req.matches[1]);
    if (!c) {
      sendError(res, 404, "not_found", "This course doesn’t exist.");
      return;
    }
    Json units = Json::array();
    for (const auto& u : c->value("units", Json::array())) units.push_back(unitJson(*c, u, *s));
    const Json reviews = reviewsFor(*c, *s);
    sendJson(res, 200,
             Json{{"course", courseJson(*c, *s)},
                  {"units", units},
                  {"plan", c->value("plan", Json::object())},
                  {"instructors", c->value("instructors", Json::array())},
                  {"reviews", reviews}});
  });

  // The shared body of the unit page and its quiz. The two routes below copy this lambda, which
  // outlives the function and holds only the server pointer.
  auto unitRoute = [this](const httplib::Request& req, httplib::Response& res, bool quizOnly) {
    auto id = authenticate(req, res);
    if (!id) return;
    std::lock_guard lock(mutex_);
    const Student* s = requireStudentOnDevice(req, res, *id);
    if (!s) return;
    const Json* c = findCourse(req.matches[1]);
    // findUnit needs a course, so it is skipped without one; an unknown course and an unknown unit
    // end in the same 404.
    const Json* u = c ? findUnit(*c, req.matches[2]) : nullptr;
    if (!u) {
      sendError(res, 404, "not_found", "This unit doesn’t exist.");
      return;
    }
    const Json unit = unitJson(*c, *u, *s);
    // A locked unit is a preview: the notes show a few pages and the first questions are open;
    // what the full unit holds besides stays on the server.
    const bool preview = unit["locked"].get<bool>();
    // A locked unit's quiz is refused with 403 here, whereas the unit page answers normally and
    // shows an empty quiz list.
    if (quizOnly) {
      if (preview)
        sendError(res, 403, "locked", "This unit opens with a course package.");
      else
        sendJson(res, 200, Json{{"quiz", u->value("quiz", Json::array())}});
      return;
    }
    // Opened videos are recorded as course, unit and video id joined by slashes, such as
    // "c1/u2/v3". The key ends in a slash so that the video id can be added directly.
    const std::string unitKey = c->value("id", "") + "/" + u->value("id", "") + "/";
    // Stays an empty list in a preview. Otherwise a video counts as watched once it was opened or
    // its own progress reached 100.
    Json videos = Json::array();
    if (!preview)
      for (const auto& v : u->value("videos", Json::array()))
        videos.push_back(Json{{"id", v.value("id", "")},
                              {"title", v.value("title", "")},
                              {"blurb", v.value("blurb", "")},
                              {"watched", s->opened.count(unitKey + v.value("id", "")) > 0 ||
                                              s->progress.value(v.value("id", ""), 0) >= 100},
                              {"url", mediaUrl("videos/" + v.value("file", ""))},
                              {"duration", v.value("duration", "")},
                              {"image", v.value("image", "")}});
    constexpr int kOpenInPreview = 2;
    // Counts through the whole unit, not per section. In a preview whose first section has one
    // question, that one and the first of the next section are open, and the rest are locked.
    int questionsSeen = 0;
    Json sections = Json::array();
    // Each section is a copy, so adding marks and blanking answers below doesn't reach the
    // catalogue.
    for (Json section : u->value("sections", Json::array())) {
      for (auto& q : section["questions"]) {
        // Marks are given per section in the catalogue and repeated on each question here.
        q["marks"] = section.value("marks", 0);
        if (preview && questionsSeen++ >= kOpenInPreview) {
          // A locked question keeps its text, and its answer is emptied before it is sent.
          q["locked"] = true;
          q["answer"] = "";
        }
      }
      sections.push_back(std::move(section));
    }
    Json notes = Json::array();
    for (const auto& n : u->value("notes", Json::array())) {
      const std::string noteId = n.value("id", "");
      Json note{{"id", noteId},
                {"title", n.value("title", "")},
                {"url", mediaUrl("notes/" + noteId + ".pdf")},
                {"duration", n.value("duration", "")},
                {"toc", notesToc_.count(noteId) ? notesToc_.at(noteId) : Json::array()}};
      // Null means no page limit. A locked unit uses the note's own number, or 2 if it has none.
      note["preview_pages"] = preview ? n.value("preview_pages", Json(2)) : Json(nullptr);
      notes.push_back(std::move(note));
    }
    // The has_ flags are taken from the unit and not from the lists sent, so a preview can say
    // that flashcards exist while its flashcards list is empty.
    Json answer{{"course", courseJson(*c, *s)},
                {"unit", unit},
                {"videos", videos},
                {"sections", sections},
                {"has_notes", !notes.empty()},
                {"has_flashcards", !u->value("flashcards", Json::array()).empty()},
                {"has_mindmaps", !u->value("mindmaps", Json::array()).empty()},
                {"notes", notes},
                {"flashcards_url", ""},
                {"flashcards", preview ? Json::array() : u->value("flashcards", Json::array())},
                {"mindmaps", preview ? Json::array() : u->value("mindmaps", Json::array())},
                {"quiz", preview ? Json::array() : u->value("quiz", Json::array())}};
    // The key appears only for a locked unit; an open one has no "preview" at all.
    if (preview) answer["preview"] = true;
    sendJson(res, 200, answer);
  };
  api_.Get(R"(/courses/([^/]+)/units/([^/]+))",
           [unitRoute](const httplib::Request& req, httplib::Response& res) { unitRoute(req, res, false); });
  api_.Get(R"(/courses/([^/]+)/units/([^/]+)/quiz)",
           [unitRoute](const httplib::Request& req, httplib::Response& res) { unitRoute(req, res, true); });

  // Documents of the catalogue's shop, as the asking student sees them.
  auto document = [this](const std::function<Json(const httplib::Request&, const Student&)>& answer) {
    // The given function runs with mutex_ held and returns the document, or null for a 404. It is
    // copied into the handler, which is called long after installation has finished.
    return [this, answer](const httplib::Request& req, httplib::Response& res) {
      auto id = authenticate(req, res);
      if (!id) return;
      std::lock_guard lock(mutex_);
      Student* s = requireStudentOnDevice(req, res, *id);
      if (!s) return;
      Json body = answer(req, *s);
      if (body.is_null())
        sendError(res, 404, "not_found", "Not found.");
      else
        sendJson(res, 200, body);
    };
  };
  api_.Get(R"(/courses/([^/]+)/packages)", document([this](const httplib::Request& req, const Student&) {
             // A copy, like the other documents below, so opensLater and the added fields affect
             // this answer alone and the next request starts from the catalogue again.
             const Json packages = catalogue_.value("shop", Json::object()).value("packages", Json::object());
             // A course without packages gives null here, which the wrapper turns into a 404.
             Json answer = packages.value(req.matches[1].str(), Json(nullptr));
             if (answer.is_object() && answer.contains("packages"))
               for (auto& option : answer["packages"]) opensLater(option);
             return answer;
           }));
  api_.Get("/bundles", document([this](const httplib::Request&, const Student& s) {
             Json answer = catalogue_.value("shop", Json::object()).value("bundles", Json::object());
             // If the catalogue has no modes, operator[] adds a null one to the copy and the loop
             // runs zero times.
             for (auto& mode : answer["modes"]) opensLater(mode);
             // A candidate is "in the cart" while the student's cart holds it as a single course.
             const auto cart = s.documents.find("cart");
             for (auto& c : answer["candidates"]) {
               // Read straight from the document, since the student is const here and storedCart
               // would write to it. A student without a cart has false for each candidate.
               bool inCart = false;
               if (cart != s.documents.end() && cart->is_object())
                 for (const auto& item : cart->value("items", Json::array()))
                   if (item.value("course_id", "") == c.value("course_id", "")) inCart = true;
               c["in_cart"] = inCart;
             }
             return answer;
           }));
  api_.Get("/promotions", document([this](const httplib::Request& req, const Student&) {
             // Empty when the request names no surface; then just the promotions without a list of
             // surfaces are shown.
             const std::string surface = req.get_param_value("surface");
             Json answer = Json::array();
             for (const auto& p : catalogue_.value("shop", Json::object()).value("promotions", Json::array())) {
               // A promotion without surfaces is shown everywhere, and one limited to "home" is
               // left out when the request asks for "cart".
               const Json surfaces = p.value("surfaces", Json::array());
               if (!surfaces.empty() && std::find(surfaces.begin(), surfaces.end(), Json(surface)) == surfaces.end())
                 continue;
               // Copied so that the surfaces, which serve only to choose, can be taken out of the
               // answer.
               Json shown = p;
               shown.erase("surfaces");
               answer.push_back(std::move(shown));
             }
             return answer;
           }));
}

void DevServer::installMedia() {
  web_.Get(R"(/media/notes/([^/]+)\.pdf)", [this](const httplib::Request& req, httplib::Response& res) {
    // Read without the mutex, so notesPdfs_ has to be filled by prepareNotes before serving begins
    // and not changed while requests run.
    auto it = notesPdfs_.find(req.matches[1]);
    if (it == notesPdfs_.end()) {
      res.status = 404;
      return;
    }
    res.set_content(it->second, "application/pdf");
  });
  // Drawn on first asking, then kept: the demo data's pictures are addressed as
  // "{media}/pictures/<kind>/<name>.png" (see kMediaPlaceholder).
  // On the API origin: the app shows the student's own picture only from there (or https).
  api_.Get(R"(/media/pictures/([a-z]+)/([a-z0-9-]+)\.png)",
           [this](const httplib::Request& req, httplib::Response& res) {
             // Kind and name together form the key, so a course's picture and a lesson's picture
             // with equal names are kept apart.
             const std::string key = req.matches[1].str() + "/" + req.matches[2].str();
             Json courses;
             {
               // The lock covers this block only: the lookup in pictures_ and the copying of what
               // the drawing needs from the catalogue.
               std::lock_guard lock(mutex_);
               if (auto it = pictures_.find(key); it != pictures_.end()) {
                 res.set_content(it->second, "image/png");
                 return;
               }
               courses = Json{{"courses", Json::array()}};
               // The course is copied, because the drawing happens after the lock is released.
               if (const Json* course = findCourse(req.matches[2])) courses["courses"].push_back(*course);
               // A lesson's picture is named by the video's id, which starts with its course's.
               if (req.matches[1] == "lesson")
                 for (const auto& c : catalogue_.value("courses", Json::array()))
                   if (req.matches[2].str().rfind(c.value("id", "") + "-u", 0) == 0) courses["courses"].push_back(c);
             }
             // Drawn without the lock: a picture takes a moment, and other requests go on meanwhile.
             std::optional<std::string> png = drawDemoPicture(req.matches[1], req.matches[2], courses);
             // Nothing is kept for a picture that can't be drawn, so the next request tries again.
             if (!png) {
               res.status = 404;
               return;
             }
             // The response takes its content first, because the next step moves the picture into
             // pictures_.
             res.set_content(*png, "image/png");
             std::lock_guard lock(mutex_);
             // Two requests may draw the same picture at the same time. emplace keeps the one
             // stored first, and the later request still answers with its own drawing.
             pictures_.emplace(key, std::move(*png));
           });
  // Generated at build time (ffmpeg); absent when it was not available.
  if (!options_.mediaDir.empty()) web_.set_mount_point("/media/videos", options_.mediaDir + "/videos");
}

}  // namespace velmora::devserver
