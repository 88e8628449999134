# What `cmake --install` puts under the prefix, and the Debian package `cpack -G DEB` makes of it:
#   bin/tenkoro                                  the program; it reads its files from ../share/tenkoro
#   share/tenkoro/                               the built assets
#   share/applications/ID.desktop                the desktop's menu entry
#   share/metainfo/ID.metainfo.xml               the software centres' description
#   share/icons/hicolor/{NxN,scalable}/apps/ID   the icon, drawn from the game's own art
# The program finds its files relative to its own place, so bin/ and share/ stay side by side.
set(TENKORO_APP_ID com.corvanta.Tenkoro)
set(install_in ${CMAKE_SOURCE_DIR}/app/install)
set(install_out ${CMAKE_BINARY_DIR}/install)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_src ${CMAKE_SOURCE_DIR}/assets-src/images/icon)
add_custom_command(
  OUTPUT ${install_out}/icons/scalable/apps/${TENKORO_APP_ID}.svg
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/art_ui/build_icons.py --src ${icon_src}
          --out ${install_out}/icons --id ${TENKORO_APP_ID} --rsvg ${RSVG_CONVERT}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/art_ui/build_icons.py ${icon_src}/app_icon.py
          ${CMAKE_SOURCE_DIR}/assets-src/images/ui/style.py
  COMMENT "Drawing the program's icon"
  VERBATIM)
add_custom_target(icons ALL DEPENDS ${install_out}/icons/scalable/apps/${TENKORO_APP_ID}.svg)
# The window shows the installed icon, or run from the build tree the one drawn here.
target_compile_definitions(tenkoro_app PRIVATE TENKORO_APP_ID="${TENKORO_APP_ID}"
                                               TENKORO_ICONS_DIR="${install_out}/icons")

configure_file(${install_in}/tenkoro.desktop.in ${install_out}/${TENKORO_APP_ID}.desktop @ONLY)
configure_file(${install_in}/tenkoro.metainfo.xml.in ${install_out}/${TENKORO_APP_ID}.metainfo.xml
               @ONLY)

install(TARGETS tenkoro RUNTIME DESTINATION bin)
install(DIRECTORY ${TENKORO_ASSETS_DIR}/ DESTINATION share/tenkoro)
install(FILES ${install_out}/${TENKORO_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${install_out}/${TENKORO_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${install_out}/icons/ DESTINATION share/icons/hicolor)

# The package: what the program loads is found by dpkg-shlibdeps where it is there; the sound
# mixer (loaded when the sound device opens) and the Japanese font (read from its system path)
# are named, since no linker sees them.
set(CPACK_PACKAGE_NAME tenkoro)
set(CPACK_PACKAGE_VENDOR Corvanta)
set(CPACK_PACKAGE_CONTACT "Tenkoro maintainers <maintainers@tenkoro.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual management game of a company's hiring season")
# One string: words split over several would be joined with semicolons.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Harvest words at information sessions, write job postings from them and hire the "
       "students who come, unlocking eight partner companies and their stories. The game's text "
       "is in Japanese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0, fonts-ipaexfont-gothic")
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS
         ", libsdl2-2.0-0, libsdl2-ttf-2.0-0, libpng16-16, libsqlite3-0, libcurl4, libstdc++6")
endif()
include(CPack)
