#include "devserver/dev_server.h"
#include "devserver/demo_dates.h"
#include "devserver/large_catalogue.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>

namespace velmora::devserver {

namespace {

// Once the record holds this many entries, each new one pushes out the oldest, so a long run does
// not grow without bound.
constexpr size_t kRecordedRequests = 200;

std::int64_t nowSeconds() { return std::int64_t(std::time(nullptr)); }

// Every string of `value` that starts with `from` starts with `to` instead.
void replacePrefix(Json& value, const std::string& from, const std::string& to) {
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    // The right-hand side is a complete new string before the assignment happens; this matters
    // because `text` refers into the very value being overwritten.
    if (text.rfind(from, 0) == 0) value = to + text.substr(from.size());
  } else if (value.is_structured()) {
    for (auto& child : value) replacePrefix(child, from, to);
  }
}

bool faultMatches(const Fault& f, const httplib::Request& req, bool web) {
  if (f.web != web) return false;
  if (!f.method.empty() && f.method != req.method) return false;
  if (!f.path.empty() && f.path.back() == '*')
    return req.path.compare(0, f.path.size() - 1, f.path, 0, f.path.size() - 1) == 0;
  return f.path == req.path;
}

}  // namespace

// `tokens_` reads `options_`, not the moved-from parameter, and so relies on `options_` being
// declared before it in the class.
DevServer::DevServer(Options options)
    : options_(std::move(options)), tokens_(options_.projectId, !options_.authEmulator.empty()) {}

DevServer::~DevServer() { stop(); }

// The port is the bound one, so the address is of use only after the bind in start(); before that
// it ends in ":0".
std::string DevServer::apiOrigin() const { return "http://127.0.0.1:" + std::to_string(apiPort_); }
std::string DevServer::webOrigin() const { return "http://127.0.0.1:" + std::to_string(webPort_); }
std::string DevServer::updateOrigin() const {
  return update_ ? "https://127.0.0.1:" + std::to_string(updatePort_) : std::string();
}

// On failure this returns false with the reason in `error`, if given. The steps depend on their
// order: the kept state goes over loaded fixtures, and handlers are in place before a request can
// arrive.
bool DevServer::start(std::string* error) {
  if (!loadFixtures(error)) return false;
  if (!options_.statePath.empty() && !restoreState(error)) return false;

  for (httplib::Server* s : {&api_, &web_}) {
    s->set_keep_alive_timeout(options_.keepAliveSeconds);
    s->set_tcp_nodelay(true);
    // Socket options are applied when the listening socket is created, so they must be set before
    // the bind below.
    s->set_socket_options(exclusivePortOptions);
    // This is 8 MiB, or 8,388,608 bytes; the library refuses a larger request body.
    s->set_payload_max_length(size_t{8} * 1024 * 1024);
    s->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
      recordBody(req);
      // Paths only: queries and bodies can carry personal data.
      logLine(req.method + ' ' + req.path + ' ' + std::to_string(res.status));
      saveState();
    });
    // The exception's text goes to the log only, and the client gets a fixed message. Something
    // thrown that is not a std::exception is logged as "unknown".
    s->set_exception_handler([](const httplib::Request&, httplib::Response& res, const std::exception_ptr& ep) {
      std::string what = "unknown";
      try {
        if (ep) std::rethrow_exception(ep);
      } catch (const std::exception& e) {
        what = e.what();
      } catch (...) {
      }
      logLine("devserver: handler failed: " + what);
      sendError(res, 500, "internal", "Something went wrong on the server.");
    });
  }

  installApiBasics();
  installAuthRoutes();
  installCatalogueRoutes();
  installStudentRoutes();
  installStudyRoutes();
  installCartRoutes();
  installProfileRoutes();
  installPaymentRoutes();
  installSupportRoutes();
  // Its ID tokens are unsigned, so they are only of use with the identity emulator.
  if (!options_.authEmulator.empty()) installGoogleStandIn();
  if (options_.control) installControlRoutes();
  installWebsite();
  installCheckoutPage();
  installMedia();

  // Gives the port really bound, or -1. A requested port of 0 lets the system choose, so callers
  // must use the result rather than the option.
  auto bind = [](httplib::Server& s, int port) {
    if (port == 0) return s.bind_to_any_port("127.0.0.1");
    return s.bind_to_port("127.0.0.1", port) ? port : -1;
  };
  apiPort_ = bind(api_, options_.apiPort);
  if (apiPort_ <= 0) {
    if (error) *error = bindFailure(options_.apiPort, "--api-port");
    return false;
  }
  webPort_ = bind(web_, options_.webPort);
  if (webPort_ <= 0) {
    if (error) *error = bindFailure(options_.webPort, "--web-port");
    api_.stop();
    return false;
  }
  if (!options_.updateDir.empty() && !startUpdateFeed(error)) {
    api_.stop();
    web_.stop();
    return false;
  }
  // This has to wait for the bind, since a port of 0 in the options is only settled there. It
  // comes before the API and website threads start, so no handler can be reading the data while it
  // is rewritten without the lock.
  resolveMediaAddresses();
  // Listening blocks until the server is stopped, hence a thread for each server.
  apiThread_ = std::thread([this] { api_.listen_after_bind(); });
  webThread_ = std::thread([this] { web_.listen_after_bind(); });
  return true;
}

