#pragma once

#include <QString>

#include <optional>

namespace velmora {

// One progress report of an in-app update, as the program's update engine sends it.
struct MacUpdateState {
  // "downloading", "extracting", "installing", "error" or "none"; anything else counts as checking.
  QString state;
  // 0 to 1, when known.
  std::optional<double> progress;

  // "error" and "none" end an update exchange: the update did not happen here.
  bool isFailure() const;
  // The progress text of the update screen (the same in every language).
  QString label() const;

  bool operator==(const MacUpdateState&) const = default;
};

}  // namespace velmora
