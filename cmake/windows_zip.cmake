# The Windows release: the game folder packed as Wibbos-<version>-windows-x64.zip
# (cmake --build build-win --target windows_zip). The zip holds one folder,
# Wibbos-<version>, with wibbos.exe, wibbos-run.exe, Data/, help/, the
# licence and notices (LICENSE.txt, NOTICES.txt) and README.txt, which tells
# a player to extract the zip into a folder of their own, double-click
# wibbos.exe and keep the folder writable. What a game played in the build's
# folder left there (settings, log) is not packed.
# Every file carries the release's own time (WIBBOS_RELEASE_EPOCH), not the build's.
set(WIBBOS_ZIP_NAME Wibbos-${PROJECT_VERSION}-windows-x64)
set(WIBBOS_ZIP ${CMAKE_BINARY_DIR}/${WIBBOS_ZIP_NAME}.zip)
set(WIBBOS_ZIP_STAGE ${CMAKE_BINARY_DIR}/zip/${WIBBOS_ZIP_NAME})
set(WIBBOS_ZIP_PROGRAMS $<TARGET_FILE:wibbos-run>)
set(WIBBOS_ZIP_STAGE_PROGRAMS ${WIBBOS_ZIP_STAGE}/$<TARGET_FILE_NAME:wibbos-run>)
if(TARGET wibbos)
  list(APPEND WIBBOS_ZIP_PROGRAMS $<TARGET_FILE:wibbos>)
  list(APPEND WIBBOS_ZIP_STAGE_PROGRAMS ${WIBBOS_ZIP_STAGE}/$<TARGET_FILE_NAME:wibbos>)
endif()
set(WIBBOS_ZIP_COPY)
foreach(folder ${WIBBOS_CONTENT_FOLDERS})
  list(APPEND WIBBOS_ZIP_COPY COMMAND ${CMAKE_COMMAND} -E copy_directory
       ${WIBBOS_GAME_DIR}/${folder} ${WIBBOS_ZIP_STAGE}/${folder})
endforeach()
# Windows line ends, so that every Notepad shows its lines.
set(WIBBOS_ZIP_README ${CMAKE_BINARY_DIR}/README.txt)
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/README.txt.in ${WIBBOS_ZIP_README} @ONLY NEWLINE_STYLE CRLF)
find_program(WIBBOS_ZIP_PROGRAM zip REQUIRED)
find_program(WIBBOS_TOUCH_PROGRAM touch REQUIRED)
add_custom_target(windows_zip
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/zip ${WIBBOS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WIBBOS_ZIP_STAGE}
  COMMAND ${CMAKE_COMMAND} -E copy ${WIBBOS_ZIP_PROGRAMS} ${WIBBOS_ZIP_STAGE}
  ${WIBBOS_ZIP_COPY}
  COMMAND ${CMAKE_COMMAND} -E copy ${WIBBOS_ZIP_README} ${WIBBOS_ZIP_STAGE}/README.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${WIBBOS_LICENSE_FILE} ${WIBBOS_ZIP_STAGE}/LICENSE.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${WIBBOS_NOTICES_FILE} ${WIBBOS_ZIP_STAGE}/NOTICES.txt
  # The players' copies carry no debugging information. One time stamp (in
  # the programs' headers too) and no extra attributes, so that packing the
  # same programs again gives the same zip.
  COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${WIBBOS_RELEASE_EPOCH}
          ${CMAKE_STRIP} --strip-debug ${WIBBOS_ZIP_STAGE_PROGRAMS}
  COMMAND find ${WIBBOS_ZIP_STAGE} -exec ${WIBBOS_TOUCH_PROGRAM} -d @${WIBBOS_RELEASE_EPOCH} {} +
  COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}/zip
          ${WIBBOS_ZIP_PROGRAM} -q -X -r -9 ${WIBBOS_ZIP} ${WIBBOS_ZIP_NAME}
  DEPENDS ${WIBBOS_ZIP_PROGRAMS} content ${WIBBOS_LICENSE_FILE} ${WIBBOS_NOTICES_FILE} ${WIBBOS_ZIP_README}
  COMMENT "Packing ${WIBBOS_ZIP_NAME}.zip"
  VERBATIM)