void DevServer::resolveMediaAddresses() {
  const std::string media = apiOrigin() + "/media/";
  replacePrefix(catalogue_, kMediaPlaceholder, media);
  replacePrefix(newStudentDocuments_, kMediaPlaceholder, media);
  for (auto& s : students_) resolveMediaAddresses(s);
}

void DevServer::resolveMediaAddresses(Student& s) const {
  const std::string media = apiOrigin() + "/media/";
  replacePrefix(s.profile, kMediaPlaceholder, media);
  replacePrefix(s.documents, kMediaPlaceholder, media);
}

// All servers are told to stop before any thread is joined, as a join waits for its listen call to
// return. The joinable checks let this run again from the destructor, or after a start that never
// launched the threads.
void DevServer::stop() {
  api_.stop();
  web_.stop();
  if (update_) update_->stop();
  if (apiThread_.joinable()) apiThread_.join();
  if (webThread_.joinable()) webThread_.join();
  if (updateThread_.joinable()) updateThread_.join();
}

bool DevServer::readJsonFile(const std::string& name, Json& out, std::string* error) const {
  const std::string path = options_.dataDir + "/" + name;
  std::ifstream in(path);
  if (!in) {
    if (error) *error = "cannot read " + path;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  // Parsing with exceptions off gives a discarded value for bad text, which is tested next. By
  // then `out` has been overwritten, whereas a file that cannot be opened leaves it untouched.
  out = Json::parse(text.str(), nullptr, false);
  if (out.is_discarded()) {
    if (error) *error = path + " is not valid JSON";
    return false;
  }
  return true;
}

Student DevServer::studentFromJson(const Json& j) const {
  Student s;
  s.email = j.value("email", "");
  s.uid = j.value("uid", "");
  // A fixture that leaves this out means a registered student, although a plain Student starts
  // unregistered.
  s.registered = j.value("registered", true);
  s.name = j.value("name", "");
  s.rollNo = j.value("roll_no", "");
  s.username = j.value("username", "");
  s.invitedBy = j.value("invited_by", "");
  s.deviceId = j.value("device_id", "");
  s.revokesUsed = j.value("revokes_used", 0);
  s.revokesMax = j.value("revokes_max", 2);
  // A list that is missing or not an array counts as empty, and entries that are not strings are
  // skipped.
  if (auto it = j.find("enrolled"); it != j.end() && it->is_array())
    for (const auto& id : *it)
      if (id.is_string()) s.enrolled.push_back(id.get<std::string>());
  if (auto it = j.find("purchased"); it != j.end() && it->is_array())
    for (const auto& id : *it)
      if (id.is_string()) s.purchased.push_back(id.get<std::string>());
  s.progress = j.value("progress", Json::object());
  s.profile = j.value("profile", Json::object());
  // Each student gets their own copy of the defaults, so new_student.json must be loaded before
  // any student is built.
  s.documents = newStudentDocuments_;
  return s;
}

bool DevServer::loadFixtures(std::string* error) {
  // Taken once, so every student's dates move to the same day even if midnight passes during
  // loading.
  datesDay_ = localDay(std::time(nullptr));
  Json students;
  if (!readJsonFile("new_student.json", newStudentDocuments_, error)) return false;
  if (!readJsonFile("students.json", students, error)) return false;
  if (!readJsonFile("version.json", version_, error)) return false;
  if (!readJsonFile("catalogue.json", catalogue_, error)) return false;
  if (options_.largeCatalogue) growCatalogue(catalogue_, kLargeCatalogueSize);
  if (!students.is_array()) {
    if (error) *error = "students.json must hold a list";
    return false;
  }
  for (const auto& j : students) {
    Student s = studentFromJson(j);
    // A student's own answers come from the file the fixture names, over the new-student defaults.
    if (auto file = j.find("documents"); file != j.end() && file->is_string()) {
      Json documents;
      if (!readJsonFile(file->get<std::string>(), documents, error)) return false;
      // The merge is by top-level key: a key in the student's file replaces the whole default
      // under it, and keys it lacks keep their defaults.
      s.documents.update(documents);
    }
    // Dates are written for the day `dates_from` names and move to today, so that the plan starts
    // today and the activity, exams and payments keep their distance from it.
    if (const auto from = dayOf(j.value("dates_from", ""))) {
      // The shift is in whole days: if `dates_from` is day 20000 and today is day 20010, every
      // date moves forward by 10. Without a readable day the dates stay as written.
      moveDates(s.documents, datesDay_ - *from);
      moveDates(s.profile, datesDay_ - *from);
    }
    students_.push_back(std::move(s));
  }
  return prepareNotes(error);
}

void DevServer::record(const httplib::Request& req) {
  Json headers = Json::object();
  for (const auto& [name, value] : req.headers) {
    std::string lower = name;
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    // Tokens are never kept; tests only need to know one was sent.
    if (lower == "authorization") continue;
    // Lower-case names give tests one spelling to look up, and recordBody() relies on it to find
    // "remote_port". If a header is repeated, only one of its values is kept.
    headers[lower] = value;
  }
  Json query = Json::object();
  for (const auto& [k, v] : req.params) query[k] = v;
  // Milliseconds since the first recorded request, so that a failed test shows where time went.
  static const auto started = std::chrono::steady_clock::now();
  const auto atMs =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
  Json entry{{"at_ms", atMs},   {"method", req.method}, {"path", req.path},
             {"query", query},  {"headers", headers},   {"has_token", req.has_header("Authorization")},
             {"body", req.body}};
  std::lock_guard lock(mutex_);
  requests_.push_back(std::move(entry));
  while (requests_.size() > kRecordedRequests) requests_.pop_front();
}

// Faults are tried in list order, so an earlier one hides a later one for the same route. The lock
// is released on return, before the caller sleeps for any delay.
std::optional<Fault> DevServer::takeFault(const httplib::Request& req, bool web) {
  std::lock_guard lock(mutex_);
  for (auto it = faults_.begin(); it != faults_.end(); ++it) {
    if (!faultMatches(*it, req, web)) continue;
    // Copied first, because erasing the entry invalidates the iterator.
    Fault fault = *it;
    // A fault with `remaining` 2 serves two requests: the first leaves 1, the second reaches 0 and
    // removes it. Zero or a negative number is never counted down.
    if (it->remaining > 0 && --it->remaining == 0) faults_.erase(it);
    return fault;
  }
  return std::nullopt;
}

void DevServer::recordBody(const httplib::Request& req) {
  if (req.body.empty()) return;
  const std::string port = req.get_header_value("REMOTE_PORT");
  // A JSON text holds only UTF-8: other bodies (an uploaded picture) are kept encoded beside it.
  const bool text = isUtf8(req.body);
  std::lock_guard lock(mutex_);
  // Searches from the newest entry for one that still has no body. The remote port tells apart
  // clients sending the same method and path at once, and the "body_base64url" check passes over
  // entries already filled with binary data, whose "body" stays empty.
  for (auto it = requests_.rbegin(); it != requests_.rend(); ++it) {
    Json& entry = *it;
    if (entry["method"] == req.method && entry["path"] == req.path && entry["body"] == "" &&
        !entry.contains("body_base64url") && entry["headers"].value("remote_port", std::string()) == port) {
      if (text)
        entry["body"] = req.body;
      else
        entry["body_base64url"] = base64UrlEncode(req.body);
      return;
    }
  }
}

httplib::Server::HandlerResponse DevServer::beforeApiRoute(const httplib::Request& req, httplib::Response& res) {
  using R = httplib::Server::HandlerResponse;
  // Control calls skip both the record and the faults, so a fault matching every path cannot block
  // the call that would clear it.
  if (req.path.rfind("/_dev/", 0) == 0) return R::Unhandled;
  record(req);

  // Routes match decoded paths, where an id holding an encoded "/" would read as more segments
  // and reach another route. No catalogue id holds one: answer as for any unknown id.
  const std::string rawPath = req.target.substr(0, req.target.find('?'));
  // For "/courses/a%2Fb" the raw path has two slashes and the decoded one three, so it is refused.
  // The request is already recorded by now, but uses up no fault.
  if (std::count(rawPath.begin(), rawPath.end(), '/') != std::count(req.path.begin(), req.path.end(), '/')) {
    sendError(res, 404, "not_found", "Not found.");
    return R::Handled;
  }

  const std::optional<Fault> fault = takeFault(req, false);
  if (!fault) return R::Unhandled;
  // A fault with only a delay falls through to the end, and the real route then answers late. When
  // several kinds are set, a drop wins over a malformed body, and that over a plain status.
  if (fault->delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(fault->delayMs));
  if (fault->drop) {
    // Promise a body, send a little of it, then close the connection. Some of the body must
    // arrive: a client may quietly resend a request whose connection closed before any of it.
    res.set_content_provider(64, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
      // Only 12 of the 64 promised bytes are sent; returning false makes the library abandon the
      // response.
      sink.write("{\"partial\": ", 12);
      return false;
    });
    return R::Handled;
  }
  if (fault->malformed) {
    res.status = fault->status > 0 ? fault->status : 200;
    res.set_content("{\"truncated\": ", "application/json");
    return R::Handled;
  }
  if (fault->status > 0) {
    sendError(res, fault->status, "fault", "A fault switched on for this route.");
    return R::Handled;
  }
  return R::Unhandled;
}

