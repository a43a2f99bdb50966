#pragma once

#include <QString>

#include <optional>

namespace velmora {

// The download page opened in the browser when the in-app update cannot run.
class UpdateLink {
 public:
  // The server's download link when it is a usable https: address, else the website's own
  // download page.
  static QString url();

  // The link from the latest version check (null or "" leave the website's page in force);
  // replaced at every check.
  static void setServerLink(std::optional<QString> link);
  static std::optional<QString> serverLink();
};

}  // namespace velmora
