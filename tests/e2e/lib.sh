# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared steps of the end-to-end tests: a private X server without a window
# manager, the program on it, keys, the close request and the checks on how
# the program ended. A test script sources it with its own arguments:
#   PROGRAM SEND-DELETE-WINDOW SCREENSHOT.png [test arguments...]
# and finds them as $program, $send_delete and $screenshot.
set -u
program=$1
send_delete=$2
screenshot=$3

work=$(mktemp -d)
xvfb_pid=
game_pid=
keys_pid=
window=

cleanup() {
    stop_keys
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [[ -s $work/game.log ]] && sed 's/^/program: /' "$work/game.log" >&2
    exit 1
}

# Microseconds on the wall clock; the separator of EPOCHREALTIME follows the
# locale.
now_us() { echo "${EPOCHREALTIME//[!0-9]/}"; }

start_x() {
    # Xvfb picks a free display and writes its number once it accepts clients.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 300); do
        [[ -s $work/display ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
        sleep 0.1
    done
    [[ -s $work/display ]] || fail "Xvfb reported no display"
    DISPLAY=:$(head -n 1 "$work/display")
    export DISPLAY
    unset WAYLAND_DISPLAY
}

# Starts the program with any further arguments on a fresh X server and gives
# its main window the keyboard; $window is then that window.
start_game() {
    start_x
    # A runtime directory as a desktop session has, so that any output at all
    # is worth a look.
    mkdir -m 700 "$work/runtime"
    XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb "$program" "$@" >"$work/game.log" 2>&1 &
    game_pid=$!
    wait_for_window 60 --name '^Tarnib1\.12$'
    window=$found
    focus "$window"
}

# Sets $found to the first visible window besides the main window that
# xdotool search finds with the arguments given, waiting up to SECONDS: the
# program may take long to start on a loaded machine.
# Usage: wait_for_window SECONDS SEARCH-ARGUMENTS...
wait_for_window() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 2))); do
        kill -0 "$game_pid" 2>/dev/null || fail "the program ended early"
        found=$(xdotool search --onlyvisible "$@" 2>/dev/null | grep -vx "${window:-none}" |
            head -n 1)
        [[ -n $found ]] && return
        sleep 0.5
    done
    fail "no window $* appeared"
}

# Without a window manager nobody else moves the keyboard focus.
focus() { timeout 10 xdotool windowfocus --sync "$1" || fail "could not focus window $1"; }

press() { xdotool key "$@" || fail "could not press $*"; }

# Presses the key again and again, faster than the game takes it, until
# stop_keys.
hold_key() {
    xdotool key --repeat 100000 --repeat-delay 40 "$1" &
    keys_pid=$!
    held_key=$1
}

stop_keys() {
    [[ -n $keys_pid ]] || return 0
    kill "$keys_pid" 2>/dev/null
    wait "$keys_pid" 2>/dev/null
    keys_pid=
    # The kill may have come between a key's press and its release.
    xdotool keyup "$held_key" 2>/dev/null
}

take_screenshot() {
    import -window root "$screenshot" || fail "no screenshot"
    echo "screenshot: $screenshot"
}

# Closes the main window the way a window manager's close box does; the
# program must end within a second.
close_window() {
    "$send_delete" "$window" || fail "could not send WM_DELETE_WINDOW"
    expect_clean_exit "$(now_us)" "the close request"
}

# The program must end within a second from the time given, with exit code 0
# and without printing anything.
expect_clean_exit() {
    local since=$1 cause=$2 status
    while kill -0 "$game_pid" 2>/dev/null; do
        (($(now_us) - since <= 1000000)) || fail "still running a second after $cause"
        sleep 0.02
    done
    wait "$game_pid"
    status=$?
    game_pid=
    [[ $status -eq 0 ]] || fail "exit code $status after $cause"
    [[ -s $work/game.log ]] && fail "the program printed something"
    echo "ended cleanly after $cause"
}

expect_running() {
    kill -0 "$game_pid" 2>/dev/null || fail "the program ended: $1"
}
