# Build of the browser game with Debian's emscripten package (3.1.6): the
# site build-web/site/ and the zip Wibbos-<version>-web.zip. Like the Windows
# build, it takes its content from a native build:
#   cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-emscripten.cmake \
#         -DWIBBOS_CONTENT_FROM=build/game
# Nothing is fetched at build time: emscripten's "ports" are never used, and
# its system libraries come prebuilt with the package.
set(WIBBOS_EMSCRIPTEN_ROOT /usr/share/emscripten CACHE PATH "Debian's emscripten")

# Debian's emscripten runs its JavaScript optimiser on Node with Debian's own
# acorn module, which Node only finds through NODE_PATH; the optimiser runs
# when the program is linked (and the compilers get it too, for the checks
# CMake makes with them).
set(WIBBOS_NODE_PATH /usr/share/nodejs)
set(ENV{NODE_PATH} ${WIBBOS_NODE_PATH})
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${WIBBOS_NODE_PATH})
set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${WIBBOS_NODE_PATH})

include(${WIBBOS_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)

# Debugging information would make the program several times larger than
# the page may be; a developer asks for it with -DCMAKE_BUILD_TYPE=Debug.
set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type")
