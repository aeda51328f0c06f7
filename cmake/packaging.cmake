# packaging.cmake -- how Wibbos is installed: `cmake --install`, the Debian
# package (cpack, the DEB generator) and the relocatable archive
# (the target `archive`). The layout under the prefix:
#   games/wibbos               the launcher, on the PATH
#   lib/games/wibbos/          the game program, wibbos-run, content.list
#   share/games/wibbos/        the content, read-only: Data/..., help/
#   share/applications, share/icons/hicolor, share/metainfo, share/man, share/doc
# The launcher finds the rest relative to itself and plays in each player's
# own game folder (packaging/wibbos.in).

set(WIBBOS_APP_ID "org.example.Wibbos" CACHE STRING
    "AppStream id of the game (reverse domain name of its home)")
set(WIBBOS_HOMEPAGE "https://example.org/wibbos" CACHE STRING "Home page of the game")
set(WIBBOS_SCREENSHOT_BASE "${WIBBOS_HOMEPAGE}/screenshots" CACHE STRING
    "Web folder holding docs/start-dialog.png and docs/level.png, for software centres")
set(WIBBOS_MAINTAINER "Wibbos developers <wibbos@example.org>" CACHE STRING "Maintainer of the Debian package")
set(WIBBOS_LICENSE "MIT" CACHE STRING "SPDX licence expression of the game (LICENSE)")

set(WIBBOS_PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)
set(WIBBOS_PACKAGE_CONTENT ${WIBBOS_PACKAGE_DIR}/content)
set(WIBBOS_ICON_DIR ${CMAKE_BINARY_DIR}/resources/hicolor)

# The content to install is the generator's own folder (tools/assetgen), not
# the game folder build/game, which gathers a settings file and a log as soon
# as someone plays there: those are the player's, not the package's. The
# dialogs' font is a link to the copy of fonts-dejavu-core, which the
# package depends on (the archive puts the font itself in its place).
set(WIBBOS_FONT_IN_TREE share/games/wibbos/Data/Fonts/DejaVuSans.ttf)
# Relative, as Debian wants links within /usr: from share/games/wibbos/Data/Fonts.
set(WIBBOS_FONT_LINK ../../../../fonts/truetype/dejavu/DejaVuSans.ttf)
add_custom_command(OUTPUT ${WIBBOS_PACKAGE_DIR}/content.list
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${WIBBOS_PACKAGE_CONTENT}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${WIBBOS_CONTENT_DIR} ${WIBBOS_PACKAGE_CONTENT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WIBBOS_PACKAGE_CONTENT}/Data/Fonts
  COMMAND ${CMAKE_COMMAND} -E create_symlink ${WIBBOS_FONT_LINK} ${WIBBOS_PACKAGE_CONTENT}/Data/Fonts/DejaVuSans.ttf
  COMMAND ${CMAKE_COMMAND} -DCONTENT=${WIBBOS_PACKAGE_CONTENT} -DLIST=${WIBBOS_PACKAGE_DIR}/content.list
          -P ${CMAKE_SOURCE_DIR}/packaging/content_list.cmake
  DEPENDS ${WIBBOS_CONTENT_LIST} ${CMAKE_SOURCE_DIR}/packaging/content_list.cmake
  COMMENT "Gathering the content to install")
add_custom_target(package_content ALL DEPENDS ${WIBBOS_PACKAGE_DIR}/content.list)
# The generator's folder is made in tools/assetgen's part of the build.
add_dependencies(package_content content)
# Installing takes what the build made; it never starts a build of its own
# (cpack would otherwise rebuild the game folder under running tests).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

