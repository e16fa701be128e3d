# Installation and the Debian package (`cpack -G DEB` in the build folder).
#
# The package installs the three programs under /usr/bin, the desktop entry that handles
# pantrel: links, the icon in the hicolor theme (PNG sizes drawn at build time from one SVG),
# a man page per program (generated from its own --help at build time) and, when present,
# the relay's systemd unit, installed but not enabled. The version is the project's.
include(GNUInstallDirs)

set(PANTREL_APP_ID "app.pantrel.recipes")
set(PANTREL_LINUX_DIR ${PROJECT_SOURCE_DIR}/packaging/linux)
set(PANTREL_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(PANTREL_ICON_SIZES 16 24 32 48 64 128 256 512)

# ---- icon: one SVG, several PNG sizes ----
add_executable(pantrel_render_icon ${PROJECT_SOURCE_DIR}/packaging/tools/render_icon.cpp)
target_link_libraries(pantrel_render_icon PRIVATE Qt6::Gui Qt6::Svg)
pantrel_target_defaults(pantrel_render_icon)

set(icon_svg ${PANTREL_LINUX_DIR}/icons/${PANTREL_APP_ID}.svg)
set(icon_pngs)
foreach(size IN LISTS PANTREL_ICON_SIZES)
  list(APPEND icon_pngs ${PANTREL_PACKAGING_OUT}/icons/${size}/${PANTREL_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_pngs}
  COMMAND pantrel_render_icon ${icon_svg} ${PANTREL_PACKAGING_OUT}/icons ${PANTREL_ICON_SIZES}
  DEPENDS pantrel_render_icon ${icon_svg}
  COMMENT "Drawing the application icon at ${PANTREL_ICON_SIZES} px"
  VERBATIM)

# ---- man pages from the programs' help texts ----
set(man_pages)
function(pantrel_man_page target summary)
  set(page ${PANTREL_PACKAGING_OUT}/man/${target}.1)
  add_custom_command(OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> -DNAME=${target}
            "-DSUMMARY=${summary}" -DVERSION=${PROJECT_VERSION} -DOUTPUT=${page}
            -P ${PROJECT_SOURCE_DIR}/cmake/PantrelManPage.cmake
    DEPENDS ${target} ${PROJECT_SOURCE_DIR}/cmake/PantrelManPage.cmake
    COMMENT "Writing the man page of ${target}"
    VERBATIM)
  set(man_pages ${man_pages} ${page} PARENT_SCOPE)
endfunction()
pantrel_man_page(pantrel "personal recipe manager")
pantrel_man_page(pantrel-cli "headless access to Pantrel's engines and profiles")
pantrel_man_page(pantrel-relay "sync relay server for Pantrel")

add_custom_target(pantrel_packaging_files ALL DEPENDS ${icon_pngs} ${man_pages})

# ---- what gets installed ----
install(TARGETS pantrel pantrel-cli pantrel-relay RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PANTREL_LINUX_DIR}/${PANTREL_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS PANTREL_ICON_SIZES)
  install(FILES ${PANTREL_PACKAGING_OUT}/icons/${size}/${PANTREL_APP_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The relay's unit comes with the relay's deployment work; installed (never enabled) when
# the source tree has it.
set(relay_unit ${PANTREL_LINUX_DIR}/pantrel-relay.service)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PANTREL_LINUX_DIR})
if(EXISTS ${relay_unit})
  install(FILES ${relay_unit} DESTINATION lib/systemd/system)
endif()

# ---- the Debian package ----
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "pantrel")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Pantrel")
set(CPACK_PACKAGE_CONTACT "Pantrel developers <dev@pantrel.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Personal recipe manager")
set(CPACK_PACKAGE_DESCRIPTION
  "Pantrel keeps a library of recipes on the desktop: search, import from web pages and\n\
Paprika exports, export, grocery lists by aisle, meal plans, menus and a cooking mode.\n\
Devices of one owner synchronise end-to-end encrypted through a relay (pantrel-relay).")
set(CPACK_PACKAGE_HOMEPAGE_URL "${PANTREL_SYNC_LINK_BASE}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# Linked libraries give most dependencies; what Qt loads at run time (QML modules, image
# and platform plugins) is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-layouts, \
qml6-module-qtquick-templates, qml6-module-qtquick-window, qml6-module-qtqml-workerscript, \
qml6-module-qtquick-shapes, qml6-module-qtqml-models, qml6-module-qtqml, \
qml6-module-qt5compat-graphicaleffects, qml6-module-qtmultimedia, qml6-module-qtquick-dialogs, \
qt6-image-formats-plugins, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, desktop-file-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
  ${PROJECT_SOURCE_DIR}/packaging/debian/postinst ${PROJECT_SOURCE_DIR}/packaging/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
