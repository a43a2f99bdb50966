// The signed-in student's own answers: profile, dashboard, plan, notifications, mudra ledger,
// settings, personal data and payments. They are read from the
// student's documents (data/demo_student.json for the demo, data/new_student.json for new sign-ups).
#include "devserver/dev_server.h"

#include <functional>

namespace velmora::devserver {

// Each route below supplies just a function from the student's record to a JSON body; `own` adds
// the sign-in, the lock, the device check and the reply.
void DevServer::installStudentRoutes() {
  // Answers one GET from the caller's record; a null answer is a 404.
  auto own = [this](const std::function<Json(const Student&, const httplib::Request&)>& answer) {
    // `answer` is captured by value because the handler runs long after this method has returned.
    return [this, answer](const httplib::Request& req, httplib::Response& res) {
      auto id = authenticate(req, res);
      if (!id) return;
      // Taken after authentication and held until the reply is sent, since `s` points at a shared
      // record that other requests may change.
      std::lock_guard lock(mutex_);
      const Student* s = requireStudentOnDevice(req, res, *id);
      if (!s) return;
      Json body = answer(*s, req);
      // A document stored as null gives the 404, while a missing one gives the route's fallback,
      // for instance `[]` with a 200.
      if (body.is_null())
        sendError(res, 404, "not_found", "Not found.");
      else
        sendJson(res, 200, body);
    };
  };
  auto doc = [](const Student& s, const char* key, const Json& fallback) { return s.documents.value(key, fallback); };

  // Name, email, username and roll number are fields of the record; the rest comes from the
  // profile, where award and spend keep the mudra balance.
  api_.Get("/me", own([](const Student& s, const httplib::Request&) {
             return Json{{"name", s.name},
                         {"email", s.email},
                         {"username", s.username},
                         {"image", s.profile.value("image", "")},
                         {"joined_at", s.profile.value("joined_at", "2026-01-01T00:00:00Z")},
                         {"semester", s.profile.value("semester", 1)},
                         {"mudras", s.profile.value("mudras", 0)},
                         {"roll_no", s.rollNo}};
           }));
  api_.Get("/for-you",
           own([doc](const Student& s, const httplib::Request&) { return doc(s, "for_you", Json::object()); }));
  api_.Get("/for-you/plan",
           own([doc](const Student& s, const httplib::Request&) { return doc(s, "plan", Json::object()); }));
  api_.Get("/notifications",
           own([doc](const Student& s, const httplib::Request&) { return doc(s, "notifications", Json::array()); }));
  // The list is wrapped in an object, so this body is never null.
  api_.Get("/me/mudra-history", own([doc](const Student& s, const httplib::Request&) {
             return Json{{"entries", doc(s, "mudra_history", Json::array())}};
           }));
  api_.Get("/me/notification-settings", own([doc](const Student& s, const httplib::Request&) {
             return Json{{"settings", doc(s, "notification_settings", Json::array())}};
           }));
  api_.Get("/me/data",
           own([doc](const Student& s, const httplib::Request&) { return doc(s, "my_data", Json::object()); }));
  api_.Get("/payments",
           own([doc](const Student& s, const httplib::Request&) { return doc(s, "payments", Json::array()); }));
}

}  // namespace velmora::devserver
