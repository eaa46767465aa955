#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window as the screen shows it: its title and client size, both panels'
# interiors in place, the first piece at the top middle, falling a row every
# 0.4 s.
source "$(dirname "$0")/lib.sh"

start_game

# Wine's X window is the client area with the menu bar above it; the frame
# is the window manager's.
eval "$(xdotool getwindowgeometry --shell "$window")"
[[ $WIDTH -eq 632 ]] || fail "the client area is $WIDTH pixels wide, not 632"
client_left=$X
client_top=$((Y + HEIGHT - 431))
((client_top > Y)) || fail "no menu bar above the client area"
[[ $play_top -eq $client_top ]] || fail "the playfield starts at $play_top, not at the client's top $client_top"
[[ "$((next_left - client_left)) $((next_top - client_top)) $next_width $next_height" == "63 23 105 97" ]] ||
    fail "picNext's interior is at $((next_left - client_left)),$((next_top - client_top)) ${next_width}x$next_height"
[[ "$((play_left - client_left)) $play_width $play_height" == "248 290 400" ]] ||
    fail "picPlay's interior is at $((play_left - client_left)),0 ${play_width}x$play_height"
echo "window: client 632x431, panels in place"

# The first piece: its box spans columns 6 to 8 from row 1.
wait_for_piece first
(($(blocks first) > 0)) || fail "no piece appeared"
first_left=$(left_column first)
((first_left >= 6 && first_left <= 8)) || fail "the first piece starts in column $first_left"
# Reading the panels took a moment, in which it may have fallen a row or two.
fallen=$(((shot_us - window_us) / 400000 + 1))
(($(top_row first) <= 1 + fallen)) ||
    fail "the first piece was first seen at row $(top_row first), $fallen rows' time after the window"
if cut -c1-5,9-12 "$work/first.cells" | grep -q '#'; then fail "the first piece lies outside columns 6-8"; fi
echo "spawn: at the top middle"

# Gravity: the time from the first sight of one row to the first sight of a
# row eight further down; both are first sights, so the shots' delay cancels.
start_us=$(now_us)
while :; do
    read_cells falling
    (($(lowest_row falling) > $(lowest_row first))) && break
    (($(now_us) - start_us < 3000000)) || fail "the first piece did not fall in 3 s"
done
from_row=$(lowest_row falling)
from_us=$shot_us
while :; do
    read_cells falling
    row=$(lowest_row falling)
    ((row >= from_row + 8)) && break
    (($(now_us) - from_us < 10000000)) || fail "the piece went from row $from_row only to $row in 10 s"
done
per_row=$(((shot_us - from_us) / (row - from_row) / 1000))
((per_row >= 340 && per_row <= 460)) || fail "a row per $per_row ms, not 400"
echo "gravity: a row per $per_row ms"
take_screenshot
