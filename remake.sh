#!/usr/bin/env bash
# Set-up, build, run and test in one place.
#   ./remake.sh run [TITLE]   install what is missing, build, start TITLE (remake-001)
#   ./remake.sh test          install what is missing, build, run every test
#   ./remake.sh build         install what is missing, build
set -euo pipefail
cd "$(dirname "$0")"
top=$PWD
jobs=$(nproc)

install_packages() {
  local wanted missing=()
  wanted=$(cat deps/*.txt | sed 's/#.*//' | tr -s ' \t' '\n' | grep -v '^$' | sort -u)
  for p in $wanted; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# is_program NAME: NAME is one of the programs (a title or the snake game), not a
# test, a fixture or a tool that also lands in build/bin.
is_program() {
  case $1 in
    Zirkonfall) return 0 ;;
    remake-[0-9][0-9][0-9]) [ -d "titles/$1" ] ;;
    *) return 1 ;;
  esac
}

configure_build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

run_tests() {
  local dir=$1; shift
  (cd "$dir" && ctest --output-on-failure -j "$jobs" "$@")
}

cmd=${1:-run}
case "$cmd" in
  build)
    install_packages
    configure_build build
    ;;
  run)
    title=${2:-remake-001}
    if ! is_program "$title"; then
      echo "$0: no program named '$title'; the programs are the titles remake-NNN and Zirkonfall (ls titles, or ls build/bin after a build)" >&2
      exit 2
    fi
    install_packages
    configure_build build
    exec "build/bin/$title"
    ;;
  test)
    install_packages
    configure_build build -DREMAKE_E2E_TESTS=OFF
    # One X server for every test that opens a window; Mesa's software
    # renderer draws each title with two threads, as many runs share the cores.
    export REMAKE_TEST_XVFB=1
    # The tests' windows are on X servers of their own: the session's Wayland
    # display and desktop bus are not theirs (a title would inhibit the user's
    # screen saver or talk to the user's input method through it).
    unset WAYLAND_DISPLAY XDG_SESSION_TYPE DBUS_SESSION_BUS_ADDRESS
    export LP_NUM_THREADS=2
    status=0
    # The unit tests on the optimised build; the end-to-end title runs, which
    # play every title frame for frame and take most of the time, are built
    # and run once, in the sanitizer build below (automation makes them the
    # same runs).
    xvfb-run -a -s "-screen 0 1024x768x24" bash -c "cd build && ctest --output-on-failure -j $jobs" || status=1
    # The unit tests and the end-to-end title runs with the address and
    # undefined-behaviour sanitizers (a leak or overrun fails the run).
    export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    configure_build build-asan -DREMAKE_SANITIZE=ON -DREMAKE_BENCH=OFF
    xvfb-run -a -s "-screen 0 1024x768x24" bash -c "cd build-asan && ctest --output-on-failure -j $jobs -L 'unit|e2e'" || status=1
    # The unit tests that start threads again with the thread sanitizer, each at most 300 s.
    export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
    cmake -S . -B build-tsan -G Ninja -DREMAKE_TSAN=ON -DREMAKE_BENCH=OFF >/dev/null
    threaded=$(cd build-tsan && ctest -N -L threads | sed -n 's/^ *Test *#[0-9]*: *//p')
    cmake --build build-tsan -j "$jobs" --target $threaded
    xvfb-run -a -s "-screen 0 1024x768x24" bash -c "cd build-tsan && ctest --output-on-failure -j $jobs -L threads --timeout 300" || status=1
    # Fuzz targets (every target named *_fuzz), each for a bounded time.
    if ls fuzz/*/CMakeLists.txt >/dev/null 2>&1; then
      CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DREMAKE_FUZZ=ON -DREMAKE_BENCH=OFF >/dev/null
      fuzzers=$(ninja -C build-fuzz -t targets all | sed -n 's|^\(bin/[A-Za-z0-9_-]*_fuzz\): .*|\1|p')
      if [ -n "$fuzzers" ]; then
        ninja -C build-fuzz -j "$jobs" $fuzzers
        (cd build-fuzz && ctest --output-on-failure -j "$jobs" -L fuzz) || status=1
      fi
    fi
    exit $status
    ;;
  *)
    echo "usage: $0 run [TITLE] | test | build" >&2
    exit 2
    ;;
esac
