#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program answers its command line without a window system, and fails
# with exit code 1 where it cannot write the answer; with no display to open,
# or no toolkit platform of the name asked for, it says why on one line and
# exits 1 rather than aborting; an option it does not know ends it with 2,
# with a display or without.
# Usage: command_line_test.sh PROGRAM VERSION CASE
set -u
program=$1
version=$2
case=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL ($case): $*"
    echo "--- stdout:"; cat "$work/out"
    echo "--- stderr:"; cat "$work/err"
    exit 1
}

# Runs the program with no window system in its environment, then EXTRA=VALUE...
run() {
    local -a extra=()
    while [[ ${1-} == *=* ]]; do extra+=("$1"); shift; done
    env -u DISPLAY -u WAYLAND_DISPLAY "${extra[@]}" timeout 20 "$program" "$@" \
        >"$work/out" 2>"$work/err"
    status=$?
}

expect() {  # STATUS STDOUT STDERR, each text compared whole
    [[ $status -eq $1 ]] || fail "exit status $status, expected $1"
    [[ $(cat "$work/out") == "$2" ]] || fail "unexpected stdout"
    [[ $(cat "$work/err") == "$3" ]] || fail "unexpected stderr"
}

# A display number nobody serves on this machine.
free_display() {
    local n=200
    while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
    echo ":$n"
}

no_display="tarnib: no display could be opened:"
case $case in
    help)
        run --help
        [[ $(head -1 "$work/out") == "Usage: tarnib [OPTION]..." ]] || fail "no usage line"
        grep -q -- '--version' "$work/out" || fail "usage does not name --version"
        expect 0 "$(cat "$work/out")" "" ;;
    version)
        run --version
        expect 0 "tarnib $version" "" ;;
    help_to_full_disk | version_to_full_disk)
        env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$program" "--${case%%_*}" >/dev/full 2>"$work/err"
        status=$?
        : >"$work/out"
        expect 1 "" "tarnib: write error: No space left on device" ;;
    unknown_platform)
        run XDG_RUNTIME_DIR="$work" -platform bogus
        [[ $status -eq 1 ]] || fail "exit status $status, expected 1"
        [[ $(wc -l <"$work/err") -eq 1 ]] || fail "not one line"
        grep -qE "^tarnib: the toolkit has no platform 'bogus'; it has .*\<offscreen\>" "$work/err" ||
            fail "the platform is not reported missing" ;;
    unknown_x_host)
        # A name the reserved top-level domain keeps from ever resolving.
        run DISPLAY=nosuchhost.invalid:0
        expect 1 "" "$no_display the host nosuchhost.invalid of DISPLAY=nosuchhost.invalid:0 is unknown" ;;
    no_display_set)
        run
        expect 1 "" "$no_display DISPLAY and WAYLAND_DISPLAY are unset" ;;
    x_display_refused)
        display=$(free_display)
        run DISPLAY="$display"
        expect 1 "" "$no_display the connection to DISPLAY=$display was refused" ;;
    wayland_socket_missing)
        run XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY=wayland-none -platform wayland
        expect 1 "" "$no_display the connection to WAYLAND_DISPLAY=wayland-none failed: No such file or directory" ;;
    toolkit_option)
        # -platform reaches the toolkit: the game starts with no display at all.
        env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work" "$program" -platform offscreen \
            >"$work/out" 2>"$work/err" &
        pid=$!
        sleep 2
        kill -0 $pid 2>/dev/null || { wait $pid; status=$?; fail "ended with $status"; }
        kill $pid
        wait $pid
        grep -q "$no_display" "$work/err" && fail "reported no display" ;;
    unknown_option)
        run XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen --frobnicate
        [[ $status -eq 2 ]] || fail "exit status $status, expected 2"
        grep -qx "tarnib: unknown option '--frobnicate'" "$work/err" || fail "option not named" ;;
    unknown_option_without_display)
        # The same answer where no display could be opened, after the
        # options that the toolkit and its X11 platform take.
        run -display "$(free_display)" -style Fusion --frobnicate
        expect 2 "" "tarnib: unknown option '--frobnicate'
Try 'tarnib --help'." ;;
    *)
        echo "unknown case $case"
        exit 2 ;;
esac
echo "ok: $case"
