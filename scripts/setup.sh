#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing, quietly; apt's output goes to
# a log file ($TARNIB_SETUP_LOG, else build-logs/setup.log), named on failure.
# A failure is said in one line on standard error, with the log's name.
# Usage: scripts/setup.sh play        what building and playing need
#        scripts/setup.sh web         what building and serving the web page need
#        scripts/setup.sh package     what building the Debian package needs
#        scripts/setup.sh windows     what cross-building the Windows program needs
#        scripts/setup.sh test        all of that and every tool of the test suite
#        scripts/setup.sh BUILD-DIR [cmake options...]
#                                     the test packages, then configure and
#                                     build BUILD-DIR (output into the log)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
log="${TARNIB_SETUP_LOG:-$root/build-logs/setup.log}"
mkdir -p "$(dirname "$log")"
# The terminal, for what stops this script while apt's output goes to the log.
exec 3>&2

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

# Building the program: compiler, CMake, Qt 6 Widgets, Xlib/XCB, libcanberra.
build_packages=(g++ make cmake pkg-config qt6-base-dev libx11-dev libxcb1-dev libcanberra-dev)
# Running it: the platform plugins, a Chinese font, the sound theme with the
# beep and the Wayland plugin.
run_packages=(qt6-qpa-plugins qt6-wayland fonts-wqy-zenhei sound-theme-freedesktop)
# The beep's PulseAudio output, where a sound server runs for it to reach;
# on a machine without one it would pull in a whole server.
if installed pulseaudio || installed pipewire-pulse; then run_packages+=(libcanberra-pulse); fi
# Building the web page with Emscripten and serving it with Python.
web_packages=(emscripten cmake make python3)
# Cross-building the Windows programs: MinGW-w64 with posix threads for
# 32-bit and 64-bit Windows, ImageMagick with its SVG coder for the icon's
# 16-colour images, the icon tool and zip for the downloads.
windows_packages=(g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix cmake make
    imagemagick libmagickcore-6.q16-6-extra icoutils zip)
# Their tests: Wine, GoogleTest's sources to build for Windows, a CJK font for
# Wine to draw the Chinese texts with; Wine for 32-bit programs comes from
# the i386 architecture.
windows_test_packages=(wine wine64 googletest fonts-wqy-zenhei)
windows_test_i386_packages=(wine32:i386)
# Building the Debian package (dpkg-buildflags, dpkg-shlibdeps, file).
package_packages=(dpkg-dev file)
# The test suite: GoogleTest, Google Benchmark, clang for the fuzzers and the
# format check, X and Wayland servers with a window manager and a sound
# server, input and screenshot tools, validators and lintian; Qt 5's tetrix
# example, which the start-up benchmark runs side by side.
test_packages=(
    qt6-base-private-dev libgtest-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format-14
    xvfb openbox xdotool x11-utils imagemagick weston pulseaudio pulseaudio-utils libcanberra-pulse sox
    desktop-file-utils appstream lintian man-db procps
    chromium firefox-esr
    qtbase5-examples
)
# The page's tests run on node with npm's modules. A node from elsewhere
# brings its own npm, which Debian's npm would conflict with.
node_packages=(nodejs npm)

# One line on the terminal, with the log's name; the log records it too.
fail() {
    echo "$*" >>"$log"
    echo "$*; the whole output is in $log" >&3
    exit 1
}

# Asked before the first command that needs root, on the terminal, where sudo
# also asks for its password: a refusal said in the log alone goes unseen.
may_be_root=
check_root() {
    [[ $(id -u) -eq 0 || -n $may_be_root ]] && return 0
    command -v sudo >/dev/null ||
        fail "Installing needs root, or sudo, which is not installed"
    sudo -v 2>>"$log" || fail "Installing needs root, or sudo, which refused $(id -un)"
    may_be_root=1
}

as_root() {
    if [[ $(id -u) -ne 0 ]]; then sudo "$@"; else "$@"; fi
}

# Installs the named packages that are missing: WHAT [apt options] -- PACKAGES...
install_missing() {
    local what=$1
    shift
    local -a options=()
    while [[ $1 != -- ]]; do options+=("$1"); shift; done
    shift
    local -a missing=()
    local package
    for package in "$@"; do
        installed "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing $what: ${missing[*]}"
    check_root
    {
        as_root apt-get update -q &&
            as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
                "${options[@]}" "${missing[@]}"
    } >>"$log" 2>&1 || fail "apt-get could not install the packages"
}

install_play() {
    # What play needs is named in full, so recommended extras stay out.
    install_missing "the build and run dependencies" --no-install-recommends -- \
        "${build_packages[@]}" "${run_packages[@]}"
}

install_web() {
    install_missing "the web build's dependencies" --no-install-recommends -- "${web_packages[@]}"
}

install_package() {
    install_missing "what packaging needs" --no-install-recommends -- \
        "${build_packages[@]}" "${package_packages[@]}"
}

install_windows() {
    install_missing "the Windows build's dependencies" --no-install-recommends -- \
        "${windows_packages[@]}"
}

install_test() {
    install_play
    install_web
    install_windows
    install_missing "the Windows tests' dependencies" --no-install-recommends -- \
        "${windows_test_packages[@]}"
    # The next apt-get update fetches the i386 lists too.
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        check_root
        as_root dpkg --add-architecture i386 >>"$log" 2>&1 || fail "dpkg could not add the i386 architecture"
    fi
    install_missing "32-bit Wine" --no-install-recommends -- "${windows_test_i386_packages[@]}"
    # Recommends stay in: ImageMagick reads SVG through one.
    install_missing "the test tools" -- "${package_packages[@]}" "${test_packages[@]}"
    command -v npm >/dev/null || install_missing "node and npm" -- "${node_packages[@]}"
}

case "${1:-}" in
    play) install_play ;;
    web) install_web ;;
    package) install_package ;;
    windows) install_windows ;;
    test) install_test ;;
    "" | -*)
        echo "Usage: scripts/setup.sh play | web | package | windows | test | BUILD-DIR [cmake options...]" >&2
        exit 2 ;;
    *)
        build=$1
        shift
        install_test
        {
            cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" &&
                cmake --build "$build" -j"$(nproc)"
        } >>"$log" 2>&1 || {
            tail -n 30 "$log" >&2
            fail "Building $build failed"
        } ;;
esac
