# The web backend and the site built on it (cmake/toolchain-emscripten.cmake):
#   build-web/site/                 index.html, index.js, index.wasm, index.data
#                                   (the packed game folder), files/ (the big
#                                   files fetched when a level wants them),
#                                   help/, the style sheets, LICENSE.txt and
#                                   NOTICES.txt (the parts of others it holds)
#   build-web/Wibbos-<v>-web.zip    the site, for a game host or any static server
#
# The seam for the dialogs and message boxes (src/platform/web/web_dialog*,
# web_message_box*, see src/platform/web/web_backend.h): their files join
# the build by their names, with no list here to edit:
#   src/platform/web/*.cpp      compiled into the backend
#   src/platform/web/*.lib.js   --js-library (functions the C++ calls)
#   src/platform/web/*.pre.js   --pre-js (code run before the program)
#   src/platform/web/*.css      copied into the site and linked from the page
#   src/platform/web/web_dialogs.cmake   included when present; it may append
#                               files to WIBBOS_WEB_SITE_FILES (copied into the
#                               site as they are) or options to
#                               WIBBOS_WEB_LINK_OPTIONS.
set(WIBBOS_WEB_DIR ${CMAKE_SOURCE_DIR}/src/platform/web)
set(WIBBOS_WEB_SITE ${CMAKE_BINARY_DIR}/site)
set(WIBBOS_WEB_STAGE ${CMAKE_BINARY_DIR}/web-stage)
# Left out of the package the page loads first (24 MB of map pictures would
# be most of it): fetched from site/files/ when the game first opens them.
set(WIBBOS_WEB_ON_DEMAND "Data/Maps/*.[Tt][Gg][Aa]" "Data/music/*.[Oo][Gg][Gg]")

