# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# A private X server for the Windows tests and bench, on the first free
# display of :51 to :59 ($TARNIB_WIN32_DISPLAYS to choose others): the other
# suites let Xvfb pick the lowest free one, so the two never race for a
# number. start_windows_x DIRECTORY [WIDTHxHEIGHTxDEPTH] sets $xvfb_pid and
# exports DISPLAY, or returns 1 with the last complaint in DIRECTORY/xvfb.log.
# The server never resets: it would refuse the next client for a moment
# whenever its last one ended.
start_windows_x() {
    local dir=$1 screen=${2:-1280x1024x24} number
    for number in ${TARNIB_WIN32_DISPLAYS:-$(seq 51 59)}; do
        [[ -e /tmp/.X$number-lock ]] && continue
        rm -f "$dir/display"
        Xvfb ":$number" -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset \
            3>"$dir/display" 2>"$dir/xvfb.log" &
        xvfb_pid=$!
        for _ in $(seq 300); do
            if [[ -s $dir/display ]]; then
                export DISPLAY=":$number"
                unset WAYLAND_DISPLAY
                return 0
            fi
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.1
        done
        # Taken meanwhile by another server, or never ready.
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    done
    return 1
}
