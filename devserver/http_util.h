#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace velmora::devserver {

using Json = nlohmann::ordered_json;

// Answers with a JSON body.
void sendJson(httplib::Response& res, int status, const Json& body);

// Answers with the error envelope the app reads: {"error": {"code": ..., "message": ...}}.
void sendError(httplib::Response& res, int status, const std::string& code, const std::string& message);

// The request body as a JSON object; nothing (and a 400 answer) when it is not one.
std::optional<Json> objectBody(const httplib::Request& req, httplib::Response& res);

// A member that must be a non-empty string; nothing (and a 400 answer) otherwise.
std::optional<std::string> requiredString(const Json& body, const char* key, httplib::Response& res);

// Writes one line to standard error in one piece, so that lines written at once by several
// threads do not mix; `line` has no newline.
void logLine(const std::string& line);

// Whether `bytes` are well-formed UTF-8 (what a JSON text may hold).
bool isUtf8(const std::string& bytes);

// Text made safe to place inside HTML.
std::string htmlEscape(const std::string& text);

}  // namespace velmora::devserver
