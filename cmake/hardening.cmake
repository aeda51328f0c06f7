# hardening.cmake -- the native build's compiler and linker flags as Debian
# gives them to its own packages (dpkg-buildflags, with every hardening
# feature on): stack protector, format checks, _FORTIFY_SOURCE, read-only
# relocations bound at start (BIND_NOW). The packages are built from this
# build. Builds that check the code in other ways (the sanitizers, fuzzing,
# Debug, where _FORTIFY_SOURCE cannot work) and the cross builds go without;
# so does a build on a machine without dpkg-dev (a player's ./play), which
# makes no package.
find_program(WIBBOS_DPKG_BUILDFLAGS dpkg-buildflags)
if(CMAKE_CROSSCOMPILING OR WIBBOS_SANITIZE OR WIBBOS_FUZZ OR CMAKE_BUILD_TYPE STREQUAL "Debug"
   OR NOT WIBBOS_DPKG_BUILDFLAGS)
  return()
endif()

# One of dpkg-buildflags's flag sets as a list. Run in the source folder, so
# the file-name map it gives writes the sources' paths relative to it and
# the programs do not carry where the checkout lies.
function(wibbos_debian_flags name out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${WIBBOS_DPKG_BUILDFLAGS} --get ${name}
                  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "dpkg-buildflags --get ${name} failed")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

wibbos_debian_flags(CPPFLAGS WIBBOS_DEBIAN_CPPFLAGS)
wibbos_debian_flags(CFLAGS WIBBOS_DEBIAN_CFLAGS)
wibbos_debian_flags(CXXFLAGS WIBBOS_DEBIAN_CXXFLAGS)
wibbos_debian_flags(LDFLAGS WIBBOS_DEBIAN_LDFLAGS)
add_compile_options(${WIBBOS_DEBIAN_CPPFLAGS}
  "$<$<COMPILE_LANGUAGE:C>:${WIBBOS_DEBIAN_CFLAGS}>"
  "$<$<COMPILE_LANGUAGE:CXX>:${WIBBOS_DEBIAN_CXXFLAGS}>")
add_link_options(${WIBBOS_DEBIAN_LDFLAGS})
# A build folder outside the source is mapped as well (as the build/ inside
# it would be), so that where it lies leaves no trace in the programs either,
# the build id included.
string(FIND "${CMAKE_BINARY_DIR}/" "${CMAKE_SOURCE_DIR}/" binary_in_source)
if(NOT binary_in_source EQUAL 0)
  add_compile_options(-ffile-prefix-map=${CMAKE_BINARY_DIR}=./build)
endif()
