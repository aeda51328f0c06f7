# make_archive.cmake -- the archive for players without root: the installed
# tree in one folder, with ./wibbos at its top leading to the launcher and
# the licence and notices beside it, where a player unpacking it sees them.
#   cmake -DBUILD=<build dir> [-DOUT=<folder>] -P make_archive.cmake
# writes OUT (default BUILD)/<name>.tar.gz; what else it needs the build
# wrote into BUILD/package/archive_settings.cmake. Two packings of one
# commit give the same bytes: every entry in name order, owned by root,
# with fixed modes and the source's date, and no time stamp in the
# compression.
include("${BUILD}/package/archive_settings.cmake")
include("${WIBBOS_SOURCE}/packaging/source_date.cmake")
if(NOT OUT)
  set(OUT "${BUILD}")
endif()
set(stage "${OUT}/archive")
file(REMOVE_RECURSE "${stage}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${stage}/${NAME}" --strip
                OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "installing into ${stage}/${NAME}: failed")
endif()
file(CREATE_LINK games/wibbos "${stage}/${NAME}/wibbos" SYMBOLIC)
file(COPY_FILE "${LICENSE}" "${stage}/${NAME}/LICENSE.txt")
file(COPY_FILE "${NOTICES}" "${stage}/${NAME}/NOTICES.txt")
# The Debian package links the dialogs' font to the system's copy; the
# archive runs where that package may be missing, so it holds its own.
set(font "${stage}/${NAME}/${FONT_IN_TREE}")
file(REMOVE "${font}")
file(COPY_FILE "${FONT}" "${font}")
execute_process(COMMAND tar --create --file - --format=gnu --sort=name --owner=0 --group=0 --numeric-owner
                        --mode=u+rw,go=rX --mtime=@${WIBBOS_SOURCE_DATE_EPOCH} "${NAME}"
                COMMAND gzip -9n
                WORKING_DIRECTORY "${stage}" OUTPUT_FILE "${OUT}/${NAME}.tar.gz" RESULTS_VARIABLE results)
if(NOT results STREQUAL "0;0")
  message(FATAL_ERROR "packing ${OUT}/${NAME}.tar.gz failed")
endif()
