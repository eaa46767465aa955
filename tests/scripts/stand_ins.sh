# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the scripts' tests: a copy of the scripts in a scratch tree, so
# that their build folders and logs land there, and stand-ins on PATH for the
# commands they run. Every package counts as installed, and CMake records its
# calls to $CALLS and fails unless CMAKE_STATUS=0.
# Usage: make_tree SOURCE-DIR WORK-DIR   (sets tree, and PATH)
make_tree() {
    local source_dir=$1 work=$2
    tree=$work/tree
    mkdir -p "$tree/hosts/win32" "$work/bin"
    cp -r "$source_dir/scripts" "$tree/"
    cp "$source_dir/CMakeLists.txt" "$source_dir/LICENSE" "$tree/"
    cp "$source_dir/hosts/win32/README.txt.in" "$tree/hosts/win32/"
    stand_in dpkg-query 'printf "install ok installed"'
    stand_in dpkg 'echo i386'
    stand_in dpkg-buildflags 'echo -O2'
    stand_in npm 'exit 0'
    stand_in node 'exit 0'
    stand_in emcmake 'exec "$@"'
    # Prints a run's marker into the log; a successful build leaves a program.
    stand_in cmake 'echo "cmake $* (run ${RUN:-})" | tee -a "$CALLS"
        [[ ${CMAKE_STATUS:-1} == 0 ]] || exit 1
        if [[ $1 == --build ]]; then mkdir -p "$2/hosts/win32"; : >"$2/hosts/win32/tarnib.exe"; fi'
    PATH="$work/bin:$PATH"
}

stand_in() {
    printf '#!/bin/bash\n%s\n' "$2" >"$work/bin/$1"
    chmod +x "$work/bin/$1"
}
