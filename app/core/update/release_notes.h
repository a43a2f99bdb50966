#pragma once

#include "app/core/utils/json_fwd.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velmora {

// The notes of a release, as the version check delivers them for the running one.
struct ReleaseNotes {
  QString version;      // may be empty
  QString title;        // may be empty
  QStringList bullets;  // trimmed, non-empty texts; never empty

  // The notes in the `release_notes` member of the version answer, or none when it is not an
  // object or keeps no bullet. A `bullets` member that is neither a list nor null fails the read
  // with a TypeError.
  static std::optional<ReleaseNotes> fromJson(const Json& value);

  bool operator==(const ReleaseNotes&) const = default;
};

}  // namespace velmora
