#pragma once

#include <QString>

namespace velmora {

// The registered student, as the server returns them.
struct AuthUser {
  QString name;
  QString rollNo;
  QString email;
  bool operator==(const AuthUser&) const = default;
};

}  // namespace velmora
