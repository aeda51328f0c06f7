# GoogleTest for the Windows build, compiled from Debian's own sources
# (libgtest-dev ships them in /usr/src/googletest), under the names that
# find_package(GTest) gives on Linux (its own CMake files make the aliases).
set(WIBBOS_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources to cross-build")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
add_subdirectory(${WIBBOS_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
