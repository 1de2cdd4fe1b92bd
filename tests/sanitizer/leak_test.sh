#!/usr/bin/env bash
# leak_test.sh PROBE SUPPRESSIONS: the sanitizer build's leak check tells the
# system libraries' own allocations from the project's, whatever the session
# around it: without a desktop bus or with one, with the runtime folder set or
# not, with SDL trying Wayland first. In every case the probe that loses
# nothing passes and the probe that loses a block of its own fails, naming it.
set -u
probe=$1 supp=$2
export LSAN_OPTIONS="suppressions=$supp:print_suppressions=0"
failures=0 out=$(mktemp)
trap 'rm -f "$out"' EXIT

check() {
  local what=$1; shift
  "$@" "$probe" > "$out" 2>&1; local rc=$?
  if [ "$rc" -ne 0 ] || grep -q 'LeakSanitizer' "$out"; then
    echo "FAIL ($what): the probe that loses nothing ended with $rc:"; cat "$out"; failures=$((failures + 1))
  fi
  "$@" "$probe" leak > "$out" 2>&1; rc=$?
  if [ "$rc" -eq 0 ] || ! grep -q 'leak_probe_lose_memory' "$out" || ! grep -q '4321 byte' "$out"; then
    echo "FAIL ($what): the probe's own leak was not reported as such (exit $rc):"; cat "$out"; failures=$((failures + 1))
  fi
  # Only the probe's own block is reported.
  if grep -E '^(Direct|Indirect) leak' "$out" | grep -vq '4321 byte'; then
    echo "FAIL ($what): more than the probe's own block reported:"; cat "$out"; failures=$((failures + 1))
  fi
}

check "this session" env
check "no runtime folder, no bus" env -u XDG_RUNTIME_DIR -u DBUS_SESSION_BUS_ADDRESS
check "a runtime folder that is not there" env XDG_RUNTIME_DIR=/nonexistent
check "Wayland tried first" env -u XDG_RUNTIME_DIR XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0 SDL_VIDEODRIVER=wayland,x11
if command -v dbus-run-session > /dev/null; then
  check "a desktop bus of its own" dbus-run-session --
fi
[ "$failures" -eq 0 ] && echo "leak check: every case passed"
[ "$failures" -eq 0 ]
