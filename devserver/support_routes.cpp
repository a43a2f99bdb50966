// The student's support inbox: the threads, one thread's chat, and sending a message (text and
// picture links) to a thread. Threads and chats live in the student's documents
// ("support_threads", "support_chats"); a sent message is kept there for the rest of the run.
#include "devserver/dev_server.h"

#include <chrono>
#include <ctime>
#include <functional>

namespace velmora::devserver {

namespace {

// The preview "Message 1000." and the time 13:33 that `installSupportRoutes` gives the long-chat
// thread are written out by hand from the last message this count produces, so all three change
// together.
constexpr int kLargeChatSize = 1000;
// Characters, as the app's counter shows them (not UTF-8 bytes: a Hindi letter is three).
constexpr std::size_t kMaxText = 4000;
constexpr std::size_t kMaxAttachments = 4;

std::size_t charactersIn(const std::string& utf8) {
  std::size_t n = 0;
  // Skips UTF-8 continuation bytes (10xxxxxx) and so counts code points: E0 A4 95 adds one, while
  // a combining vowel sign after it adds another.
  for (const unsigned char byte : utf8)
    if ((byte & 0xC0) != 0x80) ++n;
  return n;
}

std::string utcNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm parts{};
  // The reentrant form fills a local struct; `gmtime` would share one static buffer between
  // request threads.
  gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

// A long conversation for the benchmark: runs of two to four messages a minute apart, both sides,
// some with the app's own placeholder picture.
Json largeChat() {
  Json messages = Json::array();
  for (int i = 0; i < kLargeChatSize; ++i) {
    // Integer division puts three neighbouring messages in the same minute. The last one, i = 999,
    // gets minute 333: day 1, hour 333 / 60 + 8 = 13, minute 33, hence 13:33. Hours run from 8 to
    // 17, and the day moves on after 600 minutes.
    const int minute = i / 3;
    char at[32];
    std::snprintf(at, sizeof at, "2026-12-%02dT%02d:%02d:00Z", 1 + minute / 600 % 28, minute / 60 % 10 + 8,
                  minute % 60);
    Json message{{"id", "l" + std::to_string(i + 1)},
                 {"text", i % 7 == 3 ? std::string()
                                     : "Message " + std::to_string(i + 1) +
                                           (i % 5 == 0 ? ": a longer question about the notes of "
                                                         "unit two, which spans a couple of lines."
                                                       : ".")},
                 {"created_at", at},
                 {"from_me", i % 2 == 0}};
    // Uses the same test as the empty text above, so a message has either words or a picture; the
    // first picture is i = 3, id "l4". Other messages leave the key out instead of setting it to
    // false.
    if (i % 7 == 3) message["has_image"] = true;
    messages.push_back(std::move(message));
  }
  return Json{{"title", "A long conversation"},
              {"assignee", "Meera from Tech Support"},
              {"status", "Open"},
              {"team", "Tech Support"},
              {"channel", "Replies within a day"},
              {"messages", std::move(messages)},
              {"my_name", ""},
              {"my_image", ""}};
}

}  // namespace

void DevServer::installSupportRoutes() {
  using Handler = std::function<void(Student&, const httplib::Request&, httplib::Response&)>;
  // Wraps a handler so that it runs only for a signed-in student. `mutex_` is taken after
  // `authenticate` and held until the handler returns, because the handler works on the student's
  // documents through a reference.
  auto asStudent = [this](Handler handle) {
    return [this, handle](const httplib::Request& req, httplib::Response& res) {
      auto id = authenticate(req, res);
      if (!id) return;
      std::lock_guard lock(mutex_);
      Student* s = requireStudentOnDevice(req, res, *id);
      if (!s) return;
      // Runs on any support request, so the long chat exists whichever route comes first. The
      // `contains` test stops a second copy of the thread from being pushed on later requests.
      if (options_.largeChat && !s->documents["support_chats"].contains("long-chat")) {
        s->documents["support_chats"]["long-chat"] = largeChat();
        s->documents["support_threads"].push_back(Json{{"id", "long-chat"},
                                                       {"team", "Tech Support"},
                                                       {"preview", "Message 1000."},
                                                       {"time", "2026-12-01T13:33:00Z"},
                                                       {"unread", false},
                                                       {"announcement", false}});
      }
      handle(*s, req, res);
    };
  };

  api_.Get("/support/threads", asStudent([](Student& s, const httplib::Request&, httplib::Response& res) {
             sendJson(res, 200, s.documents.value("support_threads", Json::array()));
           }));
  api_.Get(R"(/support/threads/([^/]+))",
           asStudent([](Student& s, const httplib::Request& req, httplib::Response& res) {
             // `value` copies the document and does not create a missing one, so reading leaves
             // the student's data as it was. The copy must stay alive while `chat` points into it.
             const Json chats = s.documents.value("support_chats", Json::object());
             const auto chat = chats.find(req.matches[1].str());
             if (chat == chats.end()) {
               sendError(res, 404, "not_found", "Not found.");
               return;
             }
             sendJson(res, 200, *chat);
           }));
  api_.Post(R"(/support/threads/([^/]+)/messages)",
            asStudent([](Student& s, const httplib::Request& req, httplib::Response& res) {
              const std::string threadId = req.matches[1].str();
              // A reference, not a copy, so the message appended below is kept. On a missing
              // document `operator[]` inserts null, which is why `is_object` is tested before the
              // thread is looked up.
              Json& chats = s.documents["support_chats"];
              if (!chats.is_object() || !chats.contains(threadId)) {
                sendError(res, 404, "not_found", "Not found.");
                return;
              }
              auto body = objectBody(req, res);
              if (!body) return;
              // `text` is required: when missing it becomes null and fails the string test, so a
              // picture-only message must send "". Missing `attachments` count as an empty list.
              const Json text = body->value("text", Json());
              const Json attachments = body->value("attachments", Json::array());
              if (!text.is_string() || !attachments.is_array()) {
                sendError(res, 400, "bad_request", "`text` must be a text and `attachments` a list.");
                return;
              }
              for (const Json& link : attachments)
                if (!link.is_string()) {
                  sendError(res, 400, "bad_request", "Attachments must be picture links.");
                  return;
                }
              const std::string said = text.get<std::string>();
              if (said.empty() && attachments.empty()) {
                sendError(res, 400, "bad_request", "Write a message or attach a picture.");
                return;
              }
              // Both limits are inclusive: 4000 characters with 4 pictures pass, while 4001
              // characters or a fifth picture get 413.
              if (charactersIn(said) > kMaxText || attachments.size() > kMaxAttachments) {
                sendError(res, 413, "too_large", "That message is too long.");
                return;
              }
              // Ids come from the list's length, which works because messages are only appended
              // here. The first message sent to the long chat becomes "m1001"; its generated ones
              // use the prefix "l", so the two kinds cannot clash.
              Json& messages = chats[threadId]["messages"];
              const std::string now = utcNow();
              Json message{{"id", "m" + std::to_string(messages.size() + 1)},
                           {"text", said},
                           {"created_at", now},
                           {"from_me", true},
                           {"has_image", !attachments.empty()},
                           {"attachments", attachments}};
              // Copied, not moved, because the same object is the answer sent below.
              messages.push_back(message);
              // Keeps the inbox row in step with the chat, using the same `now` as the message. A
              // chat without a matching row still accepts the message.
              for (Json& thread : s.documents["support_threads"])
                if (thread.value("id", "") == threadId) {
                  thread["preview"] = said.empty() ? "Picture" : said;
                  thread["time"] = now;
                }
              sendJson(res, 201, message);
            }));
}

}  // namespace velmora::devserver
