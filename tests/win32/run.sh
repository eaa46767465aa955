#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the Windows program with its tests and runs them under Wine:
# the logic's suite and the host's, the same games natively and under Wine,
# and the end-to-end tests of tarnib.exe on private X servers. Prints one
# summary line; the rest goes to build-logs/windows-tests.log, shown on
# failure.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$root/build-windows"
logs="$root/build-logs"
log="$logs/windows-tests.log"
mkdir -p "$logs"
: >"$log"
here="$root/tests/win32"

fail() {
    cat "$log"
    echo "FAIL: $*" >&2
    echo "The whole output is in $log" >&2
    exit 1
}

"$root/scripts/setup.sh" test
"$root/scripts/windows.sh" --tests >>"$log" 2>&1 || fail "the Windows build failed"
{
    cmake -S "$here" -B "$build/native" -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
        cmake --build "$build/native" -j"${JOBS:-$(nproc)}" --target same_game
} >>"$log" 2>&1 || fail "the native same-game build failed"

# One prefix for the whole run: making it takes Wine tens of seconds.
export WINEPREFIX="$build/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
{
    env -u DISPLAY wineboot -i &&
        iconv -f UTF-8 -t UTF-16 "$here/fonts.reg" >"$build/fonts.reg" &&
        env -u DISPLAY wine regedit /S "$(winepath -w "$build/fonts.reg")" &&
        wineserver -w
} >>"$log" 2>&1 || fail "the Wine prefix could not be made"

echo "== logic suite under Wine" >>"$log"
env -u DISPLAY wine "$build/tests/win32/core_tests.exe" --gtest_brief=1 >>"$log" 2>&1 ||
    fail "the logic suite failed under Wine"
passed=$(tr -d '\r' <"$log" | sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\./\1/p' | tail -n 1)
# A Wine server started without a display would serve the next program
# without one too.
wineserver -w

# The host's own tests open its window, on an X server of their own.
echo "== host suite under Wine" >>"$log"
(
    source "$here/../support/private_x.sh"
    x_dir=$(mktemp -d)
    trap 'kill "$xvfb_pid" 2>/dev/null; rm -rf "$x_dir"' EXIT
    start_private_x "$x_dir" || exit 1
    wine "$build/tests/win32/win32_host_tests.exe" --gtest_brief=1
    status=$?
    wineserver -w
    exit "$status"
) >>"$log" 2>&1 || fail "the host suite failed under Wine"
passed=$((passed + $(tr -d '\r' <"$log" | sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\./\1/p' | tail -n 1)))

echo "== the same games on both systems" >>"$log"
games=100
"$build/native/same_game" "$games" >"$build/same_game.linux"
env -u DISPLAY wine "$build/tests/win32/same_game.exe" "$games" | tr -d '\r' >"$build/same_game.windows"
diff "$build/same_game.linux" "$build/same_game.windows" >>"$log" ||
    fail "the games came out differently under Wine"
wineserver -w

end_to_end=0
for test in "$here"/e2e/*_test.sh; do
    name=$(basename "$test" .sh)
    echo "== $name" >>"$log"
    "$test" "$build/hosts/win32/tarnib.exe" "$build/$name.png" >>"$log" 2>&1 ||
        fail "$name failed"
    end_to_end=$((end_to_end + 1))
done

echo "Windows: $passed unit tests passed under Wine, $games games and boards alike on both systems, $end_to_end end-to-end tests passed"
