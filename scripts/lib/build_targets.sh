# Sourced by scripts/run (and its test): what the build folder can make.

# build_has_target BUILD TARGET: 0 when the build's generator knows TARGET, 1 when it does not,
# 2 when the build cannot list its targets at all.
build_has_target() {
  local targets
  # The whole list is read before it is searched: a reader that stops at the first match
  # (grep -q) leaves cmake writing into a closed pipe, cmake dies of SIGPIPE, and under pipefail
  # a target that is there reads as absent.
  targets="$(cmake --build "$1" --target help 2>/dev/null)" || return 2
  grep -q "^$2:" <<<"$targets" && return 0
  return 1
}
