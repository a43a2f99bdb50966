/*
 * Turns JSON values and failures into HTTP answers, checks request bodies, escapes text for HTML
 * and writes log lines. objectBody and requiredString send the 400 themselves, through sendError
 * and sendJson, so a handler that gets nothing back only has to return.
 */
#include "devserver/http_util.h"

#include <unistd.h>

#include <cerrno>
#include <mutex>

namespace velmora::devserver {

void logLine(const std::string& line) {
  static std::mutex mutex;
  const std::string whole = line + '\n';
  std::lock_guard lock(mutex);
  size_t written = 0;
  // A write may take only part of the line, so the loop goes on from there while holding the lock.
  // An interrupted write is retried; any other failure drops the rest.
  while (written < whole.size()) {
    const ssize_t n = ::write(STDERR_FILENO, whole.data() + written, whole.size() - written);
    if (n <= 0) {
      if (n < 0 && errno == EINTR) continue;
      return;
    }
    written += size_t(n);
  }
}

bool isUtf8(const std::string& bytes) {
  // By default, dump() throws a type_error on a string that is not valid UTF-8.
  try {
    (void)Json(bytes).dump();
    return true;
  } catch (const Json::type_error&) {
    return false;
  }
}

void sendJson(httplib::Response& res, int status, const Json& body) {
  res.status = status;
  res.set_content(body.dump(), "application/json");
}

void sendError(httplib::Response& res, int status, const std::string& code, const std::string& message) {
  sendJson(res, status, Json{{"error", Json{{"code", code}, {"message", message}}}});
}

std::optional<Json> objectBody(const httplib::Request& req, httplib::Response& res) {
  // With false as the last argument, malformed text yields a discarded value instead of an
  // exception.
  auto body = Json::parse(req.body, nullptr, false);
  if (body.is_discarded() || !body.is_object()) {
    sendError(res, 400, "bad_request", "The request body must be a JSON object.");
    return std::nullopt;
  }
  return body;
}

std::optional<std::string> requiredString(const Json& body, const char* key, httplib::Response& res) {
  auto it = body.find(key);
  // The type is tested first because get would throw on a non-string.
  if (it == body.end() || !it->is_string() || it->get<std::string>().empty()) {
    sendError(res, 400, "bad_request", std::string("Missing or empty `") + key + "`.");
    return std::nullopt;
  }
  return it->get<std::string>();
}

std::string htmlEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace velmora::devserver
