#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Each zip as a Windows user unpacks it: tarnib.exe, LICENSE and README.txt,
# the texts with Windows line ends, and README.txt marked as UTF-8 so that
# Notepad shows its Chinese, with its version filled in.
# Usage: zip_test.sh ZIP...
set -u
status=0
failed() {
    echo "FAIL: $*"
    status=1
}
for zip in "$@"; do
    names=$(unzip -Z1 "$zip" | sort | paste -sd' ')
    [[ $names == "LICENSE README.txt tarnib.exe" ]] || failed "$zip holds $names"
    [[ $(unzip -p "$zip" README.txt | head -c 3 | xxd -p) == efbbbf ]] ||
        failed "$zip's README.txt has no UTF-8 byte-order mark"
    for text in LICENSE README.txt; do
        bare=$(unzip -p "$zip" "$text" | grep -c $'[^\r]$\|^$')
        ((bare == 0)) || failed "$zip's $text has $bare lines that do not end in CR LF"
    done
    ! unzip -p "$zip" README.txt | grep -q '@' || failed "$zip's README.txt has a placeholder left"
    ((status == 0)) && echo "$zip: $names; README.txt in UTF-8 with its mark"
done
exit "$status"
