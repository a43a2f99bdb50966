#pragma once

#include "app/core/utils/json.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velmora {

// The notes of a release, as the version check delivers them for the running one.
struct ReleaseNotes {
  QString version;  // may be empty
  QString title;    // may be empty
  QStringList bullets;  // trimmed, non-empty texts; never empty

  // The notes in the `release_notes` member of the version answer, or none when it is not an
  // object or keeps no bullet. A `bullets` member that is neither a list nor null fails the read
  // with a TypeError.
  static std::optional<ReleaseNotes> fromJson(const Json& value);

  // The notes of the running release from the latest version check (none when it gave none).
  static const std::optional<ReleaseNotes>& running();
  static void setRunning(std::optional<ReleaseNotes> notes);

  bool operator==(const ReleaseNotes&) const = default;
};

}  // namespace velmora