// Uses the same order of fault kinds as the API, but takes only faults marked `web`, answers with
// HTML and records nothing.
httplib::Server::HandlerResponse DevServer::beforeWebRoute(const httplib::Request& req, httplib::Response& res) {
  using R = httplib::Server::HandlerResponse;
  const std::optional<Fault> fault = takeFault(req, true);
  if (!fault) return R::Unhandled;
  if (fault->delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(fault->delayMs));
  if (fault->drop) {
    // As on the API: part of a page, then the connection closes.
    res.set_content_provider(256, "text/html; charset=utf-8", [](size_t, size_t, httplib::DataSink& sink) {
      sink.write("<!doctype html><title>", 22);
      return false;
    });
    return R::Handled;
  }
  if (fault->malformed) {
    res.status = fault->status > 0 ? fault->status : 200;
    res.set_content("<!doctype html><title>Cut sh", "text/html; charset=utf-8");
    return R::Handled;
  }
  if (fault->status > 0) {
    res.status = fault->status;
    res.set_content("<!doctype html><title>Unavailable</title><p>The website is unavailable.</p>",
                    "text/html; charset=utf-8");
    return R::Handled;
  }
  return R::Unhandled;
}

// When this gives nothing, the 401 is already written and the caller only has to return.
std::optional<TokenIdentity> DevServer::authenticate(const httplib::Request& req, httplib::Response& res) const {
  auto id = tokens_.check(req.get_header_value("Authorization"), nowSeconds());
  if (!id) sendError(res, 401, "unauthenticated", "Your session has ended. Sign in again.");
  return id;
}

