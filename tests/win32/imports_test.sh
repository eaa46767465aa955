#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Each program starts on Windows 7: every function in its import table is
# one that windows7_functions.txt lists, and the list names no Windows later
# than 7.
# Usage: imports_test.sh TARNIB.EXE...
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
list="$here/windows7_functions.txt"
status=0
if grep -v '^#' "$list" | awk 'NF && $3 !~ /^(2000|XP|Vista|7)$/ { print; bad = 1 } END { exit !bad }'; then
    echo "FAIL: $list names functions of a Windows later than 7"
    status=1
fi
for exe in "$@"; do
    # objdump -p prints each DLL's name, then one line per function it gives.
    imports=$(x86_64-w64-mingw32-objdump -p "$exe" |
        awk '/^\tDLL Name:/ { dll = $3; next } dll && /^\t[0-9a-f]+\t/ { print dll, $3 } /^$/ { dll = "" }')
    [[ -n $imports ]] || { echo "FAIL: no import table read from $exe"; status=1; continue; }
    missing=$(grep -Fvx -f <(grep -v '^#' "$list" | awk 'NF { print $1, $2 }') <<<"$imports")
    if [[ -n $missing ]]; then
        echo "FAIL: $exe imports what Windows 7 may lack:"
        sed 's/^/  /' <<<"$missing"
        status=1
    else
        echo "$exe: $(wc -l <<<"$imports") functions, all of Windows 7"
    fi
done
exit "$status"
