// A stand-in for Google's OAuth endpoints, so that "Sign in with Google" works against the
// identity emulator: an account chooser, an authorisation code bound to the client, the loopback
// redirect address and a PKCE (S256) challenge, and a token endpoint that exchanges the code once
// for an unsigned ID token, which the emulator accepts for a Google sign-in.
#include "devserver/dev_server.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <ctime>
#include <regex>

namespace velmora::devserver {

namespace {

// Consent adds this to the current time, in seconds, and the token endpoint refuses a grant whose
// expiry lies before now: a code issued at 1000 still works at 1300 and fails at 1301.
constexpr std::int64_t kCodeLifetime = 300;

// Gives two lowercase hex digits for each random byte, so 16 bytes become 32 characters that need
// no escaping in a URL.
std::string randomHex(size_t bytes) {
  std::string raw(bytes, '\0');
  RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), int(bytes));
  static const char* digits = "0123456789abcdef";
  std::string out;
  // The byte must be unsigned: as a negative char, the shift would give a negative index. 0xAF
  // gives 'a', then 'f'.
  for (unsigned char c : raw) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// Returns the 32 raw digest bytes, not hex, with an explicit length because the digest may hold
// zero bytes. Callers encode the result themselves.
std::string sha256(const std::string& text) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
  return {reinterpret_cast<char*>(digest), sizeof digest};
}

// The same Google user id for the same e-mail, run after run.
std::string stableId(const std::string& email) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  // The first 10 digest bytes give 20 hex digits. The e-mail is hashed exactly as given, so a
  // different letter case gives a different id.
  for (unsigned char c : sha256(email).substr(0, 10)) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// Only the app's own loopback listener may receive a code.
bool isLoopbackRedirect(const std::string& uri) {
  static const std::regex kLoopback(R"(^http://(127\.0\.0\.1|localhost|\[::1\]):[0-9]{1,5}(/[^#]*)?$)");
  return std::regex_match(uri, kLoopback);
}

// A redirect address may already have a query: one ending in /cb?x=1 gets "&code=...", one ending
// in /cb gets "?code=...".
std::string withQuery(const std::string& uri, const httplib::Params& params) {
  return uri + (uri.find('?') == std::string::npos ? "?" : "&") + httplib::detail::params_to_query_str(params);
}

// The body goes into the page as it stands, so callers must pass request values and student data
// through htmlEscape first.
void sendPage(httplib::Response& res, int status, const std::string& body) {
  res.status = status;
  res.set_header("Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'");
  res.set_content(
      "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>Sign in with Google</title>"
      "<style>body{font-family:system-ui,sans-serif;max-width:480px;margin:48px auto;padding:0 24px}"
      "button{display:block;width:100%;margin:8px 0;padding:12px;font-size:15px;text-align:left}"
      "input{width:100%;padding:8px;margin:4px 0 12px;box-sizing:border-box}</style></head><body>" +
          body + "</body></html>",
      "text/html; charset=utf-8");
}

// The authorisation request's fields, carried through the chooser as hidden inputs.
constexpr const char* kCarried[] = {"client_id", "redirect_uri", "state", "code_challenge", "code_challenge_method"};

// Values are escaped because they sit inside quoted attributes. A parameter the request lacks
// becomes an empty input, which requestProblem then judges again at consent.
std::string hidden(const httplib::Request& req) {
  std::string out;
  for (const char* key : kCarried)
    out += R"(<input type="hidden" name=")" + std::string(key) + R"(" value=")" + htmlEscape(req.get_param_value(key)) +
           R"(">)";
  return out;
}

// Why an authorisation request cannot go on, or "" when it can.
std::string requestProblem(const httplib::Request& req) {
  // Both authorize and consent run these checks, because the consent address can also be opened
  // directly with other fields. The client id is not judged here; the token endpoint compares it
  // with the one in the grant.
  if (!isLoopbackRedirect(req.get_param_value("redirect_uri")))
    return "redirect_uri must be a loopback address (http://127.0.0.1:PORT/...)";
  if (req.get_param_value("code_challenge").empty() || req.get_param_value("code_challenge_method") != "S256")
    return "a PKCE code_challenge with code_challenge_method=S256 is required";
  if (req.get_param_value("state").empty()) return "state is required";
  return {};
}

}  // namespace

