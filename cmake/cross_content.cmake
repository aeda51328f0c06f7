# The Windows build's content: the generated folders of a native build's game
# folder (maps, textures, sounds, music, help page) copied into this build's
# game folder, and the native build's dialog pictures and icon for windres.
# A player's own files there (settings, log) are not taken along.
if(NOT WIBBOS_CONTENT_FROM)
  message(FATAL_ERROR "The Windows build takes its content from a native build: "
                      "configure with -DWIBBOS_CONTENT_FROM=<native build>/game")
endif()
get_filename_component(WIBBOS_CONTENT_FROM ${WIBBOS_CONTENT_FROM} ABSOLUTE BASE_DIR ${CMAKE_BINARY_DIR})
get_filename_component(WIBBOS_NATIVE_BUILD ${WIBBOS_CONTENT_FROM} DIRECTORY)
set(WIBBOS_RESOURCES_DIR ${WIBBOS_NATIVE_BUILD}/resources CACHE PATH
    "Dialog pictures and icon drawn by the native build")

set(WIBBOS_CONTENT_FOLDERS Data/Maps Data/Textures Data/sounds Data/music help)
set(WIBBOS_CONTENT_COPY)
foreach(folder ${WIBBOS_CONTENT_FOLDERS})
  if(NOT IS_DIRECTORY ${WIBBOS_CONTENT_FROM}/${folder})
    message(FATAL_ERROR "${WIBBOS_CONTENT_FROM} has no ${folder}: build the native content first")
  endif()
  list(APPEND WIBBOS_CONTENT_COPY
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${WIBBOS_GAME_DIR}/${folder}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${WIBBOS_CONTENT_FROM}/${folder} ${WIBBOS_GAME_DIR}/${folder})
endforeach()
add_custom_target(content ALL ${WIBBOS_CONTENT_COPY}
  COMMENT "Taking the game content from ${WIBBOS_CONTENT_FROM}")
