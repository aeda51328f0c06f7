# Cross build of the Windows program with Debian's mingw-w64 (64-bit, posix
# thread model: the win32 thread model has no std::mutex or std::thread).
# Everything is linked statically so wibbos.exe needs only the system's DLLs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(WIBBOS_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${WIBBOS_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${WIBBOS_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${WIBBOS_MINGW_PREFIX}-windres)

# Look for libraries and headers only in the cross tree, programs on the host.
set(CMAKE_FIND_ROOT_PATH /usr/${WIBBOS_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Under Wine a missing DLL fails without a word; a static runtime (the C++
# library, libgcc and winpthread) leaves nothing to miss.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Tests run the .exe files through Wine (ctest and gtest_discover_tests).
find_program(WIBBOS_WINE NAMES wine wine64 wine-stable)
if(WIBBOS_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${WIBBOS_WINE})
endif()
