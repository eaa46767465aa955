#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# At a scale factor, every device pixel of both panels' frames is painted on a
# new window, each side shows its two lines, and a resize changes none of
# them. After a few pieces have landed, every cell on the screen is either
# empty blue or a block with a one-pixel black frame and an inside of the same
# size as every other block's, and no black pixel lies anywhere else on the
# playfield.
# Usage: scale_test.sh TARNIB SEND-DELETE-WINDOW PLAYFIELD-CELLS SCREENSHOT.png SCALE PANEL-FRAMES
source "$(dirname "$0")/lib.sh"
scale=$1
panel_frames=$2
game_environment=(QT_SCALE_FACTOR="$scale")
# Room for the whole window at scale 3.
screen_size=2048x1536

# Reads both panels' frames off a shot of the main window into
# $work/NAME.frames (see panel_frames.cpp); fails on a damaged frame.
# Usage: read_frames NAME
read_frames() {
    local shot=$work/$1.png
    import -window "$window" "$shot" || fail "no shot of the window"
    "$panel_frames" "$shot" "$scale" >"$work/$1.frames" 2>"$work/$1.damage" || {
        cp "$shot" "$screenshot"
        fail "the frames at scale $scale are damaged ($1); see $screenshot:
$(cat "$work/$1.damage")"
    }
}

# Usage: same_frames NAME1 NAME2
same_frames() {
    local changed
    changed=$(diff "$work/$1.frames" "$work/$2.frames" | grep -c '^>')
    ((changed == 0)) || fail "$changed pixels of the frames changed from $1 to $2:
$(diff "$work/$1.frames" "$work/$2.frames" | head -n 10)"
}

start_game
sleep 0.5
read_frames new
hold_key Down
# Each piece takes a second or two down the well; the count is read while
# the keys go on, so a piece may be half drawn: a damaged read counts none.
enough_landed() {
    import -window "$window" "$work/landing.png" || return 1
    "$playfield_cells" "$work/landing.png" "$scale" >"$work/landing.cells" 2>/dev/null || return 1
    (($(tr -cd '#' <"$work/landing.cells" | wc -c) >= 12))
}
wait_until 120 "fewer than 12 blocks landed in 120 s" enough_landed
stop_keys
# Alt alone holds the game, so the shot catches no piece half drawn.
press alt
sleep 0.5
take_screenshot
read_playfield "$scale" landed
blocks=$(tr -cd '#' <"$work/landed.cells" | wc -c)
((blocks >= 8)) || fail "only $blocks blocks landed:
$(cat "$work/landed.cells")"
cat "$work/landed.cells"
read_frames landed
same_frames new landed
# Nothing in the window moves with its size; the frames must look the same
# after it grew and after it shrank back.
read -r width height < <(xdotool getwindowgeometry "$window" |
    sed -n 's/^ *Geometry: \([0-9]*\)x\([0-9]*\)$/\1 \2/p')
[[ -n $width ]] || fail "no geometry of the window"
for size in "$((width + 150)) $((height + 90))" "$width $height"; do
    # shellcheck disable=SC2086
    xdotool windowsize --sync "$window" $size || fail "could not resize the window to $size"
    sleep 0.5
    read_frames "resized-${size// /x}"
    same_frames new "resized-${size// /x}"
done
close_window
