# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# A private X server on a display that Xvfb picks itself, so that runs side
# by side never meet: start_private_x DIRECTORY [WIDTHxHEIGHTxDEPTH] sets
# $xvfb_pid and exports DISPLAY, or returns 1 with Xvfb's complaint in
# DIRECTORY/xvfb.log. The server never resets: it would refuse the next
# client for a moment whenever its last one ended.
start_private_x() {
    local dir=$1 screen=${2:-1280x1024x24}
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 300); do
        if [[ -s $dir/display ]]; then
            DISPLAY=:$(head -n 1 "$dir/display")
            export DISPLAY
            unset WAYLAND_DISPLAY
            return 0
        fi
        kill -0 "$xvfb_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
