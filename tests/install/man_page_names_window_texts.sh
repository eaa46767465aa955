#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The translated page gives the window's texts as the window shows them: every
# caption, box title and prompt of the shared texts, access-key marks left out.
# Usage: man_page_names_window_texts.sh TEXTS.h PAGE.gz
set -uo pipefail
page=$(zcat "$2") || exit 1
mapfile -t texts < <(sed -n \
    's/^inline constexpr std::string_view [A-Za-z]*\(Caption\|Title\|Prompt\) = "\(.*\)";$/\2/p' "$1")
if ((${#texts[@]} == 0)); then
    echo "FAIL: no caption, title or prompt found in $1"
    exit 1
fi
missing=()
for text in "${texts[@]}"; do
    grep -qF -- "${text//&/}" <<<"$page" || missing+=("${text//&/}")
done
if ((${#missing[@]})); then
    echo "FAIL: $2 does not name: ${missing[*]}"
    exit 1
fi
echo "$2 names all ${#texts[@]} texts"
