#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package's relations: it neither depends on nor recommends a sound
# server or the libcanberra output that needs one, which it only suggests,
# and it recommends the Wayland plugin.
# Usage: package_fields_test.sh PACKAGE.deb
set -u
deb=$1
field() { dpkg-deb --field "$deb" "$1"; }
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
sound='pulseaudio|pipewire|libcanberra-pulse'
for name in Depends Pre-Depends Recommends; do
    grep -qE "(^|[ ,|])($sound)([ ,(|]|$)" <<<"$(field "$name")" &&
        fail "$name names a sound server or its output: $(field "$name")"
done
grep -qE '(^|, )libcanberra-pulse(,|$)' <<<"$(field Suggests)" ||
    fail "Suggests does not name libcanberra-pulse: $(field Suggests)"
grep -qE '(^|, )qt6-wayland(,|$)' <<<"$(field Recommends)" ||
    fail "Recommends does not name qt6-wayland: $(field Recommends)"
((failures == 0)) || exit 1
echo "$(basename "$deb") suggests libcanberra-pulse and pulls in no sound server"
