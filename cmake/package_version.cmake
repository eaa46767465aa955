# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package's version. A release is the commit tagged v<VERSION>, or
# a tree outside git (a tarball, made from a release's tag): VERSION. Any
# other commit is a snapshot after VERSION,
# VERSION+git<YYYYMMDD>.<HHMMSS>.<commit>, by the commit's time in UTC, so that
# the package of a later commit installs over an earlier one's, on the same
# day too.
# As a script, it prints it: cmake -DSOURCE_DIR=DIR -DVERSION=X.Y -P package_version.cmake
if(CMAKE_SCRIPT_MODE_FILE)
    cmake_minimum_required(VERSION 3.25)
endif()

function(tarnib_package_version source_dir version out)
    set(${out} ${version} PARENT_SCOPE)
    find_package(Git QUIET)
    if(NOT GIT_FOUND)
        return()
    endif()
    # A tarball unpacked inside another clone must not take that clone's commit.
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --show-toplevel
        WORKING_DIRECTORY ${source_dir} RESULT_VARIABLE status
        OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    file(REAL_PATH "${source_dir}" source_dir)
    if(NOT status EQUAL 0 OR NOT top STREQUAL source_dir)
        return()
    endif()
    execute_process(COMMAND ${GIT_EXECUTABLE} tag --points-at HEAD
        WORKING_DIRECTORY ${source_dir} OUTPUT_VARIABLE tags)
    string(REPLACE "\n" ";" tags "${tags}")
    if("v${version}" IN_LIST tags)
        return()
    endif()
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env TZ=UTC
            ${GIT_EXECUTABLE} log -1 --format=%cd.%h --abbrev=7 --date=format-local:%Y%m%d.%H%M%S
        WORKING_DIRECTORY ${source_dir} RESULT_VARIABLE status
        OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(status EQUAL 0 AND commit)
        set(${out} ${version}+git${commit} PARENT_SCOPE)
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    tarnib_package_version(${SOURCE_DIR} ${VERSION} package_version)
    message("${package_version}")
endif()
