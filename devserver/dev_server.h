#pragma once

#include "devserver/http_util.h"
#include "devserver/identity_token.h"
#include "devserver/ordered_server.h"

#include <httplib.h>

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace velmora::devserver {

struct Options {
  int apiPort = 8787;  // 0 picks a free port
  int webPort = 8788;  // 0 picks a free port
  std::string dataDir = "devserver/data";
  std::string mediaDir;      // generated videos; optional
  std::string authEmulator;  // host:port; accepting the emulator's unsigned tokens needs it
  std::string projectId = "demo-velmora";
  bool control = false;  // the /_dev/ endpoints tests use to seed state and switch faults on
  int keepAliveSeconds = 2;
  // Serve a large catalogue: the demo courses and generated ones, kLargeCatalogueSize in all.
  bool largeCatalogue = false;
  // Give every student a support thread "long-chat" of kLargeChatSize messages.
  bool largeChat = false;
  // An update feed served over HTTPS: the files a release tool run wrote (feed, signatures,
  // archives). Not served when `updateDir` is empty; then the other three are unused.
  std::string updateDir;
  int updatePort = 0;   // 0 picks a free port
  std::string tlsCert;  // PEM certificate and private key of the update origin
  std::string tlsKey;
  // Where the state students change is kept across restarts; empty keeps it in memory only.
  std::string statePath;
  bool resetState = false;  // start from the fixtures, forgetting the kept state
};

// The file under `root` (a canonical folder) that a request path names, or nothing when the path
// is not a plain relative one ("..", ".", empty segments, NUL) or leads, through links, outside
// `root` or to anything but a regular file.
std::optional<std::filesystem::path> resolveServedFile(const std::filesystem::path& root,
                                                       const std::string& requestPath);

// Who wrote a review, for blocking: "uid:<uid>" for a student's review, "name:<author>" for one of
// the catalogue's.
std::string reviewAuthor(const Json& review);

// The demo data and the kept state address the demo's pictures (served on the API origin) as
// "{media}/pictures/…": the server puts in its own address once its port is known.
inline const std::string kMediaPlaceholder = "{media}/";

// One student account as the backend keeps it. Seeded accounts are found by e-mail on their first
// call and then bound to the identity's user id.
struct Student {
  std::string uid;
  std::string email;
  bool registered = false;
  std::string name;
  std::string rollNo;
  std::string username;
  std::string invitedBy;
  std::string photoUrl;
  std::string appVersion;
  std::string deviceId;  // the one device the account is bound to; empty when none
  int revokesUsed = 0;
  int revokesMax = 2;
  std::string pushToken;
  std::vector<std::string> enrolled;   // course ids
  std::vector<std::string> purchased;  // course ids
  Json progress = Json::object();      // percent by "courseId" and "courseId/unitId"
  Json profile = Json::object();       // semester, joined_at, image, mudras
  Json documents = Json::object();     // the student's own answers: dashboard, plan, notifications, ...
  // Study: resources opened ("courseId/unitId/resourceId"), quiz attempts and passes by
  // "courseId/unitId", subjects asked for, and reviews this student no longer sees.
  std::set<std::string> opened;
  std::map<std::string, int> quizAttempts;
  std::set<std::string> quizzesPassed;
  std::set<std::string> suggested;
  std::set<std::string> hiddenReviews;   // review ids the student reported
  std::set<std::string> blockedAuthors;  // author keys (see reviewAuthor)
};

// A student's account as the control endpoints show it; the state file adds what they study.
Json studentJson(const Student& s);

// A fault switched on for one route: a status answer, a delay, a dropped connection or a body that
// is not JSON. `remaining` < 0 means until cleared.
struct Fault {
  std::string method;  // empty: any method
  std::string path;    // exact, or a prefix when it ends in '*'
  int status = 0;
  int delayMs = 0;
  bool drop = false;
  bool malformed = false;
  int remaining = -1;
  bool web = false;  // the website's routes rather than the API's
};

// The local stand-in for the app's REST backend and its website, both on 127.0.0.1. State lives in
// memory, seeded from the fixture files in the data folder.
class DevServer {
 public:
  explicit DevServer(Options options);
  ~DevServer();
  DevServer(const DevServer&) = delete;
  DevServer& operator=(const DevServer&) = delete;

  // Loads the fixtures, binds both ports and starts serving on background threads.
  bool start(std::string* error);
  void stop();

  int apiPort() const { return apiPort_; }
  int webPort() const { return webPort_; }
  std::string apiOrigin() const;
  std::string webOrigin() const;
  // Empty when no update feed is served.
  std::string updateOrigin() const;

 private:
  // Fixtures
  bool loadFixtures(std::string* error);
  bool readJsonFile(const std::string& name, Json& out, std::string* error) const;
  Student studentFromJson(const Json& j) const;

  // Routes, by area
  void installApiBasics();
  void installAuthRoutes();
  void installCatalogueRoutes();
  void installStudentRoutes();
  void installStudyRoutes();
  void installCartRoutes();
  void installProfileRoutes();
  void installPaymentRoutes();
  void installSupportRoutes();
  void installCheckoutPage();
  void installMedia();
  void installGoogleStandIn();
  void installControlRoutes();
  void installWebsite();
  bool startUpdateFeed(std::string* error);

  httplib::Server::HandlerResponse beforeApiRoute(const httplib::Request& req, httplib::Response& res);
  httplib::Server::HandlerResponse beforeWebRoute(const httplib::Request& req, httplib::Response& res);
  // With the lock not held: the first fault switched on for this request on that origin, counted.
  std::optional<Fault> takeFault(const httplib::Request& req, bool web);

  // The identity of the caller; answers 401 when there is none. Lock not held.
  std::optional<TokenIdentity> authenticate(const httplib::Request& req, httplib::Response& res) const;
  // With the lock held: the caller's account (bound to the identity by uid, or a seeded account
  // found by e-mail); nullptr when the identity has none.
  Student* accountOf(const TokenIdentity& id);
  // With the lock held: the registered student allowed to use this device, or nullptr after an
  // error answer (not registered, or the account is bound to another device).
  Student* requireStudentOnDevice(const httplib::Request& req, httplib::Response& res, const TokenIdentity& id);

  void record(const httplib::Request& req);
  // Bodies are read after the routing check that records a request: the logger adds them.
  void recordBody(const httplib::Request& req);

  // Catalogue answers, with the lock held: a course as the app reads it, for this student.
  Json courseJson(const Json& course, const Student& s) const;
  Json unitJson(const Json& course, const Json& unit, const Student& s) const;
  const Json* findCourse(const std::string& id) const;
  static const Json* findUnit(const Json& course, const std::string& unitId);
  // With the lock held: the course's reviews as this student sees them, newest posted first.
  Json reviewsFor(const Json& course, const Student& s) const;
  // With the lock held: the unit's and the course's progress after the student's latest study;
  // progress never goes down.
  std::pair<int, int> updateProgress(Student& s, const Json& course, const Json& unit) const;
  // With the lock held: credits mudras to the student and gives the reward as the app reads it.
  Json award(Student& s, int amount, const std::string& reason) const;
  // With the lock held: takes mudras from the student, with the ledger's debit for them.
  void spend(Student& s, long long amount, const std::string& reason) const;
  std::string mediaUrl(const std::string& path) const;
  // Cart answers, with the lock held: the whole cart as the app reads it, priced now.
  Json cartJson(Student& s) const;
  const Json* findCoupon(const std::string& code) const;
  // With the lock held: a paid order unlocks its courses, empties the cart, takes the mudras it
  // used and joins the payment history.
  void completePayment(Student& s, const std::string& paymentId, Json& order);
  // A course's price at a package tier (the shop's packages, else the course's own price).
  long long priceAtTier(const Json& course, int tier) const;
  bool prepareNotes(std::string* error);
  // With the port bound: the loaded data's media addresses point at this server's website origin.
  void resolveMediaAddresses();
  // The same for one student (a seeded one brings the fixtures' addresses).
  void resolveMediaAddresses(Student& s) const;

  // The kept state (state_file.cpp): restored at start unless reset, saved after each request
  // that changed it; uploaded pictures are kept as files in a folder beside it.
  bool restoreState(std::string* error);
  Json stateJson() const;
  void saveState();
  void keepUpload(const std::string& name, const std::string& bytes) const;
  std::filesystem::path uploadsFolder() const;

  Options options_;
  IdentityTokenCheck tokens_;
  OrderedServer api_;
  OrderedServer web_;
  std::thread apiThread_;
  std::thread webThread_;
  int apiPort_ = 0;
  int webPort_ = 0;
  std::unique_ptr<httplib::SSLServer> update_;
  std::thread updateThread_;
  int updatePort_ = 0;

  mutable std::mutex mutex_;
  std::vector<Student> students_;
  Json version_;
  Json catalogue_;
  Json newStudentDocuments_;
  std::map<std::string, std::string> notesPdfs_;  // note id -> PDF bytes
  std::map<std::string, std::string> pictures_;   // "kind/name" -> PNG bytes, drawn when first asked for
  std::map<std::string, Json> notesToc_;          // note id -> table of contents
  std::vector<Fault> faults_;
  std::deque<Json> requests_;
  std::vector<Json> revokeRequests_;
  // Reviews students posted, by course id (each with the internal `author_uid`), and reports.
  std::map<std::string, std::vector<Json>> postedReviews_;
  // Uploaded pictures by stored name: content type and bytes.
  std::map<std::string, std::pair<std::string, std::string>> uploads_;
  std::vector<Json> reviewReports_;
  int nextReviewId_ = 1;
  // The day the students' dates were written for (moved to at start); what was last saved.
  long long datesDay_ = 0;
  std::string savedState_;

  // Google sign-in stand-in: authorisation codes waiting to be exchanged.
  struct GoogleGrant {
    std::string clientId;
    std::string redirectUri;
    std::string challenge;
    std::string email;
    std::string name;
    std::int64_t expires = 0;
  };
  std::map<std::string, GoogleGrant> googleGrants_;
};

}  // namespace velmora::devserver
