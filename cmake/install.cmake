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
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Library dependencies come from the binary; the platform plugin and a CJK
# font are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-wqy-zenhei | fonts-noto-cjk")
include(CPack)
