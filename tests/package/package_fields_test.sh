#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package's relations. It neither depends on nor recommends a sound
# server or the libcanberra output that needs one, which it only suggests,
# and it recommends the Wayland plugin. Then apt, with its default options,
# installs it into empty roots, as a simulation against this machine's
# package lists: alone it pulls in no sound server, and beside each of
# Debian's desktop tasks the beep has a way to the server that the task
# runs, libcanberra's PulseAudio driver or else ALSA's pulse plugin, which
# its ALSA driver plays through.
# Usage: package_fields_test.sh PACKAGE.deb
set -u
deb=$(realpath "$1")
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

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: >"$work/status"
# The packages that apt would install into an empty root with PACKAGES.
installed_with() {
    apt-get -s -q -o Dir::State::status="$work/status" \
        -o APT::Architectures::="$(dpkg --print-architecture)" install "$@" 2>&1 |
        awk '/^Inst / { print $2 } /^E: / { print "apt:" $0 }'
}
has() { grep -qx "$1" "$work/$2"; }
tasks=(gnome gnome-flashback kde xfce lxqt lxde cinnamon mate)
# Each desktop takes apt a while to resolve; four at a time.
installed_with "$deb" >"$work/alone" &
for task in "${tasks[@]}"; do
    (($(jobs -r | wc -l) >= 4)) && wait -n
    installed_with "task-$task-desktop" "$deb" >"$work/$task" &
done
wait
grep '^apt:' "$work/alone" && fail "apt cannot install the package alone"
for server in pulseaudio pipewire-pulse pipewire libcanberra-pulse; do
    has "$server" alone && fail "the package alone pulls in $server"
done
for task in "${tasks[@]}"; do
    if grep '^apt:' "$work/$task"; then
        fail "apt cannot install task-$task-desktop with the package"
    elif ! has pulseaudio "$task" && ! has pipewire-pulse "$task"; then
        fail "task-$task-desktop runs no sound server"
    elif ! has libcanberra0 "$task" || ! { has libcanberra-pulse "$task" ||
        has libasound2-plugins "$task"; }; then
        fail "beside task-$task-desktop the beep has no way to the server"
    fi
done
((failures == 0)) || exit 1
echo "$(basename "$deb") pulls in no sound server, and beside each desktop task the beep reaches it"
