#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The arrow keys on the falling piece, read from the screen: Left and Right
# move it a column, with Alt held too; Up turns it, Down takes it a row
# further at once.
source "$(dirname "$0")/lib.sh"

start_game
wait_for_piece start

# Each arrow is pressed after the piece was read, and the piece is read
# again until its column changes; a gravity step may come between, which
# changes rows, not columns. Where a slow machine's reads let the piece
# land first, the next piece takes the key again.
expect_column() {
    local key=$1 change=$2 before after since
    for _ in 1 2 3; do
        read_cells before
        before=$(piece_column before)
        press "$key"
        since=$(now_us)
        while :; do
            read_cells after
            after=$(piece_column after)
            ((after != before || $(now_us) - since > 5000000)) && break
        done
        (($(top_row after) >= $(top_row before))) && break
    done
    [[ $after -eq $((before + change)) ]] || fail "$key took the piece from column $before to $after"
    echo "$key: column $before to $after"
}
expect_column Left -1
# With Alt the key comes as a system key, and it is latched all the same.
expect_column alt+Left -1
expect_column Right 1

# The falling piece's cells as a shape, whatever its place: the three rows
# of its box from its top row (a piece landed earlier lies further down),
# cut to its columns.
shape() {
    awk -v top="$(top_row "$1")" \
        'NR >= top && NR < top + 3 && /#/ { rows[++n] = $0; i = index($0, "#"); if (!m || i < m) m = i }
         END { for (r = 1; r <= n; ++r) { line = substr(rows[r], m); sub(/\.*$/, "", line); print line } }' \
        "$work/$1.cells"
}
# The 90 degree clockwise turn of a shape read by shape().
turned() {
    awk '{ rows[NR] = $0; if (length($0) > w) w = length($0) }
         END { for (c = 1; c <= w; ++c) { line = "";
                 for (r = NR; r >= 1; --r) { ch = substr(rows[r], c, 1); line = line (ch == "" ? "." : ch) }
                 print line } }' | sed 's/\.*$//'
}
# Only a piece that looks different turned shows a turn; a run of single
# cells may take a while.
since=$(now_us)
while read_cells before; do
    # Far enough from the floor that it cannot land before the turn shows,
    # and clear of the blocks landed there.
    (($(top_row before) <= 10)) && [[ "$(shape before | turned)" != "$(shape before)" ]] && break
    (($(now_us) - since < 30000000)) || fail "no piece high in the well that a turn changes for 30 s"
done
press Up
since=$(now_us)
while read_cells after && [[ "$(shape after)" == "$(shape before)" ]] &&
    (($(now_us) - since < 5000000)); do :; done
[[ "$(shape after)" == "$(shape before | turned)" ]] ||
    fail "Up turned $(tr '\n' '/' <"$work/before.cells") into $(tr '\n' '/' <"$work/after.cells"): $(shape after | tr '\n' '/'), not $(shape before | turned | tr '\n' '/')"
echo "Up: turned"

# Down three times in well under a second: three rows at least, where
# gravity alone would make one or two. The falling piece is the topmost; a
# new one at the top means it landed first, and the next piece tries again.
for _ in 1 2 3; do
    read_cells before
    press --delay 150 Down Down Down
    read_cells after
    moved=$(($(top_row after) - $(top_row before)))
    ((moved >= 0)) && break
done
((moved >= 3)) || fail "three Downs moved the piece $moved rows"
echo "Down: $moved rows"

press alt+F4
expect_clean_exit "$(now_us)" "Alt+F4"