file(GLOB WIBBOS_WEB_SOURCES CONFIGURE_DEPENDS ${WIBBOS_WEB_DIR}/*.cpp)
list(REMOVE_ITEM WIBBOS_WEB_SOURCES ${WIBBOS_WEB_DIR}/web_main.cpp)
# The common part of the POSIX backends but their platOpenFile: the web
# backend opens files over two folders (web_files.cpp).
file(GLOB WIBBOS_WEB_COMMON CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/common/*.cpp)
list(REMOVE_ITEM WIBBOS_WEB_COMMON ${CMAKE_SOURCE_DIR}/src/platform/common/case_blind_open.cpp)
add_library(wibbos_platform_web STATIC ${WIBBOS_WEB_SOURCES} ${WIBBOS_WEB_COMMON})
target_include_directories(wibbos_platform_web PUBLIC ${CMAKE_SOURCE_DIR}/src)

file(GLOB WIBBOS_WEB_JS_LIBRARIES CONFIGURE_DEPENDS ${WIBBOS_WEB_DIR}/*.lib.js)
file(GLOB WIBBOS_WEB_PRE_JS CONFIGURE_DEPENDS ${WIBBOS_WEB_DIR}/*.pre.js)
file(GLOB WIBBOS_WEB_STYLES CONFIGURE_DEPENDS ${WIBBOS_WEB_DIR}/*.css)
set(WIBBOS_WEB_SITE_FILES)
set(WIBBOS_WEB_LINK_OPTIONS)
if(EXISTS ${WIBBOS_WEB_DIR}/web_dialogs.cmake)
  include(${WIBBOS_WEB_DIR}/web_dialogs.cmake)
endif()

# The page: web_page.html with a link to every style sheet but its own.
set(WIBBOS_WEB_STYLE_LINKS "")
foreach(style ${WIBBOS_WEB_STYLES})
  get_filename_component(style_name ${style} NAME)
  if(NOT style_name STREQUAL "web_page.css")
    string(APPEND WIBBOS_WEB_STYLE_LINKS "<link rel=\"stylesheet\" href=\"${style_name}\">\n")
  endif()
endforeach()
configure_file(${WIBBOS_WEB_DIR}/web_page.html ${CMAKE_BINARY_DIR}/web_page.html @ONLY)

# The game folder as the page packs it, and the site's copies of the help
# pages and of the files fetched on demand.
set(WIBBOS_WEB_STAGE_STAMP ${WIBBOS_WEB_STAGE}/stamp)
# Changes only when what is packed changes; the page is linked against it.
set(WIBBOS_WEB_STAGE_HASH ${CMAKE_BINARY_DIR}/web-stage.digest)
# Lists go to the script with | between their items.
string(REPLACE ";" "|" WIBBOS_WEB_ON_DEMAND_ARG "${WIBBOS_WEB_ON_DEMAND}")
string(REPLACE ";" "|" WIBBOS_WEB_SITE_FILES_ARG "${WIBBOS_WEB_STYLES};${WIBBOS_WEB_SITE_FILES}")
add_custom_command(OUTPUT ${WIBBOS_WEB_STAGE_STAMP}
  COMMAND ${CMAKE_COMMAND} -DGAME_DIR=${WIBBOS_GAME_DIR} -DSTAGE=${WIBBOS_WEB_STAGE} -DSITE=${WIBBOS_WEB_SITE}
          -DON_DEMAND=${WIBBOS_WEB_ON_DEMAND_ARG} -DSITE_FILES=${WIBBOS_WEB_SITE_FILES_ARG}
          -DLICENSE=${WIBBOS_LICENSE_FILE} -DNOTICES=${WIBBOS_NOTICES_FILE}
          -DHASH_FILE=${WIBBOS_WEB_STAGE_HASH}
          -P ${CMAKE_SOURCE_DIR}/cmake/web_stage.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/cmake/web_stage.cmake ${WIBBOS_WEB_STYLES} ${WIBBOS_WEB_SITE_FILES}
          ${WIBBOS_LICENSE_FILE} ${WIBBOS_NOTICES_FILE}
  BYPRODUCTS ${WIBBOS_WEB_STAGE_HASH}
  COMMENT "Packing the game folder for the page"
  VERBATIM)
add_custom_target(web_stage DEPENDS ${WIBBOS_WEB_STAGE_STAMP})
add_dependencies(web_stage content)
# The content is copied anew on every build; the stage follows it.
add_custom_command(TARGET content POST_BUILD COMMAND ${CMAKE_COMMAND} -E rm -f ${WIBBOS_WEB_STAGE_STAMP})

set(WIBBOS_WEB_JS_OPTIONS)
foreach(script ${WIBBOS_WEB_PRE_JS})
  list(APPEND WIBBOS_WEB_JS_OPTIONS "SHELL:--pre-js ${script}")
endforeach()
foreach(library ${WIBBOS_WEB_JS_LIBRARIES})
  list(APPEND WIBBOS_WEB_JS_OPTIONS "SHELL:--js-library ${library}")
endforeach()

add_executable(wibbos ${WIBBOS_WEB_DIR}/web_main.cpp)
target_link_libraries(wibbos PRIVATE wibbos_game wibbos_render wibbos_platform_web)
add_dependencies(wibbos web_stage)
set_target_properties(wibbos PROPERTIES
  OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${WIBBOS_WEB_SITE}
  LINK_DEPENDS "${WIBBOS_WEB_STAGE_HASH};${CMAKE_BINARY_DIR}/web_page.html;${WIBBOS_WEB_PRE_JS};${WIBBOS_WEB_JS_LIBRARIES}")
set(WIBBOS_WEB_PROGRAM_OPTIONS
  # The game's blocking waits (frames, dialogs, boxes) give the browser its
  # turn through ASYNCIFY (web_backend.h); the dialogs nest deep.
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=131072
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sENVIRONMENT=web
  # WebGL 1 under the backend's own GL 1.1 layer (web_gl.cpp), not
  # emscripten's emulation of the old GL.
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
  # The player's files in IndexedDB (web_files.cpp).
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  # Debian's emscripten 3.1.6 crashes in its HTML minifier.
  -sMINIFY_HTML=0
  ${WIBBOS_WEB_JS_OPTIONS})
target_link_options(wibbos PRIVATE ${WIBBOS_WEB_PROGRAM_OPTIONS}
  "SHELL:--shell-file ${CMAKE_BINARY_DIR}/web_page.html"
  "SHELL:--preload-file ${WIBBOS_WEB_STAGE}/game@/game"
  "SHELL:--preload-file ${WIBBOS_WEB_STAGE}/web@/web"
  ${WIBBOS_WEB_LINK_OPTIONS})

# The frame scenes timed in the browser, on demand (bench/web).
add_subdirectory(${CMAKE_SOURCE_DIR}/bench/web ${CMAKE_BINARY_DIR}/bench-web)

# The zip: the site's files at its top, as game hosts want index.html. One
# time stamp and no extra attributes, so the same site packs to the same zip.
set(WIBBOS_WEB_ZIP ${CMAKE_BINARY_DIR}/Wibbos-${PROJECT_VERSION}-web.zip)
find_program(WIBBOS_ZIP_PROGRAM zip REQUIRED)
find_program(WIBBOS_TOUCH_PROGRAM touch REQUIRED)
set(WIBBOS_WEB_ZIP_STAGE ${CMAKE_BINARY_DIR}/web-zip)
add_custom_command(OUTPUT ${WIBBOS_WEB_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${WIBBOS_WEB_ZIP} ${WIBBOS_WEB_ZIP_STAGE}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${WIBBOS_WEB_SITE} ${WIBBOS_WEB_ZIP_STAGE}
  COMMAND find ${WIBBOS_WEB_ZIP_STAGE} -exec ${WIBBOS_TOUCH_PROGRAM} -d @${WIBBOS_RELEASE_EPOCH} {} +
  COMMAND ${CMAKE_COMMAND} -E chdir ${WIBBOS_WEB_ZIP_STAGE} ${WIBBOS_ZIP_PROGRAM} -q -X -r -9 ${WIBBOS_WEB_ZIP} .
  DEPENDS wibbos ${WIBBOS_WEB_STAGE_HASH}
  COMMENT "Packing Wibbos-${PROJECT_VERSION}-web.zip"
  VERBATIM)
add_custom_target(web_zip ALL DEPENDS ${WIBBOS_WEB_ZIP})

# The GL layer's tests, under Node against a recording WebGL (the pages
# themselves are tested in Chromium, tests/web):
#   ctest --test-dir build-web
if(WIBBOS_TESTS AND EXISTS /usr/src/googletest)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  include(${CMAKE_SOURCE_DIR}/cmake/cross_googletest.cmake)
  add_executable(wibbos_web_gl_tests
    ${CMAKE_SOURCE_DIR}/tests/platform/web_gl_layer_test.cpp ${CMAKE_SOURCE_DIR}/tests/platform/web_gl_recorder.cpp
    ${WIBBOS_WEB_DIR}/web_gl.cpp ${WIBBOS_WEB_DIR}/web_gl_lists.cpp ${WIBBOS_WEB_DIR}/web_glu.cpp)
  target_include_directories(wibbos_web_gl_tests PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(wibbos_web_gl_tests PRIVATE GTest::gtest GTest::gtest_main)
  # One file: the Node of Debian 13 would fetch() a separate .wasm by its path and fail.
  target_link_options(wibbos_web_gl_tests PRIVATE -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 -sSINGLE_FILE=1)
  find_program(WIBBOS_NODE node REQUIRED)
  add_test(NAME web.gl_layer COMMAND ${WIBBOS_NODE} $<TARGET_FILE:wibbos_web_gl_tests>)
endif()
