# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the program where a freedesktop desktop finds it, and packages it.
include(GNUInstallDirs)

# Games go apart from other programs, as the Filesystem Hierarchy Standard has it.
set(TARNIB_INSTALL_GAMESDIR games CACHE STRING "Directory for the program, under the prefix")
cmake_path(ABSOLUTE_PATH TARNIB_INSTALL_GAMESDIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX}
           OUTPUT_VARIABLE TARNIB_PROGRAM_DIR)
# The desktop entry names the program by its full path: the games directory
# is not on every PATH. The prefix is therefore fixed when configuring.
set(TARNIB_EXEC ${TARNIB_PROGRAM_DIR}/tarnib)

set(data ${CMAKE_CURRENT_BINARY_DIR}/data)
configure_file(data/io.github.tarnib.Tarnib.desktop.in
               ${data}/io.github.tarnib.Tarnib.desktop @ONLY)
configure_file(data/io.github.tarnib.Tarnib.metainfo.xml.in
               ${data}/io.github.tarnib.Tarnib.metainfo.xml @ONLY)
configure_file(docs/tarnib.6.in ${data}/tarnib.6 @ONLY)
configure_file(docs/tarnib.zh_CN.6.in ${data}/tarnib.zh_CN.6 @ONLY)
configure_file(data/changelog.in ${data}/changelog @ONLY)

# Debian wants the manual page and the changelog compressed, and without the
# time stamp that would make every build differ.
foreach(document tarnib.6 tarnib.zh_CN.6 changelog)
    add_custom_command(OUTPUT ${data}/${document}.gz
        COMMAND gzip -9nkf ${data}/${document}
        DEPENDS ${data}/${document} VERBATIM)
endforeach()
add_custom_target(documents ALL
    DEPENDS ${data}/tarnib.6.gz ${data}/tarnib.zh_CN.6.gz ${data}/changelog.gz)

install(TARGETS tarnib RUNTIME DESTINATION ${TARNIB_INSTALL_GAMESDIR})
# A stripped install (the package's) drops the compiler's .comment and the
# .note section too, as Debian's own tools strip.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}${TARNIB_PROGRAM_DIR}/tarnib\" COMMAND_ERROR_IS_FATAL ANY)
endif()")
install(FILES ${data}/io.github.tarnib.Tarnib.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${data}/io.github.tarnib.Tarnib.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256)
    install(FILES data/icons/tarnib-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME tarnib.png)
endforeach()
install(FILES data/icons/tarnib.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${data}/tarnib.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The window's texts are Chinese; their page goes where man looks for that locale.
install(FILES ${data}/tarnib.zh_CN.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/zh_CN/man6
        RENAME tarnib.6.gz)
install(FILES data/copyright ${data}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarnib)

set(CPACK_PACKAGE_NAME tarnib)
# A build between releases is a snapshot, so that installing it updates.
include(cmake/package_version.cmake)
tarnib_package_version(${PROJECT_SOURCE_DIR} ${PROJECT_VERSION} CPACK_PACKAGE_VERSION)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PACKAGE_CONTACT "Tarnib developers <maintainers@tarnib.github.io>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "falling-block puzzle with cascading groups")
# Debian's tools show the description in a terminal: short lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Pieces of one to five cells fall into a well twelve columns
wide and nineteen rows deep; move and turn them with the arrow
keys. Full rows vanish, and loose groups of blocks then fall as
rigid units, one group at a time, in a cascade that may fill and
clear further rows.

The game is played with the keyboard in one window. Its texts are
in Simplified Chinese.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tarnib.github.io/")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The build keeps its debug information; the package does not need it.
set(CPACK_STRIP_FILES ON)
# Directories CPack creates itself would otherwise take the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Library dependencies come from the binary; the platform plugin, a CJK font
# and the sound theme with the beep are loaded at run time, so they are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-wqy-zenhei | fonts-noto-cjk, sound-theme-freedesktop, libcanberra0")
# Without it the program still runs on a Wayland desktop, through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# The beep's way to a PulseAudio or PipeWire server. It depends on a server,
# which a recommendation would install on a machine that runs none; every
# desktop that runs one installs it already.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libcanberra-pulse")
include(CPack)
