# cpack_project.cmake -- read by cpack before it packs: the package's files,
# its control files and the package itself carry the source's date
# (source_date.cmake), never the time of packing.
set(WIBBOS_SOURCE "${CPACK_WIBBOS_SOURCE}")
set(WIBBOS_RELEASE_EPOCH "${CPACK_WIBBOS_RELEASE_EPOCH}")
include("${CPACK_WIBBOS_SOURCE}/packaging/source_date.cmake")
set(ENV{SOURCE_DATE_EPOCH} "${WIBBOS_SOURCE_DATE_EPOCH}")