Student* DevServer::accountOf(const TokenIdentity& id) {
  // User ids are checked across all accounts before any e-mail, so an identity already bound to an
  // account never claims a second one. The pointer leads into `students_`, so use it only under
  // the lock and not after the vector has grown.
  for (auto& s : students_)
    if (s.uid == id.uid) return &s;
  // A seeded account is claimed by the first identity with its e-mail; once bound, it stays
  // with that user id.
  if (!id.email.empty())
    for (auto& s : students_)
      if (s.uid.empty() && s.email == id.email) {
        s.uid = id.uid;
        return &s;
      }
  return nullptr;
}

Student* DevServer::requireStudentOnDevice(const httplib::Request& req, httplib::Response& res,
                                           const TokenIdentity& id) {
  Student* s = accountOf(id);
  if (!s || !s->registered) {
    sendError(res, 403, "needs_sign_up", "Finish signing up to continue.");
    return nullptr;
  }
  const std::string device = req.get_header_value("x-device-id");
  // An account bound to no device is refused as well: its empty `deviceId` can never equal the
  // non-empty header required here.
  if (device.empty() || device != s->deviceId) {
    sendError(res, 409, "device_mismatch", "Your account is now in use on another device.");
    return nullptr;
  }
  return s;
}

void DevServer::installApiBasics() {
  api_.set_pre_routing_handler(
      [this](const httplib::Request& req, httplib::Response& res) { return beforeApiRoute(req, res); });
  api_.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    // Handlers that wrote their own error keep it; only bare error statuses get a JSON body here.
    if (!res.body.empty()) return;
    if (res.status == 404)
      sendError(res, 404, "not_found", "Not found.");
    else
      sendError(res, res.status, "error", "Something went wrong. Try again.");
  });

  api_.Get("/version", [this](const httplib::Request& req, httplib::Response& res) {
    long build = -1;
    try {
      // A missing parameter reads as an empty string, on which std::stol throws, so it gets the
      // same 400 as text that is not a number.
      build = std::stol(req.get_param_value("build"));
    } catch (...) {
      sendError(res, 400, "bad_request", "`build` must be a number.");
      return;
    }
    std::lock_guard lock(mutex_);
    Json answer;
    // The minimum itself is still accepted: with `min_build` 12, build 11 must update and build 12
    // need not.
    answer["update_required"] = build < version_.value("min_build", 0L);
    answer["update_url"] = webOrigin() + "/#download";
    // The notes are left out when no release has this build; if several do, the last one listed
    // wins.
    for (const auto& r : version_.value("releases", Json::array()))
      if (r.value("build", -1L) == build)
        answer["release_notes"] = Json{{"version", r.value("version", "")},
                                       {"title", r.value("title", "")},
                                       {"bullets", r.value("bullets", Json::array())}};
    sendJson(res, 200, answer);
  });

  api_.Put("/me/push-token", [this](const httplib::Request& req, httplib::Response& res) {
    auto id = authenticate(req, res);
    if (!id) return;
    auto body = objectBody(req, res);
    if (!body) return;
    auto token = requiredString(*body, "token", res);
    if (!token) return;
    // The token and body are checked before locking, so a bad request never holds up others. From
    // here the lock must stay held until the last use of `s`.
    std::lock_guard lock(mutex_);
    Student* s = requireStudentOnDevice(req, res, *id);
    if (!s) return;
    s->pushToken = *token;
    res.status = 204;
  });
}

}  // namespace velmora::devserver
