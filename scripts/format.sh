#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats the C++ sources of the program, its tests, benches and fuzzers
# with clang-format 14 and the repository's .clang-format, or with --check
# lists the files that differ and fails.
# Usage: scripts/format.sh [--check]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
mapfile -t files < <(find hosts platform playfield game ui tests bench fuzz -path tests/web/node_modules -prune -o \
    \( -name '*.cpp' -o -name '*.h' \) -type f -print | sort)

if [[ ${1:-} == --check ]]; then
    unformatted=()
    for file in "${files[@]}"; do
        clang-format-14 --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
    done
    if ((${#unformatted[@]})); then
        echo "Not formatted (run scripts/format.sh): ${unformatted[*]}" >&2
        exit 1
    fi
    echo "${#files[@]} files formatted"
else
    clang-format-14 -i "${files[@]}"
fi
