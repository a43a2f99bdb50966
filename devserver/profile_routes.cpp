// The student's own settings: changing the profile, asking whether a username is free, switching
// notifications, uploading pictures, and deleting personal data or the account.
#include "devserver/dev_server.h"

#include <algorithm>
#include <functional>

namespace velmora::devserver {

namespace {

// Why a username cannot be had by this student; empty when it can.
std::string usernameProblem(const std::string& name, const std::vector<Student>& students, const std::string& uid) {
  // The length is checked first, so `ab` gets the length message and `Abc` the one about
  // characters. Only ASCII passes the second check, so bytes and characters are the same for an
  // accepted name.
  if (name.size() < 3 || name.size() > 20) return "Usernames are 3 to 20 characters long.";
  const bool plain = std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
  if (!plain) return "Use only lower-case letters, digits and _.";
  // Skips the student's own account, so that sending one's present username again is no conflict.
  // The caller must hold `mutex_` while the list is read.
  for (const Student& other : students)
    if (other.uid != uid && other.username == name) return "That username is taken.";
  return {};
}

// The type must match exactly; null means the picture is refused.
const char* extensionOf(const std::string& contentType) {
  if (contentType == "image/png") return ".png";
  if (contentType == "image/webp") return ".webp";
  if (contentType == "image/jpeg") return ".jpg";
  return nullptr;
}

}  // namespace

void DevServer::installProfileRoutes() {
  using Handler = std::function<void(Student&, const httplib::Request&, httplib::Response&)>;
  // Wraps a handler so that it runs only for an authenticated student whose account was found,
  // with `mutex_` held until it returns. Handlers can therefore use `students_` and `uploads_`
  // without locking themselves.
  auto asStudent = [this](Handler handle) {
    // `handle` is captured by copy because the route outlives this method.
    return [this, handle](const httplib::Request& req, httplib::Response& res) {
      auto id = authenticate(req, res);
      if (!id) return;
      // Locked before the student is looked up: the pointer leads into shared data, which another
      // request, such as an account deletion, could otherwise change while the handler runs.
      std::lock_guard lock(mutex_);
      Student* s = requireStudentOnDevice(req, res, *id);
      if (!s) return;
      handle(*s, req, res);
    };
  };
  auto profileOf = [](const Student& s) {
    return Json{{"name", s.name},
                {"email", s.email},
                {"username", s.username},
                {"image", s.profile.value("image", "")},
                {"joined_at", s.profile.value("joined_at", "2026-01-01T00:00:00Z")},
                {"semester", s.profile.value("semester", 1)},
                {"mudras", s.profile.value("mudras", 0)},
                {"roll_no", s.rollNo}};
  };

  // Each member is optional, and one that is absent keeps its value. All checks come before the
  // first assignment, so a good `name` sent with a `semester` of 9 changes nothing.
  api_.Patch("/me", asStudent([this, profileOf](Student& s, const httplib::Request& req, httplib::Response& res) {
               auto body = objectBody(req, res);
               if (!body) return;
               if (body->contains("name")) {
                 const Json& name = (*body)["name"];
                 if (!name.is_string() || name.get<std::string>().empty()) {
                   sendError(res, 400, "bad_request", "`name` must be text.");
                   return;
                 }
               }
               if (body->contains("email") && !(*body)["email"].is_string()) {
                 sendError(res, 400, "bad_request", "`email` must be text.");
                 return;
               }
               // Relies on the type check above, since `get<std::string>()` throws on any other
               // type.
               if (body->contains("email") && (*body)["email"].get<std::string>().find('@') == std::string::npos) {
                 sendError(res, 400, "invalid_email", "Enter a valid e-mail address.");
                 return;
               }
               if (body->contains("semester")) {
                 const Json& semester = (*body)["semester"];
                 // The type test comes first, so that text, null or 3.5 is refused before
                 // `get<int>()` is reached.
                 if (!semester.is_number_integer() || semester.get<int>() < 1 || semester.get<int>() > 8) {
                   sendError(res, 400, "bad_request", "`semester` must be a whole number from 1 to 8.");
                   return;
                 }
               }
               if (body->contains("username")) {
                 const Json& username = (*body)["username"];
                 if (!username.is_string()) {
                   sendError(res, 400, "bad_request", "`username` must be text.");
                   return;
                 }
                 const std::string problem = usernameProblem(username.get<std::string>(), students_, s.uid);
                 if (!problem.empty()) {
                   sendError(res, 409, "username_unavailable", problem);
                   return;
                 }
               }
               // Every member was checked: the change is applied whole.
               if (body->contains("name")) s.name = (*body)["name"].get<std::string>();
               if (body->contains("email")) s.email = (*body)["email"].get<std::string>();
               if (body->contains("semester")) s.profile["semester"] = (*body)["semester"];
               if (body->contains("username")) s.username = (*body)["username"].get<std::string>();
               sendJson(res, 200, profileOf(s));
             }));

  // Uses the same check as the change itself, so both give the same reasons. It reserves nothing,
  // which is why `PATCH /me` checks again. Without a `name` parameter the name is empty and the
  // length reason comes back.
  api_.Get("/me/username-available", asStudent([this](Student& s, const httplib::Request& req, httplib::Response& res) {
             const std::string name = req.get_param_value("name");
             const std::string problem = usernameProblem(name, students_, s.uid);
             sendJson(res, 200, Json{{"available", problem.empty()}, {"reason", problem}});
           }));

  api_.Put("/me/notification-settings", asStudent([](Student& s, const httplib::Request& req, httplib::Response& res) {
             auto body = objectBody(req, res);
             if (!body) return;
             // A missing `settings` becomes null here and is refused by the object check below. An
             // empty object passes and returns the list unchanged.
             const Json changes = body->value("settings", Json());
             if (!changes.is_object()) {
               sendError(res, 400, "bad_request", "`settings` must be an object.");
               return;
             }
             Json& settings = s.documents["notification_settings"];
             if (!settings.is_array()) settings = Json::array();
             // The first pass only checks; the values are set in a second loop. One unknown,
             // locked or non-boolean entry thus refuses the whole request without leaving some
             // settings switched.
             for (const auto& [id, enabled] : changes.items()) {
               if (!enabled.is_boolean()) {
                 sendError(res, 400, "bad_request", "Each setting must be true or false.");
                 return;
               }
               auto it = std::find_if(settings.begin(), settings.end(),
                                      [&](const Json& setting) { return setting.value("id", "") == id; });
               if (it == settings.end()) {
                 sendError(res, 404, "not_found", "There is no such setting.");
                 return;
               }
               if (it->value("locked", false)) {
                 sendError(res, 409, "locked", "This setting can’t be switched off.");
                 return;
               }
             }
             for (const auto& [id, enabled] : changes.items())
               for (Json& setting : settings)
                 if (setting.value("id", "") == id) setting["enabled"] = enabled;
             sendJson(res, 200, Json{{"settings", settings}});
           }));

  api_.Delete("/me/data", asStudent([](Student& s, const httplib::Request& req, httplib::Response& res) {
                auto body = objectBody(req, res);
                if (!body) return;
                // The null default sends a missing `categories` to the list check below instead of
                // throwing.
                const Json ids = body->value("categories", Json());
                if (!ids.is_array()) {
                  sendError(res, 400, "bad_request", "`categories` must be a list.");
                  return;
                }
                // Without a stored list this is null and the loops are skipped; the answer is the
                // same. A matching category stays in the list with its count at 0, and ids that
                // match nothing are ignored.
                Json& categories = s.documents["my_data"]["categories"];
                if (categories.is_array())
                  for (Json& category : categories)
                    for (const Json& id : ids)
                      if (category.value("id", Json()) == id) category["count"] = 0;
                sendJson(res, 200, Json{{"deleted", true}});
              }));

  // The whole account goes; the identity user is the app's to delete. The body must say so.
  api_.Delete("/me", asStudent([this](Student& s, const httplib::Request& req, httplib::Response& res) {
                auto body = objectBody(req, res);
                if (!body) return;
                // Comparing as JSON means that a missing or non-text `confirm` is simply unequal
                // rather than an exception.
                if (body->value("confirm", Json()) != Json("DELETE")) {
                  sendError(res, 400, "bad_request", "Confirm the deletion with `confirm`: \"DELETE\".");
                  return;
                }
                // A copy is needed: `s` is an element of `students_`, and erasing moves and
                // destroys elements while the uid is still being compared. After the erase `s`
                // must not be used.
                const std::string uid = s.uid;
                std::erase_if(students_, [&uid](const Student& other) { return other.uid == uid; });
                sendJson(res, 200, Json{{"deleted", true}});
              }));

  // Pictures: stored in memory under a fresh name, served to anyone who has the address.
  auto upload = [this, asStudent](const char* kind) {
    // `kind` is kept as a bare pointer, so callers must pass text that lives as long as the
    // server, as the string literals below do.
    return asStudent([this, kind](Student& s, const httplib::Request& req, httplib::Response& res) {
      const std::string type = req.get_header_value("Content-Type");
      const char* extension = extensionOf(type);
      if (!extension) {
        sendError(res, 415, "unsupported_type", "Pictures must be PNG, WebP or JPEG.");
        return;
      }
      // Exactly 5,242,880 bytes still pass. An empty body gets the same answer as one that is too
      // large.
      if (req.body.empty() || req.body.size() > 5 * 1024 * 1024) {
        sendError(res, 413, "too_large", "Pictures must be smaller than 5 MB.");
        return;
      }
      // With two pictures stored, the next avatar is `avatar-3-`, up to eight characters of the
      // uid, and the extension. The number keeps names apart as long as entries are only added,
      // and the name must fit the pattern of the download route.
      const std::string name =
          std::string(kind) + "-" + std::to_string(uploads_.size() + 1) + "-" + s.uid.substr(0, 8) + extension;
      uploads_[name] = {type, req.body};
      keepUpload(name, req.body);
      const std::string url = apiOrigin() + "/uploads/files/" + name;
      // Compares as `std::string` because `==` on two `const char*` would compare addresses. A
      // chat picture leaves the profile alone; its address is only returned.
      if (std::string(kind) == "avatar") s.profile["image"] = url;
      sendJson(res, 200, Json{{"url", url}});
    });
  };
  api_.Post("/uploads/avatar", upload("avatar"));
  api_.Post("/uploads/chat-image", upload("chat"));
  // Registered without `asStudent`, so it has to take the lock itself. The pattern has no slash,
  // which limits a name to one path segment.
  api_.Get(R"(/uploads/files/([A-Za-z0-9_.-]+))", [this](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex_);
    const auto it = uploads_.find(req.matches[1].str());
    if (it == uploads_.end()) {
      sendError(res, 404, "not_found", "Not found.");
      return;
    }
    // The pair holds the type first and the bytes second, while `set_content` takes them the other
    // way round. It copies the bytes, so the response no longer depends on the map once the lock
    // is released.
    res.set_content(it->second.second, it->second.first);
  });
}

}  // namespace velmora::devserver
