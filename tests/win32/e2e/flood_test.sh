#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A burst of Right keys ends when the burst ends: the game goes on while a
# flood of 5,000 comes, and from half a second after the last key of a burst,
# of 5,000 over a second or of 500 at once, no key of it is carried out: no
# sideways move, and the piece falls no faster than a row every 0.4 s, as
# it would if blocked moves were still being made against the wall.
source "$(dirname "$0")/lib.sh"

fall_us=400000
# How long the reads go on after a burst, in microseconds: longer, they show
# for how long a faulty program goes on carrying the burst out.
watch_us=${TARNIB_FLOOD_WATCH_US:-3500000}

# Reads the board while the command given succeeds, writing a line for each
# read into $work/NAME.reads: when the shot began and ended, and the falling
# piece's top row and left column.
# Usage: follow NAME COMMAND...
follow() {
    local name=$1
    shift
    while "$@"; do
        read_cells now
        echo "$shot_us $(now_us) $(top_row now) $(piece_column now)" >>"$work/$name.reads"
        expect_running "during $name"
    done
}
sending() { kill -0 "$keys_pid" 2>/dev/null; }
until_us() { (($(now_us) < $1)); }

# Waits for a piece in the upper half of the well, seconds from landing; a
# loaded machine's reads, each slower than a row, may miss its first rows.
wait_for_high_piece() {
    local since=$(now_us)
    while read_cells top && (($(top_row top) > 8 && $(now_us) - since < 20000000)); do :; done
    (($(top_row top) <= 8)) || fail "no piece in the upper half for 20 s"
}

# Checks the reads of NAME from half a second after LAST_US (when the last
# key was sent) on, and from the first change after it, and prints when the
# last sideways move showed.
# Usage: expect_burst_over NAME LAST_US
expect_burst_over() {
    local name=$1 last_us=$2 verdict
    verdict=$(awk -v last="$last_us" -v calm=$((last_us + 500000)) -v fall="$fall_us" '
        { start[NR] = $1; end[NR] = $2; top[NR] = $3; column[NR] = $4 }
        # The last key may be carried out, and a loaded machine may take
        # longer to take the burst in: the check begins after its first
        # change too.
        NR > 1 && !changed && $3 " " $4 != top[NR - 1] " " column[NR - 1] { changed = 1; if ($2 > calm) calm = $2 }
        END {
            first = 0
            for (i = 2; i <= NR; ++i) {
                # A higher top row is a new piece, with a run of reads of its own.
                if (top[i] < top[i - 1]) { first = 0; continue }
                # Lower down, landed blocks beside the piece may share its rows.
                if (column[i] != column[i - 1] && top[i] <= 11) {
                    moved = end[i]
                    if (start[i - 1] >= calm) fault = "a sideways move from column " column[i - 1] " to " column[i]
                }
                if (start[i - 1] < calm) continue
                if (!first) first = i - 1
                rows = top[i] - top[first]
                if (rows * fall > end[i] - start[first] + fall && !fault) {
                    fault = rows " rows in " int((end[i] - start[first]) / 1000) " ms"
                }
            }
            printf "%s: the last sideways move showed %d ms after the last key", fault ? fault : "ok", moved ? (moved - last) / 1000 : 0
        }' "$work/$name.reads")
    [[ $verdict == ok:* ]] || {
        awk -v last="$last_us" '{ print int(($1 - last) / 1000) " ms: row " $3 ", column " $4 }' "$work/$name.reads" || :
        fail "$name: $verdict, half a second after the last key"
    }
    echo "$name: ${verdict#ok: }"
}

start_game
wait_for_high_piece
sent=$("$here/burst.py" Right 500) || fail "the burst could not be sent"
last_us=$(now_us)
follow after_burst until_us $((last_us + watch_us))
echo "500 Rights sent in $((sent / 1000)) ms"
expect_burst_over after_burst "$last_us"

# On a piece of its own: the burst moved the last one a column at most.
wait_for_high_piece

# A flood as the keyboard's repeat at its fastest would never send it.
xdotool key --repeat 5000 --delay 0 Right &
keys_pid=$!
flood_us=$(now_us)
follow flood sending
last_us=$(now_us)
wait "$keys_pid" || fail "xdotool could not send the flood"
# The game went on: the piece moved or fell between two reads of the flood's.
longest=$(awk 'NR > 1 && $3 " " $4 != was { moves++; if ($1 - since > gap) gap = $1 - since; since = $1 }
    NR == 1 { since = $1 } { was = $3 " " $4 } END { print moves ? int(gap / 1000) : -1 }' "$work/flood.reads")
((longest >= 0)) || fail "the board stood still while the flood came"
echo "5,000 Rights sent in $(((last_us - flood_us) / 1000)) ms; the board changed while they came, at most $longest ms apart"
follow after_flood until_us $((last_us + watch_us))
expect_burst_over after_flood "$last_us"

take_screenshot
