#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the package with apt, checks what a user reaches (the program on
# the games path, its manual pages, the desktop entry), and removes it again.
# A tarnib already installed on the machine is left alone.
# Usage: install_remove_test.sh PACKAGE.deb
set -u
deb=$(realpath "$1")
sudo=()
if [[ $(id -u) -ne 0 ]]; then sudo=(sudo -n); fi

if dpkg-query -W -f='${Status}' tarnib 2>/dev/null | grep -q "install ok installed"; then
    echo "SKIP: tarnib is installed on this machine already"
    exit 0
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
fail() {
    echo "FAIL: $*"
    cat "$log"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq tarnib >/dev/null 2>&1
    exit 1
}

"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >"$log" 2>&1 ||
    fail "apt-get cannot install $deb"
version=$(dpkg-query -W -f='${Version}' tarnib)
# A snapshot's package version adds +git… to the program's.
[[ $(env -u DISPLAY -u WAYLAND_DISPLAY /usr/games/tarnib --version) == "tarnib ${version%%+*}" ]] ||
    fail "/usr/games/tarnib --version does not print the version ${version%%+*} of the package $version"
# A copy under /usr/local, say, would come first; the package's must be among them.
man -aw 6 tarnib | grep -qx /usr/share/man/man6/tarnib.6.gz || fail "man 6 tarnib finds no page"
man -L zh_CN -aw 6 tarnib | grep -qx /usr/share/man/zh_CN/man6/tarnib.6.gz ||
    fail "man -L zh_CN 6 tarnib finds no Chinese page"
warnings=$(LC_ALL=C man --warnings 6 tarnib 2>&1 >/dev/null)
[[ -z $warnings ]] || fail "man 6 tarnib in the C locale warns: $warnings"
grep -qx "Exec=/usr/games/tarnib" /usr/share/applications/io.github.tarnib.Tarnib.desktop ||
    fail "the desktop entry does not start /usr/games/tarnib"

"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq tarnib >"$log" 2>&1 ||
    fail "apt-get cannot remove tarnib"
[[ ! -e /usr/games/tarnib && ! -e /usr/share/doc/tarnib ]] || fail "files are left behind"
echo "tarnib $version installs, starts, has its manual pages and goes away again"
