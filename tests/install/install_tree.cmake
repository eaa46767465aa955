# SPDX-License-Identifier: GPL-3.0-or-later
# Installs BUILD_DIR under its configured PREFIX into the empty tree ROOT, as
# a package build does with DESTDIR, and fails unless the tree holds exactly
# the expected files and the desktop entry starts the installed program.
file(REMOVE_RECURSE ${ROOT})
set(ENV{DESTDIR} ${ROOT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR}
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(desktop share/applications/io.github.tarnib.Tarnib.desktop)
file(RELATIVE_PATH program ${PREFIX} ${PROGRAM})
set(expected
    ${program}
    ${desktop}
    share/metainfo/io.github.tarnib.Tarnib.metainfo.xml
    share/icons/hicolor/scalable/apps/tarnib.svg
    share/man/man6/tarnib.6.gz
    share/man/zh_CN/man6/tarnib.6.gz
    share/doc/tarnib/copyright
    share/doc/tarnib/changelog.gz)
foreach(size 16 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/tarnib.png)
endforeach()
list(SORT expected)

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${ROOT}${PREFIX} ${ROOT}/*)
list(SORT installed)
if(NOT installed STREQUAL expected)
    string(REPLACE ";" "\n  " installed "${installed}")
    string(REPLACE ";" "\n  " expected "${expected}")
    message(FATAL_ERROR "installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()

file(STRINGS ${ROOT}${PREFIX}/${desktop} exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=${PROGRAM}")
    message(FATAL_ERROR "the desktop entry says ${exec}, the program is ${PROGRAM}")
endif()
message(STATUS "installed into ${ROOT}${PREFIX}")
