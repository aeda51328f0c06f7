# Google Benchmark for the Windows build, compiled from Debian's source
# package (scripts/benchmark_source.sh fetches it) when one is given:
#   -DWIBBOS_BENCHMARK_SOURCE=<folder with its CMakeLists.txt>
# Without it the Windows build has no benchmarks.
set(WIBBOS_BENCHMARK_SOURCE "" CACHE PATH "Google Benchmark sources to cross-build (Windows benchmarks)")
if(WIBBOS_BENCHMARK_SOURCE)
  set(BENCHMARK_ENABLE_TESTING OFF CACHE BOOL "" FORCE)
  set(BENCHMARK_ENABLE_GTEST_TESTS OFF CACHE BOOL "" FORCE)
  set(BENCHMARK_ENABLE_INSTALL OFF CACHE BOOL "" FORCE)
  set(BENCHMARK_ENABLE_WERROR OFF CACHE BOOL "" FORCE)
  set(BENCHMARK_ENABLE_LTO OFF CACHE BOOL "" FORCE)
  # Its version comes from git, or as Debian gives it, from the outside: the
  # folder apt-get source makes is named benchmark-<version>.
  get_filename_component(benchmark_folder ${WIBBOS_BENCHMARK_SOURCE} NAME)
  if(benchmark_folder MATCHES "([0-9]+\\.[0-9]+\\.[0-9]+)$")
    set(GIT_VERSION ${CMAKE_MATCH_1})
  else()
    set(GIT_VERSION 0.0.0)
  endif()
  add_subdirectory(${WIBBOS_BENCHMARK_SOURCE} ${CMAKE_BINARY_DIR}/benchmark EXCLUDE_FROM_ALL SYSTEM)
endif()
