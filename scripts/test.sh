#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the test tools and runs every check headless, one phase after the
# other, stopping at the first that fails: the suite under AddressSanitizer
# and UndefinedBehaviorSanitizer but its end-to-end tests, the fuzzers for a
# bounded time, the whole suite as shipped, the play command, the web page in headless Chromium and
# Firefox, the Windows program under Wine, the Debian package with lintian,
# and the format check. apt's and the builds' output go to build-logs/, which
# a failure names; the last run's logs stay beside them, each as LOG.1.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
logs="$root/build-logs"
mkdir -p "$logs"
# Every log of the last run stays beside the new one, as LOG.1.
for log in "$logs"/*.log; do
    if [[ -e $log ]]; then mv -f "$log" "$log.1"; fi
done
# Tests find windows by their Chinese titles, which takes a UTF-8 locale;
# C.UTF-8 is on every Debian system, and one locale keeps runs alike.
export LC_ALL=C.UTF-8
export TARNIB_SETUP_LOG="$logs/setup.log"
: >"$TARNIB_SETUP_LOG"

banner() { printf '== %s\n' "$*"; }

# Runs the suite of a build: its summary line, or on failure the whole
# output, in which ctest shows what every failing test printed.
run_suite() {
    local build=$1 output
    shift
    output="$logs/$(basename "$build")-tests.log"
    if (cd "$build" && ctest --output-on-failure -j"$jobs" "$@") >"$output" 2>&1; then
        grep 'tests passed' "$output"
    else
        cat "$output"
        echo "The tests of $build failed; the whole output is in $output" >&2
        return 1
    fi
}

banner "Installing the test tools"
"$root/scripts/setup.sh" test

banner "Sanitizer build and tests (build-asan)"
"$root/scripts/setup.sh" "$root/build-asan" -DTARNIB_SANITIZE=ON
(
    export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
    # The end-to-end tests play the program as a player would; they run once,
    # on the shipped build below.
    run_suite "$root/build-asan" --label-exclude e2e
)

banner "Fuzzers (build-fuzz)"
CC=clang CXX=clang++ "$root/scripts/setup.sh" "$root/build-fuzz" -DTARNIB_FUZZ=ON -DTARNIB_GUI=OFF
run_suite "$root/build-fuzz"

banner "Shipped build and tests (build)"
"$root/scripts/setup.sh" "$root/build"
run_suite "$root/build"

banner "Desktop program without its X11 extras, on Wayland (build-wayland)"
# The portable Qt host alone must build, link no X library and play.
cmake -S "$root" -B "$root/build-wayland" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNIB_X11=OFF \
    >"$logs/build-wayland.log" 2>&1 &&
    cmake --build "$root/build-wayland" -j"$jobs" --target tarnib playfield_cells \
        >>"$logs/build-wayland.log" 2>&1 || { cat "$logs/build-wayland.log"; exit 1; }
if readelf -d "$root/build-wayland/hosts/qt/tarnib" | grep -E 'NEEDED.*lib(xcb|X11)'; then
    echo "the program built with TARNIB_X11=OFF links an X library" >&2
    exit 1
fi
run_suite "$root/build-wayland" -L wayland

banner "Play command (build-play)"
# README's first command, as far as it goes without a display.
"$root/scripts/play.sh" --version

banner "Browser build and tests (build-web)"
"$root/tests/web/run.sh"

banner "Windows build and tests (build-windows)"
"$root/tests/win32/run.sh"

banner "Package and lint (build-deb)"
deb="$("$root/scripts/package.sh" "$root/build-deb")"
"$root/tests/package/lintian_test.sh" "$deb"
"$root/tests/package/package_fields_test.sh" "$deb"
"$root/tests/package/install_remove_test.sh" "$deb"

banner "Format check"
"$root/scripts/format.sh" --check
