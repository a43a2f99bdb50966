// The server's state kept in a file (`--state`), so that a restart keeps what students changed:
// accounts and their device bindings, purchases, mudras, progress, their documents, posted
// reviews and uploaded pictures. The file is written after every request that changed it.
#include "devserver/demo_dates.h"
#include "devserver/dev_server.h"

#include <ctime>
#include <fstream>
#include <sstream>

namespace velmora::devserver {

namespace {

// studentJson supplies the base record, and the lines below add the rest of what has to survive a
// restart. Each key must be spelled the same in studentOfState, or the field comes back as its
// default.
Json studentState(const Student& s) {
  Json j = studentJson(s);
  j["progress"] = s.progress;
  j["profile"] = s.profile;
  j["documents"] = s.documents;
  j["opened"] = s.opened;
  j["quiz_attempts"] = s.quizAttempts;
  j["quizzes_passed"] = s.quizzesPassed;
  j["suggested"] = s.suggested;
  j["hidden_reviews"] = s.hiddenReviews;
  j["blocked_authors"] = s.blockedAuthors;
  return j;
}

// Reads back what studentState wrote. The defaults stand in for missing keys, so a state without
// some field still loads; they don't replace a value of the wrong type.
Student studentOfState(const Json& j) {
  Student s;
  s.uid = j.value("uid", "");
  s.email = j.value("email", "");
  s.registered = j.value("registered", false);
  s.name = j.value("name", "");
  s.rollNo = j.value("roll_no", "");
  s.username = j.value("username", "");
  s.invitedBy = j.value("invited_by", "");
  s.photoUrl = j.value("photo_url", "");
  s.appVersion = j.value("app_version", "");
  s.deviceId = j.value("device_id", "");
  s.revokesUsed = j.value("revokes_used", 0);
  s.revokesMax = j.value("revokes_max", 2);
  s.pushToken = j.value("push_token", "");
  s.enrolled = j.value("enrolled", std::vector<std::string>{});
  s.purchased = j.value("purchased", std::vector<std::string>{});
  s.progress = j.value("progress", Json::object());
  s.profile = j.value("profile", Json::object());
  s.documents = j.value("documents", Json::object());
  s.opened = j.value("opened", std::set<std::string>{});
  s.quizAttempts = j.value("quiz_attempts", std::map<std::string, int>{});
  s.quizzesPassed = j.value("quizzes_passed", std::set<std::string>{});
  s.suggested = j.value("suggested", std::set<std::string>{});
  s.hiddenReviews = j.value("hidden_reviews", std::set<std::string>{});
  s.blockedAuthors = j.value("blocked_authors", std::set<std::string>{});
  return s;
}

// A null result makes restoreState skip the file. A leftover such as `a.png.tmp` has the extension
// `.tmp`, so a half-written picture isn't loaded.
const char* uploadType(const std::filesystem::path& file) {
  const std::string ext = file.extension().string();
  if (ext == ".png") return "image/png";
  if (ext == ".webp") return "image/webp";
  if (ext == ".jpg") return "image/jpeg";
  return nullptr;
}

// Writes to a sibling file and renames it over the target, so a failure while writing leaves the
// previous contents in place.
bool writeFileAtomically(const std::filesystem::path& path, const std::string& bytes) {
  const std::filesystem::path temporary = path.string() + ".tmp";
  {
    // The end of this block closes the stream, which has to happen before the rename so that the
    // buffered bytes are in the file.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), std::streamsize(bytes.size()))) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  return !ec;
}

}  // namespace

std::filesystem::path DevServer::uploadsFolder() const { return options_.statePath + ".uploads"; }

Json DevServer::stateJson() const {
  Json students = Json::array();
  for (const auto& s : students_) students.push_back(studentState(s));
  // The day goes along because restoreState needs it to work out how far to move the dates.
  return Json{{"day", dayText(datesDay_)},        {"students", students},
              {"posted_reviews", postedReviews_}, {"review_reports", reviewReports_},
              {"next_review_id", nextReviewId_},  {"revoke_requests", revokeRequests_}};
}

// Gives false only when the file opens but doesn't hold a usable state. After a reset or on a
// first run it returns true and leaves the students already in memory.
bool DevServer::restoreState(std::string* error) {
  namespace fs = std::filesystem;
  if (options_.resetState) {
    std::error_code ec;
    fs::remove(options_.statePath, ec);
    fs::remove_all(uploadsFolder(), ec);
    return true;
  }
  std::ifstream in(options_.statePath);
  if (!in) return true;  // a first run
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, malformed text gives a discarded value. The next test checks for
  // an object before calling value(), which throws on other types.
  const Json state = Json::parse(text.str(), nullptr, false);
  if (state.is_discarded() || !state.is_object() || !state.value("students", Json()).is_array()) {
    if (error) *error = options_.statePath + " is not a state this server wrote (start with --reset to begin afresh)";
    return false;
  }
  // Cleared only after the checks, so a refused file leaves the list intact.
  students_.clear();
  // The dates in the students' documents move on with the calendar, as the fixtures' do.
  const auto savedOn = dayOf(state.value("day", ""));
  // A state saved on the 10th and loaded on the 13th gives 3. If the saved day can't be read,
  // nothing moves.
  const DayNumber moved = savedOn ? localDay(std::time(nullptr)) - *savedOn : 0;
  for (const auto& j : state["students"]) {
    Student s = studentOfState(j);
    moveDates(s.documents, moved);
    moveDates(s.profile, moved);
    students_.push_back(std::move(s));
  }
  postedReviews_ = state.value("posted_reviews", std::map<std::string, std::vector<Json>>{});
  reviewReports_ = state.value("review_reports", std::vector<Json>{});
  nextReviewId_ = state.value("next_review_id", 1);
  revokeRequests_ = state.value("revoke_requests", std::vector<Json>{});
  std::error_code ec;
  // The error code keeps a missing folder from throwing: the loop then simply doesn't run.
  for (fs::directory_iterator it(uploadsFolder(), ec), end; !ec && it != end; it.increment(ec)) {
    const char* type = uploadType(it->path());
    if (!type || !it->is_regular_file()) continue;
    std::ifstream file(it->path(), std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    // The file name is the key, the same name that keepUpload was given.
    uploads_[it->path().filename().string()] = {type, bytes.str()};
  }
  return true;
}

void DevServer::saveState() {
  if (options_.statePath.empty()) return;
  std::lock_guard lock(mutex_);
  // Media addresses are kept as placeholders: the next run's port may differ.
  std::string text = stateJson().dump(1);
  const std::string media = apiOrigin() + "/media/";
  for (size_t at = text.find(media); at != std::string::npos; at = text.find(media, at))
    text.replace(at, media.size(), kMediaPlaceholder);
  // Requests that changed nothing end here, without touching the disk.
  if (text == savedState_) return;
  if (!writeFileAtomically(options_.statePath, text)) {
    logLine("devserver: cannot write " + options_.statePath);
    return;
  }
  // Updated only after a successful write, so a failed one is tried again on the next call even if
  // nothing has changed since.
  savedState_ = std::move(text);
}

// create_directories also returns false when the folder already exists, so the error code is what
// tells a failure.
void DevServer::keepUpload(const std::string& name, const std::string& bytes) const {
  if (options_.statePath.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(uploadsFolder(), ec);
  if (ec || !writeFileAtomically(uploadsFolder() / name, bytes)) logLine("devserver: cannot keep the upload " + name);
}

}  // namespace velmora::devserver
