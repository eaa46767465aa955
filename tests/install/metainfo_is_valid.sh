#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Strict validation of the installed metainfo together with its desktop entry.
# AppStream before 1.0 does not know <developer>, which software centres now
# ask for in place of <developer_name>; that one report is let through, any
# other report fails.
# Usage: metainfo_is_valid.sh INSTALLED-PREFIX-DIR
set -u
output=$(appstreamcli validate-tree --no-net --strict --explain "$1" 2>&1)
status=$?
echo "$output"
[[ $status -eq 0 ]] && exit 0
issues=$(grep -E '^ *[EWI]: ' <<<"$output")
others=$(grep -vE '^ *I: [^ ]+: unknown-tag developer$' <<<"$issues")
if [[ -n $issues && -z $others ]]; then
    echo "only <developer> is unknown to this AppStream $(appstreamcli --version | sed 's/.*: //')"
    exit 0
fi
exit 1
