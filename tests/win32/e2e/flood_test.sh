#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A flood of 5,000 keys holds nothing: while it comes, the piece goes on
# falling a row every 0.4 s and the screen shows it.
source "$(dirname "$0")/lib.sh"

start_game
wait_for_piece start

# A letter is no command, so nothing but the falls changes the board.
xdotool key --repeat 5000 --delay 0 a &
keys_pid=$!
flood_us=$(now_us)
read_cells seen
seen_us=$shot_us
longest_gap=0
longest_read=0
reads=0
sent_us=$flood_us
# Until the flood has been sent and a second more, for four seconds and four
# reads at least.
while kill -0 "$keys_pid" 2>/dev/null || (($(now_us) - sent_us < 1000000)) ||
    (($(now_us) - flood_us < 4000000 || reads < 4)); do
    kill -0 "$keys_pid" 2>/dev/null && sent_us=$(now_us)
    read_cells now
    read_us=$(($(now_us) - shot_us))
    ((read_us > longest_read)) && longest_read=$read_us
    reads=$((reads + 1))
    if ! cmp -s "$work/seen.cells" "$work/now.cells"; then
        gap=$((shot_us - seen_us))
        ((gap > longest_gap)) && longest_gap=$gap
        cp "$work/now.cells" "$work/seen.cells"
        seen_us=$shot_us
    fi
    expect_running "during the flood"
done
wait "$keys_pid" || fail "xdotool could not send the flood"
gap=$((shot_us - seen_us))
((gap > longest_gap)) && longest_gap=$gap
# A change shows at the next read after it: one fall step and two reads.
limit=$((400000 + 2 * longest_read + 100000))
echo "flood sent in $(((sent_us - flood_us) / 1000)) ms; $reads reads of up to $((longest_read / 1000)) ms;" \
    "the board stood still for $((longest_gap / 1000)) ms at most"
((longest_gap <= limit)) || fail "the board stood still for $((longest_gap / 1000)) ms, over $((limit / 1000))"
take_screenshot
