// The website origin: the landing page with its download section, the legal documents and invite
// links. Pages come from data/web; the invite page is filled in per user name.
#include "devserver/dev_server.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace velmora::devserver {

namespace {

// Keeps an unreadable file (nullopt) apart from an empty one (an empty string).
std::optional<std::string> readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, so a `to` that contains `from` is not replaced
  // again. `from` must not be empty, since an empty text is found at every position.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

void sendPage(httplib::Response& res, int status, const std::string& html) {
  res.status = status;
  res.set_header("Content-Security-Policy", "default-src 'self'; style-src 'unsafe-inline'; script-src 'none'");
  res.set_content(html, "text/html; charset=utf-8");
}

}  // namespace

void DevServer::installWebsite() {
  const std::string pages = options_.dataDir + "/web";
  web_.set_pre_routing_handler(
      [this](const httplib::Request& req, httplib::Response& res) { return beforeWebRoute(req, res); });

  // Makes one handler per file. The file is read on each request, so an edited page shows without
  // a restart.
  auto page = [this, pages](const std::string& file) {
    return [this, pages, file](const httplib::Request&, httplib::Response& res) {
      auto html = readText(pages + "/" + file);
      if (!html) {
        sendPage(res, 404, "<!doctype html><title>Not found</title><p>Not found.</p>");
        return;
      }
      replaceAll(*html, "{{api_origin}}", apiOrigin());
      sendPage(res, 200, *html);
    };
  };
  web_.Get("/", page("index.html"));
  web_.Get("/index.html", page("index.html"));
  web_.Get("/terms.html", page("terms.html"));
  web_.Get("/privacy.html", page("privacy.html"));

  // The `*` lets "/invite/" match with an empty name, so it gets the invite message rather than
  // the general not-found page.
  web_.Get(R"(/invite/([^/]*))", [pages](const httplib::Request& req, httplib::Response& res) {
    // The same rule as the app's invite reader: only real user names get a page.
    static const std::regex kUsername("^[a-z0-9_]{3,24}$");
    const std::string name = req.matches[1];
    auto html = readText(pages + "/invite.html");
    // The name must match in full: "ab" is too short and "Meera" has a capital, so both get 404,
    // as does a missing template.
    if (!html || !std::regex_match(name, kUsername)) {
      sendPage(res, 404, "<!doctype html><title>Not found</title><p>This invite link is not valid.</p>");
      return;
    }
    replaceAll(*html, "{{username}}", htmlEscape(name));
    sendPage(res, 200, *html);
  });

  // The library also calls this for error answers set by a route. The empty-body test keeps a page
  // already written, such as the one for a bad invite link.
  web_.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (res.body.empty()) sendPage(res, res.status, "<!doctype html><title>Not found</title><p>Not found.</p>");
  });
}

}  // namespace velmora::devserver
