#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A terminal without a UTF-8 locale typesets a page for plain ASCII, where
# any other character is lost; the page that every locale falls back to
# therefore holds none, written out or as a troff escape.
# Usage: man_page_is_ascii.sh PAGE.gz
set -uo pipefail
source=$(zcat "$1") || exit 1
others=$(LC_ALL=C grep -nE '[^[:print:][:space:]]|\\\[u[0-9A-Fa-f]{4}' <<<"$source")
if [[ -n $others ]]; then
    echo "FAIL: $1 has characters outside ASCII:"
    echo "$others"
    exit 1
fi
echo "$1 is plain ASCII"
