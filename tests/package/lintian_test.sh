#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package passes lintian: no error, no warning, and none of the hardening
# notes that a build without Debian's flags earns (those are only infos).
# Usage: lintian_test.sh PACKAGE.deb
set -u
deb=$1
report=$(lintian --display-info --tag-display-limit 0 "$deb" 2>&1)
status=$?
[[ -n $report ]] && echo "$report"
if ((status != 0)) && ! grep -qE '^[EWI]: ' <<<"$report"; then
    echo "FAIL: lintian could not check $deb (status $status)"
    exit 1
fi
if grep -qE '^[EW]: |^I: [^ ]+: (hardening-|binary-has-unneeded-section)' <<<"$report"; then
    echo "FAIL: lintian finds fault with $deb"
    exit 1
fi
echo "lintian passes $(basename "$deb")"
