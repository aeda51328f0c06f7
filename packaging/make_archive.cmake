# make_archive.cmake -- the archive for players without root: the installed
# tree in one folder, with ./wibbos at its top leading to the launcher and
# the licence and notices beside it, where a player unpacking it sees them.
#   cmake -DBUILD=<build dir> -DNAME=<Wibbos-x.y.z-linux-x64>
#         -DLICENSE=<LICENSE> -DNOTICES=<packaging/copyright> -P make_archive.cmake
set(stage "${BUILD}/archive")
file(REMOVE_RECURSE "${stage}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${stage}/${NAME}" --strip
                OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "installing into ${stage}/${NAME} failed")
endif()
file(CREATE_LINK games/wibbos "${stage}/${NAME}/wibbos" SYMBOLIC)
file(COPY_FILE "${LICENSE}" "${stage}/${NAME}/LICENSE.txt")
file(COPY_FILE "${NOTICES}" "${stage}/${NAME}/NOTICES.txt")
# Owned by root in the archive, in name order, so two builds give the same list.
execute_process(COMMAND tar --create --gzip --file "${BUILD}/${NAME}.tar.gz" --owner=0 --group=0
                        --numeric-owner --sort=name "${NAME}"
                WORKING_DIRECTORY "${stage}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "packing ${BUILD}/${NAME}.tar.gz failed")
endif()
