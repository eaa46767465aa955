# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the program where a freedesktop desktop finds it, and packages it.
include(GNUInstallDirs)

install(TARGETS tarnib RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/io.github.tarnib.Tarnib.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/io.github.tarnib.Tarnib.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256)
    install(FILES data/icons/tarnib-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME tarnib.png)
endforeach()
install(FILES data/icons/tarnib.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME tarnib)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tarnib developers <tarnib@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Falling-block puzzle with cascading groups")
set(CPACK_PACKAGE_DESCRIPTION "Pieces of one to five cells fall into a well twelve \
columns wide. Full rows vanish, and loose groups of blocks then fall as rigid \
units, one group at a time, in a cascade.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tarnib.github.io/")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The build keeps its debug information; the package does not need it.
set(CPACK_STRIP_FILES ON)
# Library dependencies come from the binary; the platform plugin and a CJK
# font are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-wqy-zenhei | fonts-noto-cjk")
# Without it the program still runs on a Wayland desktop, through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
