#pragma once

#include "app/features/profile/domain/profile_entities.h"

#include <optional>

namespace velmora {

// What the edit-details page shows and keeps: the loaded profile, the edits, the username verdict
// and the save's progress.
struct EditDetailsState {
  std::optional<StudentProfile> profile;
  std::optional<qint64> semester;
  QString name;      // as typed, untrimmed
  QString username;  // trimmed and lower-cased
  std::optional<UsernameCheck> check;
  bool checking = false;
  bool saving = false;
  bool saved = false;
  std::optional<QString> error;
  bool operator==(const EditDetailsState&) const = default;

  // The name that sign-up gives an account whose student entered none; only it may be changed.
  static constexpr const char* defaultName = "Velmora Student";

  bool nameEditable() const { return profile && profile->name == QLatin1String(defaultName); }
  bool usernameOk() const {
    if (username.isEmpty()) return false;
    if (profile && username == profile->username) return true;
    return check && check->available;
  }
};

}  // namespace velmora
