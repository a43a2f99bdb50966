/*
 * Builds the configuration in layers. `load` starts from the built-in defaults and passes the
 * struct through `applyFile` once for each path from `searchPaths`, so the order of that list
 * decides which file wins. The `read` overloads choose the parsing by the field's type and leave
 * the field alone when its key is absent, which is what lets a file set just a few values. The
 * emulator host from the environment is applied after all files and so overrides them.
 */
#include "platform/config/app_config.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace velmora::platform {

namespace {

// A key that is present but empty does overwrite: `auth_emulator_host=` clears the default host. A
// value with a comma needs quotes in the file, because QSettings otherwise returns a list, and a
// list of several items converts to an empty string.
void read(QSettings& s, const char* key, QString& field) {
  const QString k = QString::fromLatin1(key);
  if (s.contains(k)) field = s.value(k).toString();
}

void read(QSettings& s, const char* key, qint64& field) {
  const QString k = QString::fromLatin1(key);
  bool ok = false;
  const qint64 value = s.value(k).toLongLong(&ok);
  // Text that is not a whole number, overflows or is negative is ignored and the earlier value
  // stands: "8MB" changes nothing, while 0 is accepted.
  if (s.contains(k) && ok && value >= 0) field = value;
}

void read(QSettings& s, const char* key, QStringList& field) {
  const QString k = QString::fromLatin1(key);
  if (!s.contains(k)) return;
  // QSettings gives a comma-separated value as a list and a single value as a text.
  QStringList values;
  for (const QString& value : s.value(k).toStringList())
    if (!value.trimmed().isEmpty()) values << value.trimmed();
  // Replaces the whole list, so a later file does not add to an earlier one's entries, and a key
  // holding only blanks empties it.
  field = values;
}

}  // namespace

AppConfig AppConfig::defaults() {
  // Fields not assigned below keep the initialisers from the header, among them the byte limits.
  AppConfig c;
  c.apiOrigin = QStringLiteral("http://127.0.0.1:8787");
  c.websiteOrigin = QStringLiteral("http://127.0.0.1:8788");
  // A demo project: the emulator accepts any API key for project ids that start with "demo-".
  c.firebase.apiKey = QStringLiteral("demo-api-key");
  c.firebase.appId = QStringLiteral("1:000000000000:linux:velmora");
  c.firebase.messagingSenderId = QStringLiteral("000000000000");
  c.firebase.projectId = QStringLiteral("demo-velmora");
  c.firebase.storageBucket = QStringLiteral("demo-velmora.appspot.com");
  c.firebase.clientId = QString();
  c.firebase.bundleId = QStringLiteral("app.velmora.desktop");
  c.authEmulatorHost = QStringLiteral("127.0.0.1:9099");
  c.googleAuthEndpoint = QStringLiteral("http://127.0.0.1:8787/dev/google/authorize");
  c.googleTokenEndpoint = QStringLiteral("http://127.0.0.1:8787/dev/google/token");
  return c;
}

AppConfig AppConfig::applyFile(AppConfig c, const QString& path) {
  // A missing or unreadable file is no error; the values pass through unchanged, so none of the
  // searched files has to exist.
  if (path.isEmpty() || !QFileInfo(path).isReadable()) return c;
  // The part of a key before the slash is the INI section: "api/origin" is `origin` under `[api]`.
  QSettings s(path, QSettings::IniFormat);
  read(s, "api/origin", c.apiOrigin);
  read(s, "api/max_body_bytes", c.apiMaxBodyBytes);
  read(s, "website/origin", c.websiteOrigin);
  read(s, "website/checkout_hosts", c.checkoutHosts);
  read(s, "firebase/api_key", c.firebase.apiKey);
  read(s, "firebase/app_id", c.firebase.appId);
  read(s, "firebase/messaging_sender_id", c.firebase.messagingSenderId);
  read(s, "firebase/project_id", c.firebase.projectId);
  read(s, "firebase/storage_bucket", c.firebase.storageBucket);
  read(s, "firebase/client_id", c.firebase.clientId);
  read(s, "firebase/bundle_id", c.firebase.bundleId);
  read(s, "firebase/auth_emulator_host", c.authEmulatorHost);
  read(s, "google/client_id", c.googleClientId);
  read(s, "google/client_secret", c.googleClientSecret);
  read(s, "google/auth_endpoint", c.googleAuthEndpoint);
  read(s, "google/token_endpoint", c.googleTokenEndpoint);
  read(s, "update/feed_url", c.updateFeedUrl);
  read(s, "update/public_key", c.updatePublicKey);
  read(s, "update/ca_file", c.updateCaFile);
  read(s, "update/install_root", c.updateInstallRoot);
  read(s, "update/state_dir", c.updateStateDir);
  read(s, "update/max_unpacked_bytes", c.updateMaxUnpackedBytes);
  read(s, "update/max_unpacked_entries", c.updateMaxUnpackedEntries);
  read(s, "rich_text/max_picture_bytes", c.richTextMaxPictureBytes);
  read(s, "pictures/max_bytes", c.pictureMaxBytes);
  read(s, "notes/max_bytes", c.notesMaxBytes);
  return c;
}

// Lowest precedence first. The file named by the environment variable is added to the other two
// and does not replace them.
QStringList AppConfig::searchPaths() {
  QStringList paths;
  paths << QStringLiteral("/etc/xdg/velmora/velmora.conf");
  const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (!user.isEmpty()) paths << user + QStringLiteral("/velmora/velmora.conf");
  const QString dev = qEnvironmentVariable("VELMORA_CONFIG");
  if (!dev.isEmpty()) paths << dev;
  return paths;
}

AppConfig AppConfig::load() {
  AppConfig c = defaults();
  for (const QString& path : searchPaths()) c = applyFile(std::move(c), path);
  // Tests for set, not for non-empty, so an empty variable clears the host and overrides the
  // default and every file.
  if (qEnvironmentVariableIsSet("FIREBASE_AUTH_EMULATOR_HOST"))
    c.authEmulatorHost = qEnvironmentVariable("FIREBASE_AUTH_EMULATOR_HOST");
  return c;
}

}  // namespace velmora::platform
