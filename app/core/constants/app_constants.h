#pragma once

#include <QString>

namespace velmora {

class AppConstants {
 public:
  static constexpr const char* appName = "Velmora";

  // The website origin (checkout, invite links, download and legal pages), from configuration.
  static QString websiteOrigin();
  static void setWebsiteOrigin(const QString& origin);

  // The invite link shared from the profile.
  static QString inviteLinkFor(const QString& userName);
};

}  // namespace velmora
