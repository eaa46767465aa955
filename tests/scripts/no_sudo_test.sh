#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/play.sh run by a user who may not install: it names what is missing,
# then says on the terminal, in one line with the log's name, that installing
# needs root or sudo, and exits 1. The user is nobody, without a terminal, so
# no sudo can let it in; a package is missing for real in a mount namespace of
# the test's own, whose dpkg database lacks sound-theme-freedesktop.
# Needs root, to make the namespace; skipped (77) without.
# Usage: no_sudo_test.sh SOURCE-DIR
set -u
source_dir=$(realpath "$1")
if [[ $(id -u) -ne 0 ]] || ! unshare --mount true 2>/dev/null; then
    echo "SKIP: making a mount namespace needs root"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
tree=$work/tree
mkdir "$tree"
cp -r "$source_dir/scripts" "$tree/"
chown -R nobody:nogroup "$tree"
awk -v RS= -v ORS='\n\n' '!/^Package: sound-theme-freedesktop\n/' /var/lib/dpkg/status >"$work/status"

unshare --mount --propagation private /bin/sh -c '
    mount --bind "$1" /var/lib/dpkg/status || exit 99
    exec setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env -i PATH=/usr/bin:/bin HOME=/nonexistent LC_ALL=C.UTF-8 setsid -w "$2/scripts/play.sh"
' sh "$work/status" "$tree" >"$work/out" 2>"$work/err" </dev/null
status=$?
log=$tree/build-play/play.log
if ((status != 1)) ||
    [[ $(cat "$work/out") != "Installing the build and run dependencies: "*sound-theme-freedesktop* ]] ||
    [[ $(cat "$work/err") != "Installing needs root, or sudo, which "*"; the whole output is in $log" ]] ||
    ! grep -q "^Installing needs root, or sudo" "$log"; then
    echo "FAIL: status $status, and not the missing packages, then one line naming $log:"
    cat "$work/out" "$work/err"
    exit 1
fi
echo "play.sh, as nobody: $(cat "$work/err")"
