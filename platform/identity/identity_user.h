#pragma once

#include <QList>
#include <QString>

namespace velmora::platform {

// One sign-in method linked to an account ("password", "google.com", "apple.com", …).
struct IdentityUserInfo {
  QString providerId;
  QString uid;
  QString displayName;
  QString email;
  QString photoUrl;
  bool operator==(const IdentityUserInfo&) const = default;
};

// The signed-in account as the identity service knows it. Empty texts stand for values the
// account does not have.
struct IdentityUser {
  QString uid;
  QString email;
  QString displayName;
  QString photoUrl;
  QList<IdentityUserInfo> providerData;

  bool hasProvider(const QString& providerId) const {
    for (const auto& p : providerData)
      if (p.providerId == providerId) return true;
    return false;
  }
  bool operator==(const IdentityUser&) const = default;
};

}  // namespace velmora::platform
