# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Finding, focusing and typing into the game's windows with xdotool, and
# waiting for the game to end, for the end-to-end tests of every host that
# runs on X. The sourcing script defines fail, and $game_pid and $window once
# the game runs.

# Microseconds on the wall clock; the separator of EPOCHREALTIME follows the
# locale.
now_us() { echo "${EPOCHREALTIME//[!0-9]/}"; }

# Sets $found to the first visible window besides the main window that
# xdotool search finds with the arguments given, waiting up to SECONDS: the
# program may take long to start on a loaded machine.
# Usage: wait_for_window SECONDS SEARCH-ARGUMENTS...
wait_for_window() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 4))); do
        kill -0 "$game_pid" 2>/dev/null || fail "the program ended early"
        found=$(xdotool search --onlyvisible "$@" 2>/dev/null | grep -vx "${window:-none}" |
            head -n 1)
        [[ -n $found ]] && return
        sleep 0.25
    done
    fail "no window $* appeared"
}

# Without a window manager nobody else moves the keyboard focus.
focus() { timeout 10 xdotool windowfocus --sync "$1" || fail "could not focus window $1"; }

press() { xdotool key "$@" || fail "could not press $*"; }

# The game must end within SECONDS of SINCE (microseconds on the wall clock,
# as now_us gives them), with exit code 0.
# Usage: expect_exit_zero SINCE CAUSE SECONDS
expect_exit_zero() {
    local since=$1 cause=$2 seconds=$3 status
    while kill -0 "$game_pid" 2>/dev/null; do
        (($(now_us) - since <= seconds * 1000000)) || fail "still running $seconds s after $cause"
        sleep 0.02
    done
    wait "$game_pid"
    status=$?
    game_pid=
    [[ $status -eq 0 ]] || fail "exit code $status after $cause"
}
