# The Win32 backend and wibbos.exe built on it (cross build with mingw-w64).
# The dialog pictures and the icon are the program's own resources, from the
# pictures the native build draws (WIBBOS_RESOURCES_DIR, cmake/cross_content.cmake).
enable_language(RC)

file(GLOB WIBBOS_WIN32_SOURCES CONFIGURE_DEPENDS src/platform/win32/*.cpp src/platform/win32/*.c)
list(REMOVE_ITEM WIBBOS_WIN32_SOURCES ${CMAKE_SOURCE_DIR}/src/platform/win32/win32_main.cpp)
# The dialog manager is the system's, but which controls Tab reaches follows
# the shared dialog rules.
add_library(wibbos_platform_win32 STATIC ${WIBBOS_WIN32_SOURCES} src/platform/common/dialog_rules.cpp)
target_include_directories(wibbos_platform_win32 PUBLIC src)
# Debian's single-file libraries (libstb-dev) hold no system header, so their
# folder is safe to search in a cross build.
set(WIBBOS_STB_DIR /usr/include/stb CACHE PATH "The stb single-file libraries")
target_include_directories(wibbos_platform_win32 SYSTEM PRIVATE ${WIBBOS_STB_DIR})
target_link_libraries(wibbos_platform_win32 PUBLIC opengl32 glu32 gdi32 dinput8 dxguid winmm shell32 user32)
# The decoder is not ours; keep its warnings out of the way.
set_source_files_properties(src/platform/win32/win32_vorbis.c PROPERTIES COMPILE_OPTIONS "-w")

# The program icon: the several sizes that the content generator writes, or
# an icon given by hand.
set(WIBBOS_ICON ${WIBBOS_RESOURCES_DIR}/wibbos.ico CACHE FILEPATH "Icon of wibbos.exe (a .ico file)")
foreach(picture title_103.bmp won_106.bmp lost_107.bmp)
  if(NOT EXISTS ${WIBBOS_RESOURCES_DIR}/${picture})
    message(FATAL_ERROR "${WIBBOS_RESOURCES_DIR} has no ${picture}: build the native content first")
  endif()
endforeach()
configure_file(src/platform/win32/wibbos.rc.in ${CMAKE_BINARY_DIR}/wibbos.rc @ONLY)

# Each program's version resource and manifest (wibbos_program_info).
set(WIBBOS_MANIFEST ${CMAKE_BINARY_DIR}/wibbos.manifest)
configure_file(src/platform/win32/wibbos.manifest.in ${WIBBOS_MANIFEST} @ONLY)
function(wibbos_program_info target description)
  set(WIBBOS_PROGRAM ${target})
  set(WIBBOS_PROGRAM_DESCRIPTION ${description})
  configure_file(${CMAKE_SOURCE_DIR}/src/platform/win32/program_info.rc.in ${CMAKE_BINARY_DIR}/${target}_info.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/${target}_info.rc)
  set_source_files_properties(${CMAKE_BINARY_DIR}/${target}_info.rc PROPERTIES OBJECT_DEPENDS ${WIBBOS_MANIFEST})
endfunction()

add_executable(wibbos WIN32 src/platform/win32/win32_main.cpp ${CMAKE_BINARY_DIR}/wibbos.rc)
wibbos_program_info(wibbos "Wibbos, a puzzle game of small walkers")
target_link_libraries(wibbos PRIVATE wibbos_game wibbos_render wibbos_platform_win32)
set_target_properties(wibbos PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${WIBBOS_GAME_DIR})
