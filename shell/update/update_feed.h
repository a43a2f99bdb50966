#pragma once

#include "shell/update/update_engine.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace velmora::shell::update {

// The update feed: a JSON document {"items": [item, …]}, where each item names one release
// archive: "version" (text), "build" (whole number), "os", "arch", "url", "length" (bytes),
// "sha256" (hex) and "signature" (base64 Ed25519 of the archive). The feed itself is signed by
// a detached signature beside it (the feed's address with ".sig" appended).
struct UpdateFeed {
  QList<UpdateItem> items;

  // Reads a feed; none when it is not a feed of this form. Items of unknown form are skipped, so
  // later feeds can add fields and kinds of item.
  static std::optional<UpdateFeed> parse(const QByteArray& json);

  // The newest item for this system whose build is strictly greater than `floorBuild`.
  std::optional<UpdateItem> newest(const QString& os, const QString& arch, qint64 floorBuild) const;

  QByteArray toJson() const;
};

}  // namespace velmora::shell::update
