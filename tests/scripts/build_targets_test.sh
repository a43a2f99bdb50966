#!/usr/bin/env bash
# scripts/lib/build_targets.sh against a stand-in cmake: a target listed early in a long list is
# found under pipefail (a reader that stopped early used to kill cmake with SIGPIPE), an absent
# target is absent, and a build folder that cannot list its targets says so.
# Usage: build_targets_test.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
. "$source_dir/scripts/lib/build_targets.sh"

fake="$(mktemp -d)"
trap 'rm -rf "$fake"' EXIT
# Far more than a pipe holds after the wanted line, as a real build's list of targets is.
cat >"$fake/cmake" <<'FAKE'
#!/usr/bin/env bash
[ "$2" = broken ] && { echo "not a build folder" >&2; exit 1; }
echo "[1/1] All primary targets available:"
echo "velmora_devserver_media: phony"
for i in $(seq 1 20000); do echo "some/object/file_$i.cpp.o: CXX_COMPILER__velmora_$i"; done
FAKE
chmod +x "$fake/cmake"
PATH="$fake:$PATH"

failures=0
expect() {  # expect STATUS BUILD TARGET
  local status=0
  build_has_target "$2" "$3" || status=$?
  if [ "$status" -ne "$1" ]; then
    echo "FAIL: build_has_target $2 $3 gave $status, expected $1" >&2
    failures=$((failures + 1))
  fi
}
expect 0 build velmora_devserver_media
expect 1 build velmora_devserver_pictures
expect 1 build velmora_devserver  # a prefix of a listed name is not that name
expect 2 broken velmora_devserver_media
[ "$failures" -eq 0 ] && echo "build_targets: all cases pass"
exit "$failures"