configure_file(packaging/wibbos.in ${WIBBOS_PACKAGE_DIR}/wibbos @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The Debian changelog and the metainfo's releases, from CHANGELOG.md.
wibbos_changelog_outputs("${WIBBOS_MAINTAINER}" WIBBOS_DEBIAN_CHANGELOG WIBBOS_METAINFO_RELEASES)
file(CONFIGURE OUTPUT ${WIBBOS_PACKAGE_DIR}/changelog CONTENT "@WIBBOS_DEBIAN_CHANGELOG@" @ONLY)
configure_file(packaging/wibbos.metainfo.xml.in ${WIBBOS_PACKAGE_DIR}/${WIBBOS_APP_ID}.metainfo.xml @ONLY)
configure_file(packaging/wibbos.6.in ${WIBBOS_PACKAGE_DIR}/wibbos.6 @ONLY)

# Debian wants the changelog and the manual page compressed at the highest
# level and without a time stamp.
find_program(GZIP_PROGRAM gzip REQUIRED)
foreach(page changelog wibbos.6)
  add_custom_command(OUTPUT ${WIBBOS_PACKAGE_DIR}/${page}.gz
    COMMAND ${GZIP_PROGRAM} -9nkf ${WIBBOS_PACKAGE_DIR}/${page}
    DEPENDS ${WIBBOS_PACKAGE_DIR}/${page})
  list(APPEND WIBBOS_COMPRESSED_PAGES ${WIBBOS_PACKAGE_DIR}/${page}.gz)
endforeach()
add_custom_target(package_pages ALL DEPENDS ${WIBBOS_COMPRESSED_PAGES})

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS wibbos wibbos-run RUNTIME DESTINATION lib/games/wibbos)
install(FILES ${WIBBOS_PACKAGE_DIR}/content.list DESTINATION lib/games/wibbos)
install(DIRECTORY ${WIBBOS_PACKAGE_CONTENT}/ DESTINATION share/games/wibbos)
# The font's link finds fonts-dejavu-core's copy only under /usr, where that
# package puts it. Installed by hand under any other prefix (/usr/local, a
# folder of one's own) the link would point at nothing and the launcher would
# refuse the game as incomplete, so the font itself goes there, as in the
# archive.
install(CODE "
  get_filename_component(wibbos_prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  if(NOT wibbos_prefix STREQUAL \"/usr\")
    set(wibbos_font \"\$ENV{DESTDIR}\${wibbos_prefix}/${WIBBOS_FONT_IN_TREE}\")
    file(REMOVE \"\${wibbos_font}\")
    file(COPY_FILE \"${WIBBOS_DIALOG_FONT_SOURCE}\" \"\${wibbos_font}\")
  endif()")
install(PROGRAMS ${WIBBOS_PACKAGE_DIR}/wibbos DESTINATION games)
install(FILES packaging/wibbos.desktop DESTINATION share/applications)
install(FILES ${WIBBOS_PACKAGE_DIR}/${WIBBOS_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${WIBBOS_ICON_DIR} DESTINATION share/icons)
install(FILES ${WIBBOS_PACKAGE_DIR}/wibbos.6.gz DESTINATION share/man/man6)
install(FILES ${WIBBOS_NOTICES_FILE} ${WIBBOS_PACKAGE_DIR}/changelog.gz README.md DESTINATION share/doc/wibbos)

# ---- the Debian package: cpack --config build/CPackConfig.cmake ----------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wibbos)
set(CPACK_PACKAGE_VENDOR "Wibbos developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${WIBBOS_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game: lead a stream of small walkers to the exit")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${WIBBOS_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${WIBBOS_HOMEPAGE}")
# The libraries the programs link, as dpkg-shlibdeps finds them, the one
# the window layer opens only at run time (libGL, for the OpenGL context)
# and the dialogs' font.
# The launcher needs only what every Debian system has. Help opens the page
# through the desktop's opener.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
# The lines under the summary (the summary is the first line of the field).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"A stream of small creatures, the Wibbos, walks across a 640 x 480 terrain.
You give them skills with the mouse (build a stair, block, tunnel, dig, carry
a bomb, float, climb) to lead enough of them to the exit before the time runs
out. Every level is played at either skill level, Trainee or Expert.
.
Each player plays in a game folder of their own under ~/.local/share/wibbos,
which keeps their settings and can hold maps of their own.")
# Two packings of one commit give the same bytes (packaging/cpack_project.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/packaging/cpack_project.cmake)
set(CPACK_WIBBOS_SOURCE ${CMAKE_SOURCE_DIR})
set(CPACK_WIBBOS_RELEASE_EPOCH ${WIBBOS_RELEASE_EPOCH})
include(CPack)

# ---- the relocatable archive: build/Wibbos-<version>-linux-x64.tar.gz ------------
set(WIBBOS_ARCHIVE_NAME Wibbos-${PROJECT_VERSION}-linux-x64)
# What packaging/make_archive.cmake needs beyond the build folder.
file(CONFIGURE OUTPUT ${WIBBOS_PACKAGE_DIR}/archive_settings.cmake CONTENT [[
set(NAME "@WIBBOS_ARCHIVE_NAME@")
set(LICENSE "@WIBBOS_LICENSE_FILE@")
set(NOTICES "@WIBBOS_NOTICES_FILE@")
set(FONT "@WIBBOS_DIALOG_FONT_SOURCE@")
set(FONT_IN_TREE "@WIBBOS_FONT_IN_TREE@")
set(WIBBOS_SOURCE "@CMAKE_SOURCE_DIR@")
set(WIBBOS_RELEASE_EPOCH "@WIBBOS_RELEASE_EPOCH@")
]] @ONLY)
# The packing command, shared by the target and the package tests.
set(WIBBOS_ARCHIVE_COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR}
    -P ${CMAKE_SOURCE_DIR}/packaging/make_archive.cmake)
add_custom_target(archive
  COMMAND ${WIBBOS_ARCHIVE_COMMAND}
  COMMENT "Packing ${WIBBOS_ARCHIVE_NAME}.tar.gz")

if(WIBBOS_TESTS)
  add_subdirectory(tests/package)
endif()
