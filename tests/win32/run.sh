#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the 32-bit and the 64-bit Windows program with their tests,
# reads both programs' import tables and resources, checks the zips, builds
# each program again to compare, and runs under Wine for each: the logic's
# suite and the host's, the same games natively and under Wine, and the
# end-to-end tests of tarnib.exe on private X servers. Prints
# one summary line; the rest goes to build-logs/windows-tests.log, shown on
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

architectures=(x86 x64)
programs=()
for arch in "${architectures[@]}"; do programs+=("$build/$arch/hosts/win32/tarnib.exe"); done
echo "== import tables" >>"$log"
"$here/imports_test.sh" "${programs[@]}" >>"$log" 2>&1 ||
    fail "a program imports what Windows 7 may lack"
echo "== resources" >>"$log"
"$here/resources_test.sh" "$root/data/icons/tarnib.svg" "${programs[@]}" >>"$log" 2>&1 ||
    fail "a program's resources are wrong"
echo "== zips" >>"$log"
"$here/zip_test.sh" "$build"/tarnib-*-windows-{x86,x64}.zip >>"$log" 2>&1 ||
    fail "a zip is not as a Windows user should get it"
echo "== two builds of one commit" >>"$log"
toolchains=(mingw-w64-i686.cmake mingw-w64-x86_64.cmake)
for index in "${!architectures[@]}"; do
    arch=${architectures[$index]}
    "$here/same_build_test.sh" "$build/$arch/hosts/win32/tarnib.exe" \
        "$root/cmake/${toolchains[$index]}" MinSizeRel "$build/$arch-again" >>"$log" 2>&1 ||
        fail "a second build of the $arch program differs from the first"
done

# Passed tests as the last summary of GoogleTest in the log says.
last_passed() { tr -d '\r' <"$log" | sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\./\1/p' | tail -n 1; }
passed=0
games=100
"$build/native/same_game" "$games" >"$build/same_game.linux"
end_to_end=0
for arch in "${architectures[@]}"; do
    tests="$build/$arch/tests/win32"
    echo "== $arch: logic suite under Wine" >>"$log"
    env -u DISPLAY wine "$tests/core_tests.exe" --gtest_brief=1 >>"$log" 2>&1 ||
        fail "the logic suite failed under Wine ($arch)"
    passed=$((passed + $(last_passed)))
    # A server left from a run without a display would refuse the next windows.
    wineserver -w

    # The host's own tests open its window, on an X server of their own.
    echo "== $arch: host suite under Wine" >>"$log"
    (
        source "$here/x_server.sh"
        x_dir=$(mktemp -d)
        trap 'kill "$xvfb_pid" 2>/dev/null; rm -rf "$x_dir"' EXIT
        start_windows_x "$x_dir" || exit 1
        wine "$tests/win32_host_tests.exe" --gtest_brief=1
        status=$?
        wineserver -w
        exit "$status"
    ) >>"$log" 2>&1 || fail "the host suite failed under Wine ($arch)"
    passed=$((passed + $(last_passed)))

    echo "== $arch: the same games on both systems" >>"$log"
    env -u DISPLAY wine "$tests/same_game.exe" "$games" | tr -d '\r' >"$build/same_game.$arch"
    diff "$build/same_game.linux" "$build/same_game.$arch" >>"$log" ||
        fail "the games came out differently under Wine ($arch)"
    wineserver -w

    for test in "$here"/e2e/*_test.sh; do
        name=$(basename "$test" .sh)
        echo "== $arch: $name" >>"$log"
        "$test" "$build/$arch/hosts/win32/tarnib.exe" "$build/$arch-$name.png" >>"$log" 2>&1 ||
            fail "$name failed ($arch)"
        end_to_end=$((end_to_end + 1))
    done
done

echo "Windows (x86 and x64): both import only Windows 7's functions and build alike twice, $passed unit tests passed under Wine, $games games and boards alike on both systems, $end_to_end end-to-end tests passed"
