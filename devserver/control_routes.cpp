// Endpoints for tests and scripts, present only with --control: seed accounts, switch faults on
// per route, change the release policy, and read back what the app sent.
#include "devserver/dev_server.h"

#include <algorithm>

namespace velmora::devserver {

Json studentJson(const Student& s) {
  return Json{{"uid", s.uid},
              {"email", s.email},
              {"registered", s.registered},
              {"name", s.name},
              {"roll_no", s.rollNo},
              {"username", s.username},
              {"invited_by", s.invitedBy},
              {"photo_url", s.photoUrl},
              {"app_version", s.appVersion},
              {"device_id", s.deviceId},
              {"revokes_used", s.revokesUsed},
              {"revokes_max", s.revokesMax},
              {"push_token", s.pushToken},
              {"enrolled", s.enrolled},
              {"purchased", s.purchased}};
}

void DevServer::installControlRoutes() {
  api_.Post("/_dev/students", [this](const httplib::Request& req, httplib::Response& res) {
    auto body = objectBody(req, res);
    if (!body) return;
    if (!body->contains("email") && !body->contains("uid")) {
      sendError(res, 400, "bad_request", "A student needs an `email` or a `uid`.");
      return;
    }
    Student incoming = studentFromJson(*body);
    // A seeded student may bring answers of their own (e.g. the demo's bookmarks) over the
    // new-student defaults.
    if (auto documents = body->find("documents"); documents != body->end() && documents->is_object())
      incoming.documents.update(*documents);
    resolveMediaAddresses(incoming);
    std::lock_guard lock(mutex_);
    auto same = [&](const Student& s) {
      return (!incoming.uid.empty() && s.uid == incoming.uid) || (!incoming.email.empty() && s.email == incoming.email);
    };
    auto it = std::find_if(students_.begin(), students_.end(), same);
    if (it != students_.end())
      *it = incoming;
    else
      students_.push_back(incoming);
    sendJson(res, 201, studentJson(incoming));
  });

  api_.Get("/_dev/state", [this](const httplib::Request&, httplib::Response& res) {
    std::lock_guard lock(mutex_);
    Json students = Json::array();
    for (const auto& s : students_) students.push_back(studentJson(s));
    sendJson(res, 200, Json{{"students", students}, {"revoke_requests", revokeRequests_}});
  });

  api_.Post("/_dev/faults", [this](const httplib::Request& req, httplib::Response& res) {
    auto body = objectBody(req, res);
    if (!body) return;
    auto path = requiredString(*body, "path", res);
    if (!path) return;
    Fault f;
    f.method = body->value("method", "");
    f.path = *path;
    f.status = body->value("status", 0);
    f.delayMs = body->value("delay_ms", 0);
    f.drop = body->value("drop", false);
    f.malformed = body->value("malformed", false);
    f.remaining = body->value("times", -1);
    f.web = body->value("origin", "api") == "web";
    std::lock_guard lock(mutex_);
    faults_.push_back(f);
    res.status = 204;
  });

  api_.Delete("/_dev/faults", [this](const httplib::Request&, httplib::Response& res) {
    std::lock_guard lock(mutex_);
    faults_.clear();
    res.status = 204;
  });

  api_.Put("/_dev/version", [this](const httplib::Request& req, httplib::Response& res) {
    auto body = objectBody(req, res);
    if (!body) return;
    std::lock_guard lock(mutex_);
    version_.update(*body);
    sendJson(res, 200, version_);
  });

  api_.Get("/_dev/requests", [this](const httplib::Request&, httplib::Response& res) {
    std::lock_guard lock(mutex_);
    // Paths, queries and headers arrive decoded and may hold any bytes: those that are not UTF-8
    // are shown as U+FFFD rather than failing the whole answer.
    res.set_content(Json(requests_).dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
  });

  api_.Delete("/_dev/requests", [this](const httplib::Request&, httplib::Response& res) {
    std::lock_guard lock(mutex_);
    requests_.clear();
    res.status = 204;
  });
}

}  // namespace velmora::devserver
