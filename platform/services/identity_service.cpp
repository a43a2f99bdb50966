/*
 * Keeps one signed-in session with the identity REST API: the user, the refresh token and a cached
 * ID token, with user and refresh token mirrored in the secret store. The working sign-in methods
 * end in completeSignIn, which replaces the session, signals the change and persists it. Account
 * calls first ask idToken for a token, which goes through renewToken when the cached one is due.
 * Other calls can run during an await, so the code notes generation_ beforehand and compares it
 * afterwards, with a QPointer telling whether the service still exists. forget ends a session in
 * memory and bumps that counter.
 */
#include "platform/services/identity_service.h"

#include "platform/identity/identity_rest_client.h"
#include "platform/identity/json_text.h"
#include "platform/identity/secret_store.h"

#include <QCoroSignal>
#include <QNetworkAccessManager>
#include <QUrlQuery>

namespace velmora::platform {

namespace {

using nlohmann::json;

// The JSON library expects UTF-8 in std::string, while QString holds UTF-16.
std::string utf8(const QString& s) { return s.toStdString(); }

// The lookup answers with an array, of which the first entry is used. An absent or empty array is
// raised as the server's own USER_NOT_FOUND, so callers handle one kind of error.
IdentityUser userFromLookup(const json& answer) {
  const auto users = answer.find("users");
  if (users == answer.end() || !users->is_array() || users->empty() || !(*users)[0].is_object())
    throw IdentityError::fromServer(QString::fromUtf8("USER_NOT_FOUND"));
  const json& u = (*users)[0];
  IdentityUser user;
  user.uid = jsonText(u, "localId");
  user.email = jsonText(u, "email");
  user.displayName = jsonText(u, "displayName");
  user.photoUrl = jsonText(u, "photoUrl");
  const auto providers = u.find("providerUserInfo");
  if (providers != u.end() && providers->is_array()) {
    for (const json& p : *providers) {
      IdentityUserInfo info;
      info.providerId = jsonText(p, "providerId");
      info.uid = jsonText(p, "rawId");
      if (info.uid.isEmpty()) info.uid = jsonText(p, "federatedId");
      info.displayName = jsonText(p, "displayName");
      info.email = jsonText(p, "email");
      info.photoUrl = jsonText(p, "photoUrl");
      user.providerData << info;
    }
  }
  return user;
}

// The stored form of a user. userFromJson reads these same keys, so both must change together, and
// entries already stored still carry the old names. They differ from the server's keys: "localId"
// there is "uid" here.
json userToJson(const IdentityUser& user) {
  json providers = json::array();
  for (const auto& p : user.providerData)
    providers.push_back({{"providerId", utf8(p.providerId)},
                         {"uid", utf8(p.uid)},
                         {"displayName", utf8(p.displayName)},
                         {"email", utf8(p.email)},
                         {"photoUrl", utf8(p.photoUrl)}});
  return {{"uid", utf8(user.uid)},
          {"email", utf8(user.email)},
          {"displayName", utf8(user.displayName)},
          {"photoUrl", utf8(user.photoUrl)},
          {"providers", providers}};
}

IdentityUser userFromJson(const json& j) {
  IdentityUser user;
  user.uid = jsonText(j, "uid");
  user.email = jsonText(j, "email");
  user.displayName = jsonText(j, "displayName");
  user.photoUrl = jsonText(j, "photoUrl");
  const auto providers = j.find("providers");
  // find gives end() on a value that is not an object, so a damaged entry yields a user without
  // providers instead of an exception.
  if (providers != j.end() && providers->is_array())
    for (const json& p : *providers)
      user.providerData << IdentityUserInfo{jsonText(p, "providerId"), jsonText(p, "uid"), jsonText(p, "displayName"),
                                            jsonText(p, "email"), jsonText(p, "photoUrl")};
  return user;
}

// Refusals of a renewal after which the session cannot go on.
bool endsSession(const QString& code) {
  // Codes outside these three leave the user signed in, so a renewal that failed for another
  // reason can be tried again later.
  return code == QLatin1String("user-token-expired") || code == QLatin1String("user-disabled") ||
         code == QLatin1String("invalid-user-token");
}

// Only a JSON true counts. A missing key, the string "true" or the number 1 gives false, and the
// type test keeps get<bool> from throwing.
bool flag(const json& object, const char* key) {
  if (!object.is_object()) return false;
  const auto it = object.find(key);
  return it != object.end() && it->is_boolean() && it->get<bool>();
}

// Request bodies are built outside the coroutines: GCC 12 miscompiles string literals held in a
// coroutine frame.
json withIdToken(const QString& idToken) { return {{"idToken", utf8(idToken)}}; }

json passwordSignInBody(const QString& email, const QString& password) {
  // returnSecureToken asks for the ID and refresh tokens, and completeSignIn rejects an answer
  // lacking either.
  return {{"email", utf8(email)}, {"password", utf8(password)}, {"returnSecureToken", true}};
}

json googleSignInBody(const QString& googleIdToken) {
  // The service expects a form-encoded string inside the JSON body, hence the nested query.
  QUrlQuery postBody;
  postBody.addQueryItem(QStringLiteral("id_token"), QString::fromLatin1(QUrl::toPercentEncoding(googleIdToken)));
  postBody.addQueryItem(QStringLiteral("providerId"), QStringLiteral("google.com"));
  return {{"postBody", utf8(postBody.toString(QUrl::FullyEncoded))},
          {"requestUri", "http://localhost"},
          {"returnIdpCredential", true},
          {"returnSecureToken", true}};
}

json updateBody(const QString& idToken, const QString& email, const QString& password) {
  json body = {{"idToken", utf8(idToken)}, {"password", utf8(password)}, {"returnSecureToken", true}};
  // Leaving the key out when there is no address lets updatePassword change the password alone,
  // while linkWithEmailCredential sends both.
  if (!email.isEmpty()) body["email"] = utf8(email);
  return body;
}

IdentityError notSignedIn() {
  return {QString::fromUtf8("no-current-user"), QString::fromUtf8("Nobody is signed in.")};
}

}  // namespace

IdentityService::IdentityService(QObject* parent)
    : IdentityService(AppConfig::load(), KeychainSecretStore::createDefault(), parent) {}

// rest_ is built from network_, and members are initialised in declaration order, so network_ must
// stay declared above rest_. The store may be null, in which case the session lasts only as long
// as the process.
IdentityService::IdentityService(const AppConfig& config, std::unique_ptr<SecretStore> store, QObject* parent)
    : QObject(parent),
      config_(config),
      options_(config.firebase),
      store_(std::move(store)),
      network_(new QNetworkAccessManager(this)),
      rest_(std::make_unique<IdentityRestClient>(network_, config.firebase.apiKey, config.authEmulatorHost)) {}

// Defined here because the header only forward-declares the types held by the unique_ptr members,
// and deleting them needs the full types.
IdentityService::~IdentityService() = default;

// Also decides which stored entry is used, since storeKey contains the project id. It must
// therefore run before restoreSession.
void IdentityService::configure(const FirebaseOptions& options) {
  options_ = options;
  rest_->setApiKey(options.apiKey);
}

void IdentityService::setEmulatorHost(const QString& host) {
  config_.authEmulatorHost = host;
  rest_->setEmulatorHost(host);
}

// One entry for each project: the id "demo" gives "identity-session-demo".
QString IdentityService::storeKey() const { return QString::fromUtf8("identity-session-") + options_.projectId; }

void IdentityService::requireUser() const {
  if (!user_) throw notSignedIn();
}

void IdentityService::applyTokens(const QString& idToken, const QString& refreshToken, qint64 expiresIn) {
  // A lifetime of zero or less is replaced by an hour: a token received at 12:00 with 0 seconds is
  // stored as expiring at 13:00.
  token_.store(idToken, now().addSecs(expiresIn > 0 ? expiresIn : 3600));
  // An answer without a refresh token keeps the present one. Nothing is written to the store here;
  // callers persist when needed.
  if (!refreshToken.isEmpty()) refreshToken_ = refreshToken;
}

// Touches memory only: callers emit currentUserChanged and remove the stored entry. The new
// generation makes calls still waiting on the old session discard their results.
void IdentityService::forget() {
  user_.reset();
  refreshToken_.clear();
  token_.clear();
  ++generation_;
}

QCoro::Task<void> IdentityService::persist() {
  if (!user_ || !store_) co_return;
  // The entry and its key are built before the await, so a session change during the write cannot
  // mix two users in one entry.
  json entry = userToJson(*user_);
  entry["refreshToken"] = utf8(refreshToken_);
  const QString key = storeKey();
  co_await store_->write(key, QByteArray::fromStdString(entry.dump()));
}

QCoro::Task<void> IdentityService::restoreSession() {
  if (!store_ || user_) co_return;
  QPointer<IdentityService> self(this);
  const auto stored = co_await store_->read(storeKey());
  // user_ is tested again because a sign-in may have finished while the store was being read, and
  // that newer session wins.
  if (!self || !stored || user_) co_return;
  const json entry = json::parse(stored->constData(), stored->constData() + stored->size(), nullptr, false);
  const QString refreshToken = jsonText(entry, "refreshToken");
  IdentityUser user = userFromJson(entry);
  // Both are needed: the refresh token to obtain ID tokens, the uid to check in renewToken that
  // they belong to this user.
  if (refreshToken.isEmpty() || user.uid.isEmpty()) co_return;
  ++generation_;
  user_ = std::move(user);
  refreshToken_ = refreshToken;
  token_.clear();
  emit currentUserChanged();
}

QCoro::Task<std::optional<QString>> IdentityService::idToken() {
  if (!user_) co_return std::nullopt;
  if (!token_.isDue(now())) co_return token_.token();
  QPointer<IdentityService> self(this);
  co_await renewToken();
  // The renewal may have ended the session, so the user is checked again. A failed renewal throws
  // from the await and never gets here.
  if (!self || !user_ || token_.isEmpty()) co_return std::nullopt;
  co_return token_.token();
}

QCoro::Task<void> IdentityService::renewToken() {
  QPointer<IdentityService> self(this);
  // The local copy of the shared pointer keeps the outcome readable after the renewing call has
  // reset renewal_.
  if (renewal_) {
    // One renewal at a time: later callers wait for the one under way and share its outcome.
    const std::shared_ptr<Renewal> running = renewal_;
    co_await qCoro(this, &IdentityService::renewalFinished);
    if (running->error) std::rethrow_exception(running->error);
    co_return;
  }
  const auto renewal = std::make_shared<Renewal>();
  renewal_ = renewal;
  const quint64 generation = generation_;
  bool signedOut = false;
  try {
    const IdentityTokens tokens = co_await rest_->refresh(refreshToken_);
    if (!self) co_return;
    // If someone signed in or out during the request, the answer belongs to an older session and
    // its tokens are dropped.
    if (generation == generation_) {
      if (!user_ || tokens.uid != user_->uid)
        throw IdentityError(QString::fromUtf8("user-mismatch"),
                            QString::fromUtf8("The session belongs to another account."));
      // Compared before applyTokens overwrites refreshToken_. Holding "A" and receiving "B" writes
      // the store; receiving "A" again or nothing does not.
      const bool rotated = !tokens.refreshToken.isEmpty() && tokens.refreshToken != refreshToken_;
      applyTokens(tokens.idToken, tokens.refreshToken, tokens.expiresInSeconds);
      if (rotated) co_await persist();
    }
  } catch (const IdentityError& e) {
    if (!self) throw;
    renewal->error = std::current_exception();
    // A refusal of an older session must not sign out the user who has signed in since.
    signedOut = endsSession(e.code()) && generation == generation_;
  } catch (...) {
    if (!self) throw;
    renewal->error = std::current_exception();
  }
  // Handled after the try block because C++ does not allow co_await inside a catch handler.
  if (signedOut) {
    // The service no longer accepts this session: it ends here too.
    forget();
    emit currentUserChanged();
    if (store_) co_await store_->remove(storeKey());
    if (!self) co_return;
  }
  // Cleared before the signal, so that a waiter that asks again starts a new renewal instead of
  // waiting for one that has already ended.
  renewal_.reset();
  emit renewalFinished();
  if (renewal->error) std::rethrow_exception(renewal->error);
}

QCoro::Task<IdentityUser> IdentityService::completeSignIn(json answer) {
  QPointer<IdentityService> self(this);
  // A refusal can arrive inside an otherwise successful answer, so these fields are checked before
  // tokens are read.
  const QString failure = jsonText(answer, "errorMessage");
  if (!failure.isEmpty()) throw IdentityError::fromServer(failure);
  if (flag(answer, "needConfirmation"))
    throw IdentityError(QString::fromUtf8("account-exists-with-different-credential"),
                        QString::fromUtf8("An account already exists with this e-mail address. Sign in another way."));
  const IdentityTokens tokens = IdentityRestClient::tokensFrom(answer);
  if (tokens.idToken.isEmpty() || tokens.refreshToken.isEmpty()) throw IdentityError::fromServer(QString());
  // The profile is fetched before the session is touched, so a failed lookup leaves the previous
  // user signed in.
  const json lookup = co_await rest_->call(QString::fromUtf8("accounts:lookup"), withIdToken(tokens.idToken));
  IdentityUser user = userFromLookup(lookup);
  if (!self) co_return user;
  // Drops the previous session and bumps the generation, so requests still running for the old
  // user cannot alter the new one.
  forget();
  user_ = user;
  applyTokens(tokens.idToken, tokens.refreshToken, tokens.expiresInSeconds);
  emit currentUserChanged();
  co_await persist();
  co_return user;
}

QCoro::Task<IdentityUser> IdentityService::signInWithEmailAndPassword(QString email, QString password) {
  json answer =
      co_await rest_->call(QString::fromUtf8("accounts:signInWithPassword"), passwordSignInBody(email, password));
  co_return co_await completeSignIn(std::move(answer));
}

QCoro::Task<IdentityUser> IdentityService::signInWithGoogleIdToken(QString googleIdToken) {
  json answer = co_await rest_->call(QString::fromUtf8("accounts:signInWithIdp"), googleSignInBody(googleIdToken));
  co_return co_await completeSignIn(std::move(answer));
}

QCoro::Task<IdentityUser> IdentityService::signInWithApple(QStringList scopes) {
  Q_UNUSED(scopes);
  throw IdentityError(QString::fromUtf8("operation-not-supported-in-this-environment"),
                      QString::fromUtf8("Apple sign-in failed. Try again."));
  // Never reached, but its presence makes the function a coroutine, so the error arrives through
  // the awaited task as in the other sign-in methods.
  co_return IdentityUser{};
}

QCoro::Task<void> IdentityService::updatePassword(QString newPassword) {
  requireUser();
  QPointer<IdentityService> self(this);
  const quint64 generation = generation_;
  const std::optional<QString> token = co_await idToken();
  if (!self || !token || generation != generation_) throw notSignedIn();
  const json answer =
      co_await rest_->call(QString::fromUtf8("accounts:update"), updateBody(*token, QString(), newPassword));
  // The password has been changed by now, but these tokens belong to a session that is gone, so
  // they are not applied.
  if (!self || generation != generation_) co_return;
  const IdentityTokens tokens = IdentityRestClient::tokensFrom(answer);
  if (!tokens.idToken.isEmpty()) applyTokens(tokens.idToken, tokens.refreshToken, tokens.expiresInSeconds);
  // A password change can invalidate the earlier refresh token. Without this write, a restart
  // would restore the old one.
  co_await persist();
}

QCoro::Task<IdentityUser> IdentityService::linkWithEmailCredential(QString email, QString password) {
  requireUser();
  // Refused locally with the server's own code, which saves a request.
  if (user_->hasProvider(QString::fromUtf8("password")))
    throw IdentityError::fromServer(QString::fromUtf8("PROVIDER_ALREADY_LINKED"));
  QPointer<IdentityService> self(this);
  const quint64 generation = generation_;
  const std::optional<QString> token = co_await idToken();
  if (!self || !token || generation != generation_) throw notSignedIn();
  const json answer = co_await rest_->call(QString::fromUtf8("accounts:update"), updateBody(*token, email, password));
  if (!self || generation != generation_) throw notSignedIn();
  const IdentityTokens tokens = IdentityRestClient::tokensFrom(answer);
  if (!tokens.idToken.isEmpty()) applyTokens(tokens.idToken, tokens.refreshToken, tokens.expiresInSeconds);
  // reload fetches the new provider list and also persists, which stores the refresh token applied
  // just above.
  co_return co_await reload();
}

QCoro::Task<IdentityUser> IdentityService::reload() {
  requireUser();
  QPointer<IdentityService> self(this);
  const quint64 generation = generation_;
  const std::optional<QString> token = co_await idToken();
  if (!self || !token || generation != generation_) throw notSignedIn();
  const json lookup = co_await rest_->call(QString::fromUtf8("accounts:lookup"), withIdToken(*token));
  IdentityUser user = userFromLookup(lookup);
  // The caller still gets the profile it asked for, but it must not overwrite a newer session's
  // user.
  if (!self || generation != generation_) co_return user;
  if (user_ != user) {
    user_ = user;
    emit currentUserChanged();
  }
  // Runs even when the profile is unchanged, because linkWithEmailCredential relies on it to save
  // new tokens.
  co_await persist();
  co_return user;
}

QCoro::Task<void> IdentityService::deleteUser() {
  requireUser();
  QPointer<IdentityService> self(this);
  const quint64 generation = generation_;
  const std::optional<QString> token = co_await idToken();
  if (!self || !token || generation != generation_) throw notSignedIn();
  // The deletion needs the ID token, so it comes before signOut. If it throws, the user stays
  // signed in.
  co_await rest_->call(QString::fromUtf8("accounts:delete"), withIdToken(*token));
  if (!self || generation != generation_) co_return;
  co_await signOut();
}

QCoro::Task<void> IdentityService::signOut() {
  const bool hadUser = user_.has_value();
  // Memory is cleared before the signal, so listeners already find no user, and the slower store
  // removal comes last. The removal runs even when nobody was signed in, which clears an entry
  // that was never restored.
  forget();
  if (hadUser) emit currentUserChanged();
  if (store_) co_await store_->remove(storeKey());
}

}  // namespace velmora::platform
