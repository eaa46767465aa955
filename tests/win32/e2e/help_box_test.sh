#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# 帮助 → 操作提示 from the keyboard opens the help box titled with the
# caption: it shows the logic's help text with an OK button and holds the
# game until Escape, which answers it as OK does, closes it.
source "$(dirname "$0")/lib.sh"

start_game
wait_for_piece start
press alt+h
press Return
wait_for_window 10 --name "^${caption//./\\.}\$"
box=$found
shoot
convert "$work/shot.ppm" "$screenshot"
wine "$box_text" help >"$work/box" 2>&1 || fail "the help box is not the logic's: $(tr -d '\r' <"$work/box")"
echo "help box: the logic's text, buttons $(grep '^button' "$work/box" | tr -d '\r' | cut -d' ' -f2- | paste -sd,)"

# Nothing falls for 1.2 s, four fall steps' worth.
read_cells held_from
sleep 1.2
read_cells held_to
cmp -s "$work/held_from.cells" "$work/held_to.cells" || fail "the game went on under the help box"
echo "held under the help box"

focus "$box"
press Escape
wait_for_gone "$box"
expect_running "after the help box"
wait_for_change held_to 5 || fail "the game stayed held after the help box"
echo "going on after Escape"
