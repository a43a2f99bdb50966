#pragma once

#include <QString>

#include <optional>

namespace velmora {

// A friend's invite picked out of the clipboard for sign-up: "velmora-invite:" followed by the
// inviter's user name.
class InviteClipboard {
 public:
  // The user name from the clipboard's text, or none; never fails.
  static std::optional<QString> read();
  static std::optional<QString> parse(const std::optional<QString>& text);
};

}  // namespace velmora
