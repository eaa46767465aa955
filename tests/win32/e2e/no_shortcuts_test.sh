#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program's menus offer no shortcuts, so F1 and Ctrl+Q are keys
# like any other: each goes into the latch over the key before it. Down,
# Left and then one of them, sent together, leave the piece in its column,
# where Left would move it had the last key been kept from the latch; and
# Ctrl+Q ends nothing.
source "$(dirname "$0")/lib.sh"

start_game
wait_for_piece start

# Reads the board until the falling piece has gone down two more rows: by
# then every pass that took the keys has come and gone.
wait_two_rows() {
    local from=$1 since=$(now_us)
    while read_cells after && (($(top_row after) < from + 2 && $(now_us) - since < 5000000)); do :; done
}

for key in F1 ctrl+q; do
    # A pass may begin between two of the keys, and the last then comes
    # alone: a fault moves the piece every time, so one try of three that
    # keeps its column is the proof.
    kept=
    for _ in 1 2 3; do
        since=$(now_us)
        while read_cells before && (($(top_row before) > 5 && $(now_us) - since < 20000000)); do :; done
        (($(top_row before) <= 5)) || fail "no piece near the top for 20 s"
        press --delay 0 Down Left "$key"
        wait_two_rows "$(top_row before)"
        (($(top_row after) > $(top_row before))) || continue
        if (($(piece_column after) == $(piece_column before))); then
            kept=yes
            break
        fi
        echo "$key: the piece went from column $(piece_column before) to $(piece_column after); again"
    done
    [[ -n $kept ]] || fail "Down, Left, $key carried out the Left: $key never reached the latch"
    expect_running "after $key"
    echo "Down, Left, $key: the piece kept column $(piece_column before)"
done
