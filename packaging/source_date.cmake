# source_date.cmake -- WIBBOS_SOURCE_DATE_EPOCH, the time every file of the
# Debian package and the archive carries, so that two builds of one commit
# give the same bytes: SOURCE_DATE_EPOCH when the caller sets it, else the
# time of the commit the source folder WIBBOS_SOURCE is at, else (a source
# without its history) the release's own time, WIBBOS_RELEASE_EPOCH.
set(WIBBOS_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
if(NOT WIBBOS_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  set(WIBBOS_SOURCE_DATE_EPOCH "")
  find_program(WIBBOS_GIT git)
  if(WIBBOS_GIT AND EXISTS "${WIBBOS_SOURCE}/.git")
    execute_process(COMMAND "${WIBBOS_GIT}" -C "${WIBBOS_SOURCE}" log -1 --format=%ct
                    OUTPUT_VARIABLE WIBBOS_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET RESULT_VARIABLE failed)
    if(failed OR NOT WIBBOS_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
      set(WIBBOS_SOURCE_DATE_EPOCH "")
    endif()
  endif()
  if(NOT WIBBOS_SOURCE_DATE_EPOCH)
    set(WIBBOS_SOURCE_DATE_EPOCH "${WIBBOS_RELEASE_EPOCH}")
  endif()
endif()