// Registers the three steps of the sign-in: authorize shows the chooser, whose forms lead to
// consent; consent stores a grant and redirects with its code; token trades that code for an ID
// token. Handlers can run on several server threads, so googleGrants_ and students_ are used only
// under mutex_ here. They capture this, so the server object must outlive them.
void DevServer::installGoogleStandIn() {
  api_.Get("/dev/google/authorize", [this](const httplib::Request& req, httplib::Response& res) {
    // A request without response_type goes on as if it had asked for a code; only a different
    // value is refused.
    if (req.has_param("response_type") && req.get_param_value("response_type") != "code") {
      sendPage(res, 400, "<p>Only response_type=code is supported.</p>");
      return;
    }
    if (auto problem = requestProblem(req); !problem.empty()) {
      sendPage(res, 400, "<p>" + htmlEscape(problem) + "</p>");
      return;
    }
    std::string accounts;
    {
      std::lock_guard lock(mutex_);
      // Students without an e-mail get no button, since consent refuses an empty address.
      for (const auto& s : students_)
        if (!s.email.empty())
          accounts += R"(<form action="/dev/google/consent" method="get">)" + hidden(req) +
                      R"(<input type="hidden" name="email" value=")" + htmlEscape(s.email) +
                      R"("><input type="hidden" name="name" value=")" + htmlEscape(s.name) + R"("><button>)" +
                      htmlEscape(s.name) + " &lt;" + htmlEscape(s.email) + "&gt;</button></form>";
    }
    sendPage(res, 200,
             "<h1>Choose an account</h1><p>to continue to Velmora (local stand-in for Google)</p>" + accounts +
                 R"(<h2>Use another account</h2><form action="/dev/google/consent" method="get">)" + hidden(req) +
                 R"(<label>E-mail<input name="email" type="email" required></label>)"
                 R"(<label>Name<input name="name"></label><button>Continue</button></form>)"
                 R"(<form action="/dev/google/consent" method="get">)" +
                 hidden(req) + R"(<input type="hidden" name="cancel" value="1"><button>Cancel</button></form>)");
  });

  api_.Get("/dev/google/consent", [this](const httplib::Request& req, httplib::Response& res) {
    if (auto problem = requestProblem(req); !problem.empty()) {
      sendPage(res, 400, "<p>" + htmlEscape(problem) + "</p>");
      return;
    }
    const std::string redirect = req.get_param_value("redirect_uri");
    const std::string state = req.get_param_value("state");
    // This must come before the e-mail check, because the Cancel form sends no e-mail. The app
    // gets its state back with the error, so it can match the answer to its request.
    if (req.has_param("cancel")) {
      res.set_redirect(withQuery(redirect, {{"error", "access_denied"}, {"state", state}}));
      return;
    }
    const std::string email = req.get_param_value("email");
    if (email.empty() || email.find('@') == std::string::npos) {
      sendPage(res, 400, "<p>Give an e-mail address.</p>");
      return;
    }
    // Fixes what the token request must match later (client, redirect address and challenge),
    // along with the e-mail and name that go into the claims.
    GoogleGrant grant{req.get_param_value("client_id"),      redirect,
                      req.get_param_value("code_challenge"), email,
                      req.get_param_value("name"),           std::int64_t(std::time(nullptr)) + kCodeLifetime};
    const std::string code = randomHex(16);
    {
      std::lock_guard lock(mutex_);
      googleGrants_[code] = std::move(grant);
    }
    // The redirect is sent after the grant is stored, so the app cannot present a code that is not
    // yet in the map.
    res.set_redirect(withQuery(redirect, {{"code", code}, {"state", state}}));
  });

  api_.Post("/dev/google/token", [this](const httplib::Request& req, httplib::Response& res) {
    // OAuth clients expect a flat error with a description, not the nested envelope that sendError
    // writes.
    auto oauthError = [&res](const std::string& error, const std::string& description) {
      sendJson(res, 400, Json{{"error", error}, {"error_description", description}});
    };
    httplib::Params form;
    // Reads the fields from the body itself, so parameters in the URL do not count.
    httplib::detail::parse_query_text(req.body, form);
    auto field = [&form](const char* key) {
      // A missing field reads as empty: without a code the lookup uses an empty key, which consent
      // never stores.
      auto it = form.find(key);
      return it == form.end() ? std::string() : it->second;
    };
    if (field("grant_type") != "authorization_code") {
      oauthError("unsupported_grant_type", "Only authorization_code is supported.");
      return;
    }
    GoogleGrant grant;
    {
      // Finding, copying and erasing happen under one lock, so of two simultaneous exchanges of
      // the same code only one finds it.
      std::lock_guard lock(mutex_);
      auto it = googleGrants_.find(field("code"));
      if (it == googleGrants_.end()) {
        oauthError("invalid_grant", "Unknown or used code.");
        return;
      }
      grant = it->second;
      // A code is good for one exchange, whatever its outcome.
      googleGrants_.erase(it);
    }
    // The PKCE check repeats what the app did: hash the verifier, then encode the 32 raw bytes as
    // 43 base64url characters without padding. The grant is already erased, so a mismatch here
    // means starting the sign-in again.
    if (grant.expires < std::int64_t(std::time(nullptr)) || grant.clientId != field("client_id") ||
        grant.redirectUri != field("redirect_uri") ||
        base64UrlEncode(sha256(field("code_verifier"))) != grant.challenge) {
      oauthError("invalid_grant", "The code does not match this client, redirect or verifier.");
      return;
    }
    const std::int64_t now = std::time(nullptr);
    Json claims{{"iss", "https://accounts.google.com"},
                {"aud", grant.clientId},
                {"sub", "g-" + stableId(grant.email)},
                {"email", grant.email},
                {"email_verified", true},
                {"name", grant.name},
                {"iat", now},
                {"exp", now + 3600}};
    // The trailing dot leaves the signature part empty, as an unsigned token has it.
    // IdentityTokenCheck would refuse this token for its issuer; it is meant for the emulator's
    // sign-in, not for the API.
    const std::string idToken =
        base64UrlEncode(R"({"alg":"none","typ":"JWT"})") + "." + base64UrlEncode(claims.dump()) + ".";
    sendJson(res, 200,
             Json{{"access_token", "stand-in-" + randomHex(16)},
                  {"expires_in", 3599},
                  {"token_type", "Bearer"},
                  {"scope", "openid email profile"},
                  {"id_token", idToken}});
  });
}

}  // namespace velmora::devserver
