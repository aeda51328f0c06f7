# The SDL2 backend and the game program built on it.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)

file(GLOB WIBBOS_SDL_SOURCES CONFIGURE_DEPENDS src/platform/sdl/*.cpp)
list(REMOVE_ITEM WIBBOS_SDL_SOURCES ${CMAKE_SOURCE_DIR}/src/platform/sdl/sdl_main.cpp)
# Dear ImGui draws the dialogs; the few lines that feed it SDL2's pointer and
# draw its lists with OpenGL are our own (sdl_dialog_ui.cpp).
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
add_library(wibbos_platform_sdl STATIC ${WIBBOS_SDL_SOURCES} ${WIBBOS_COMMON_PLATFORM})
target_include_directories(wibbos_platform_sdl PUBLIC src)
target_link_libraries(wibbos_platform_sdl PUBLIC PkgConfig::SDL2 PkgConfig::IMGUI OpenGL::GL)
# Xlib for the one X error handler the backend keeps (sdl_x11_errors.cpp).
find_package(X11 REQUIRED)
target_link_libraries(wibbos_platform_sdl PUBLIC X11::X11)
# The dialogs' font is rasterised with FreeType (hinted, like a system font).
find_package(Freetype REQUIRED)
target_link_libraries(wibbos_platform_sdl PUBLIC Freetype::Freetype)
# The dialog pictures are built into the program once the content generator
# provides them; until then the dialogs show black in their place.
target_compile_definitions(wibbos_platform_sdl PRIVATE
  $<$<TARGET_EXISTS:wibbos_embedded_pictures>:WIBBOS_EMBEDDED_PICTURES>)
target_link_libraries(wibbos_platform_sdl PUBLIC
  $<$<TARGET_EXISTS:wibbos_embedded_pictures>:wibbos_embedded_pictures>)

# The dialogs' lettering ships in the game folder, so the folder runs on a
# machine without the font package; the build takes it from the Debian
# package it depends on anyway.
set(WIBBOS_DIALOG_FONT_SOURCE /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
set(WIBBOS_DIALOG_FONT ${WIBBOS_GAME_DIR}/Data/Fonts/DejaVuSans.ttf)
add_custom_command(OUTPUT ${WIBBOS_DIALOG_FONT}
  COMMAND ${CMAKE_COMMAND} -E copy ${WIBBOS_DIALOG_FONT_SOURCE} ${WIBBOS_DIALOG_FONT}
  DEPENDS ${WIBBOS_DIALOG_FONT_SOURCE}
  COMMENT "Putting the dialog font into the game folder")
add_custom_target(dialog_font ALL DEPENDS ${WIBBOS_DIALOG_FONT})

add_executable(wibbos src/platform/sdl/sdl_main.cpp)
add_dependencies(wibbos dialog_font)
target_link_libraries(wibbos PRIVATE wibbos_game wibbos_render wibbos_platform_sdl)
set_target_properties(wibbos PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${WIBBOS_GAME_DIR})
