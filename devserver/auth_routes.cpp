// The account and entry endpoints: the session call with the one-device rule, sign-up, and device
// revoking. None of them carries the device header; the device travels in the body.
#include "devserver/dev_server.h"

#include <algorithm>
#include <cctype>

namespace velmora::devserver {

namespace {

// Reads the student's counters without locking, so the caller must hold mutex_ while this runs, as
// both device handlers do.
Json revokeStatus(const Student& s) { return Json{{"revokes_used", s.revokesUsed}, {"revokes_max", s.revokesMax}}; }

std::string lower(std::string text) {
  // std::tolower is undefined for negative values, and bytes of non-ASCII text can be negative in
  // a plain char, hence the cast before the call.
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool isBlank(const std::string& text) {
  // all_of is true for an empty range, so an empty text counts as blank as well.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// A user name from a display name: lower-case letters and digits joined by "_", 3 to 24 long,
// as invite links expect.
std::string usernameFrom(const std::string& name) {
  // Walks the name once and lets a run of other characters give a single "_", with none at the
  // start: " Anna  K. Lee" becomes "anna_k_lee".
  std::string out;
  for (unsigned char c : name) {
    if (std::isalnum(c))
      out += char(std::tolower(c));
    else if (!out.empty() && out.back() != '_')
      out += '_';
  }
  while (!out.empty() && out.back() == '_') out.pop_back();
  // Cutting at 20 leaves room for the number that sign-up may append while staying within 24.
  // Short results are padded, so "Al" gives "alx" and a name without usable characters gives
  // "xxx".
  if (out.size() > 20) out.resize(20);
  while (out.size() < 3) out += 'x';
  return out;
}

// A field that is missing and one that isn't text both give nullopt, so callers can't tell a wrong
// type from an absent field.
std::optional<std::string> optionalString(const Json& body, const char* key) {
  auto it = body.find(key);
  if (it != body.end() && it->is_string()) return it->get<std::string>();
  return std::nullopt;
}

}  // namespace

void DevServer::installAuthRoutes() {
  api_.Post("/auth/session", [this](const httplib::Request& req, httplib::Response& res) {
    auto id = authenticate(req, res);
    if (!id) return;
    auto body = objectBody(req, res);
    if (!body) return;
    auto device = requiredString(*body, "device_id", res);
    if (!device) return;

    // Held until the answer is sent, because s points into state that the other handlers read and
    // change under the same mutex.
    std::lock_guard lock(mutex_);
    Student* s = accountOf(*id);
    // Having no account yet is a normal outcome with status 200 here; the device endpoints below
    // answer the same state with a 403.
    if (!s || !s->registered) {
      sendJson(res, 200, Json{{"outcome", "needs_sign_up"}});
      return;
    }
    // A field left out of the body keeps the value stored earlier.
    if (auto v = optionalString(*body, "app_version")) s->appVersion = *v;
    if (auto v = optionalString(*body, "photo_url")) s->photoUrl = *v;

    // One device per account: the first device to sign in holds it until it is revoked.
    std::string outcome;
    // An empty deviceId means that no device holds the account. When the holder signs in again,
    // the same id is simply written back.
    if (s->deviceId.empty() || s->deviceId == *device) {
      s->deviceId = *device;
      outcome = "signed_in";
    } else if (s->revokesUsed < s->revokesMax) {
      outcome = "device_exists";
    } else {
      outcome = "device_exhausted";
    }
    sendJson(res, 200, Json{{"outcome", outcome}});
  });

  api_.Post("/auth/sign-up", [this](const httplib::Request& req, httplib::Response& res) {
    auto id = authenticate(req, res);
    if (!id) return;
    auto body = objectBody(req, res);
    if (!body) return;
    auto name = requiredString(*body, "name", res);
    if (!name) return;
    auto rollNo = requiredString(*body, "roll_number", res);
    if (!rollNo) return;
    auto device = requiredString(*body, "device_id", res);
    if (!device) return;
    // Stored user names are built in lower case and compared exactly, so the invite has to be
    // lowered first. Empty means that nobody invited the student.
    const std::string invitedBy = lower(optionalString(*body, "invited_by").value_or(""));

    std::lock_guard lock(mutex_);
    Student* s = accountOf(*id);
    // A record can exist without being registered; sign-up then fills that record in and adds no
    // second one.
    if (s && s->registered) {
      sendError(res, 409, "already_registered", "This account is already registered.");
      return;
    }
    // Checked before a record is added, so a refused invite leaves students_ as it was.
    if (!invitedBy.empty() && std::none_of(students_.begin(), students_.end(),
                                           [&](const Student& o) { return o.registered && o.username == invitedBy; })) {
      sendError(res, 422, "invalid_invite", "We couldn’t find a student with that username.");
      return;
    }
    if (!s) {
      students_.push_back(Student{});
      // The pointer is taken after push_back, from the element that now lives in the list.
      s = &students_.back();
      s->uid = id->uid;
    }
    s->email = id->email;
    s->registered = true;
    s->name = *name;
    s->rollNo = *rollNo;
    s->invitedBy = invitedBy;
    s->photoUrl = optionalString(*body, "photo_url").value_or("");
    s->deviceId = *device;
    // The first holder gets the plain name and later ones a number from 2 up: "anna_lee",
    // "anna_lee2", "anna_lee3". The student's own record is skipped in the search, and the lock
    // keeps the chosen name free until it is stored.
    std::string base = usernameFrom(*name), username = base;
    for (int n = 2; std::any_of(students_.begin(), students_.end(),
                                [&](const Student& o) { return &o != s && o.username == username; });
         ++n)
      username = base + std::to_string(n);
    s->username = username;
    sendJson(res, 201, Json{{"roll_no", s->rollNo}, {"name", s->name}, {"email", s->email}});
  });

  api_.Get("/auth/device", [this](const httplib::Request& req, httplib::Response& res) {
    auto id = authenticate(req, res);
    if (!id) return;
    std::lock_guard lock(mutex_);
    Student* s = accountOf(*id);
    if (!s || !s->registered) {
      sendError(res, 403, "needs_sign_up", "Finish signing up to continue.");
      return;
    }
    sendJson(res, 200, revokeStatus(*s));
  });

  api_.Post("/auth/device/revoke", [this](const httplib::Request& req, httplib::Response& res) {
    auto id = authenticate(req, res);
    if (!id) return;
    std::lock_guard lock(mutex_);
    Student* s = accountOf(*id);
    if (!s || !s->registered) {
      sendError(res, 403, "needs_sign_up", "Finish signing up to continue.");
      return;
    }
    // Refused before anything changes, so the current device keeps the account. With a maximum of
    // 3, the call made at 3 used ends here.
    if (s->revokesUsed >= s->revokesMax) {
      sendError(res, 403, "revokes_exhausted", "You’ve used all your device changes. Send a revoke request instead.");
      return;
    }
    // The old device loses the account; the next session call binds the caller's device.
    s->deviceId.clear();
    ++s->revokesUsed;
    sendJson(res, 200, revokeStatus(*s));
  });

  api_.Post("/auth/device/revoke-requests", [this](const httplib::Request& req, httplib::Response& res) {
    auto id = authenticate(req, res);
    if (!id) return;
    auto body = objectBody(req, res);
    if (!body) return;
    // Read as optional so that a missing, non-text or blank reason all get the same message.
    const auto reason = optionalString(*body, "reason");
    if (!reason || isBlank(*reason)) {
      sendError(res, 400, "bad_request", "Tell us why you want to revoke your device.");
      return;
    }
    std::lock_guard lock(mutex_);
    Student* s = accountOf(*id);
    if (!s || !s->registered) {
      sendError(res, 403, "needs_sign_up", "Finish signing up to continue.");
      return;
    }
    // This only queues the request: the bound device and the count of used revokes stay as they
    // are.
    Json request{{"uid", s->uid}, {"reason", *reason}};
    if (auto token = optionalString(*body, "fcm_token")) request["fcm_token"] = *token;
    revokeRequests_.push_back(std::move(request));
    sendJson(res, 201, Json{{"status", "in_review"}});
  });
}

}  // namespace velmora::devserver
