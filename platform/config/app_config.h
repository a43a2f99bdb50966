#pragma once

#include <QString>
#include <QStringList>

namespace velmora::platform {

// The options the identity client needs to reach its project.
struct FirebaseOptions {
  QString apiKey;
  QString appId;
  QString messagingSenderId;
  QString projectId;
  QString storageBucket;
  QString clientId;
  QString bundleId;
  bool operator==(const FirebaseOptions&) const = default;
};

// The deployment's values. Read at start from configuration files, with defaults that point at
// the local stand-in backend and the identity emulator, so a fresh checkout runs as it is.
// Nothing here is ever logged or shown: some values are keys or secrets.
struct AppConfig {
  QString apiOrigin;
  // The most an API answer's body may be, in bytes (INI key `api/max_body_bytes`), far above any
  // real answer; a longer one is not read further and the call fails as a network failure.
  qint64 apiMaxBodyBytes = 33554432;
  QString websiteOrigin;
  // Where the hosted checkout page may lead besides the website itself: the payment gateway's
  // hosts (over https) or whole origins ("scheme://host:port"); INI key `website/checkout_hosts`,
  // a comma-separated list.
  QStringList checkoutHosts;
  FirebaseOptions firebase;
  // host:port of the identity emulator; empty talks to the real service.
  QString authEmulatorHost;
  QString googleClientId;
  QString googleClientSecret;
  QString googleAuthEndpoint;
  QString googleTokenEndpoint;
  QString updateFeedUrl;
  QString updatePublicKey;
  // Extra certificate authorities (a PEM file) the updater trusts besides the system's; empty
  // in a release, set only where the feed is served with a local certificate (tests).
  QString updateCaFile;
  // The installation the updater switches (<root>/versions/<build>, <root>/current); empty finds
  // it from where the program runs.
  QString updateInstallRoot;
  // Where the updater keeps what it must remember (the highest accepted build); empty keeps it
  // in <install root>/state.
  QString updateStateDir;
  // The most an update archive may unpack to, in bytes, and the most entries it may hold; 0
  // leaves the updater's defaults (20 times the archive, at most 2 GiB; 100 000 entries).
  qint64 updateMaxUnpackedBytes = 0;
  qint64 updateMaxUnpackedEntries = 0;
  // The most a picture in server rich text (important questions) may be, in bytes: a longer
  // answer is cut off and the picture not shown. INI key `rich_text/max_picture_bytes`.
  qint64 richTextMaxPictureBytes = 8 * 1024 * 1024;
  // The most any other server picture (course art, avatars, promotions, chat pictures) may be, in
  // bytes: a longer answer is cut off and the view shows its placeholder. INI key
  // `pictures/max_bytes`.
  qint64 pictureMaxBytes = 8 * 1024 * 1024;
  // The most a notes document may download to, in bytes (INI key `notes/max_bytes`); a bigger one
  // is not read further and the viewer shows its failure.
  qint64 notesMaxBytes = 268435456;

  static AppConfig defaults();

  // Defaults, then the system file, then the user's file, then the file named by the
  // environment variable VELMORA_CONFIG (for development); later files override earlier ones
  // key by key. FIREBASE_AUTH_EMULATOR_HOST, when set, overrides the emulator host.
  static AppConfig load();

  // Applies one INI file over `base`; keys it does not hold keep their values.
  static AppConfig applyFile(AppConfig base, const QString& path);

  // The files `load` reads, in order.
  static QStringList searchPaths();

  bool operator==(const AppConfig&) const = default;
};

}  // namespace velmora::platform
