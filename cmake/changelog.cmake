# changelog.cmake -- reads CHANGELOG.md, the one list of releases: a section
# per version (## <version> (<yyyy>-<mm>-<dd>)) and a "- " line per change.
# Sets, for the newest release (which must be PROJECT_VERSION):
#   WIBBOS_RELEASE_DATE   2026-12-18
#   WIBBOS_RELEASE_EPOCH  that day at 12:00 UTC in seconds since 1970
#   WIBBOS_RELEASE_STAMP  the same time as a Debian changelog writes it
# and gives wibbos_changelog_outputs() the Debian changelog and the
# metainfo's release list made from every section.
set(WIBBOS_CHANGELOG ${CMAKE_SOURCE_DIR}/CHANGELOG.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${WIBBOS_CHANGELOG})

# Seconds since 1970 of a day at noon UTC, and that time in RFC 5322 form
# (the civil-date arithmetic of the proleptic Gregorian calendar).
function(wibbos_noon_of year month day epoch_var stamp_var)
  # Two-digit month and day, read without their leading zeros.
  math(EXPR month "1${month} - 100")
  math(EXPR day "1${day} - 100")
  set(y ${year})
  if(month LESS_EQUAL 2)
    math(EXPR y "${year} - 1")
  endif()
  math(EXPR era "${y} / 400")
  math(EXPR yoe "${y} - ${era} * 400")
  math(EXPR mp "(${month} + 9) % 12")
  math(EXPR doy "(153 * ${mp} + 2) / 5 + ${day} - 1")
  math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
  math(EXPR days "${era} * 146097 + ${doe} - 719468")
  math(EXPR epoch "${days} * 86400 + 12 * 3600")
  math(EXPR weekday "(${days} + 4) % 7")  # 1970-01-01 was a Thursday
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday_name)
  math(EXPR month_index "${month} - 1")
  list(GET months ${month_index} month_name)
  set(day_number ${day})
  if(day LESS 10)
    set(day_number "0${day}")
  endif()
  set(${epoch_var} ${epoch} PARENT_SCOPE)
  set(${stamp_var} "${weekday_name}, ${day_number} ${month_name} ${year} 12:00:00 +0000" PARENT_SCOPE)
endfunction()

# The file's lines as a list; a ";" in the text is kept as the placeholder
# <semicolon> until a line is used.
file(READ ${WIBBOS_CHANGELOG} text)
string(REPLACE ";" "<semicolon>" text "${text}")
string(REPLACE "\n" ";" WIBBOS_CHANGELOG_LINES "${text}")

set(WIBBOS_RELEASE_DATE "")
foreach(line IN LISTS WIBBOS_CHANGELOG_LINES)
  if(line MATCHES "^## ")
    if(NOT line MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
      message(FATAL_ERROR "CHANGELOG.md: a section heading is not '## <version> (<yyyy>-<mm>-<dd>)': ${line}")
    endif()
    if(NOT WIBBOS_RELEASE_DATE)
      if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
        message(FATAL_ERROR "CHANGELOG.md: the newest section is ${CMAKE_MATCH_1}, the project is ${PROJECT_VERSION}")
      endif()
      set(WIBBOS_RELEASE_DATE "${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4}")
      wibbos_noon_of(${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} WIBBOS_RELEASE_EPOCH WIBBOS_RELEASE_STAMP)
    endif()
  endif()
endforeach()
if(NOT WIBBOS_RELEASE_DATE)
  message(FATAL_ERROR "CHANGELOG.md has no release section")
endif()

# The Debian changelog (maintainer as given) into debian_var and the
# metainfo's <release> elements into metainfo_var, newest first as the file.
function(wibbos_changelog_outputs maintainer debian_var metainfo_var)
  set(debian "")
  set(metainfo "")
  set(open "")       # the version whose section is being read
  set(item "")       # the change being read, its lines joined
  set(stamp "")
  # Closes the change being read: a Debian item, a metainfo list entry.
  macro(close_item)
    if(NOT item STREQUAL "")
      string(REPLACE "<semicolon>" ";" plain "${item}")
      string(REPLACE "`" "" plain "${plain}")
      string(REPLACE "\n" "\n    " indented "${plain}")
      string(APPEND debian "  * ${indented}\n")
      string(REPLACE "\n" " " oneline "${plain}")
      string(REPLACE "&" "&amp;" oneline "${oneline}")
      string(REPLACE "<" "&lt;" oneline "${oneline}")
      string(REPLACE ">" "&gt;" oneline "${oneline}")
      string(APPEND metainfo "          <li>${oneline}</li>\n")
      set(item "")
    endif()
  endmacro()
  macro(close_section)
    close_item()
    if(NOT open STREQUAL "")
      string(APPEND debian "\n -- ${maintainer}  ${stamp}\n")
      string(APPEND metainfo "        </ul>\n      </description>\n    </release>\n")
    endif()
  endmacro()
  foreach(line IN LISTS WIBBOS_CHANGELOG_LINES)
    if(line MATCHES "^## ([^ ]+) \\(([0-9]+)-([0-9]+)-([0-9]+)\\)$")
      close_section()
      if(NOT debian STREQUAL "")
        string(APPEND debian "\n")
      endif()
      set(open "${CMAKE_MATCH_1}")
      wibbos_noon_of(${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} epoch stamp)
      string(APPEND debian "wibbos (${open}) unstable; urgency=medium\n\n")
      string(APPEND metainfo "    <release version=\"${open}\" date=\"${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4}\">\n"
                            "      <description>\n        <ul>\n")
    elseif(NOT open STREQUAL "" AND line MATCHES "^- (.*)$")
      close_item()
      set(item "${CMAKE_MATCH_1}")
    elseif(NOT item STREQUAL "" AND line MATCHES "^  +(.*)$")
      string(APPEND item "\n${CMAKE_MATCH_1}")
    elseif(NOT open STREQUAL "" AND NOT line STREQUAL "")
      message(FATAL_ERROR "CHANGELOG.md: in ${open}, a line that is no change: ${line}")
    endif()
  endforeach()
  close_section()
  set(${debian_var} "${debian}" PARENT_SCOPE)
  set(${metainfo_var} "${metainfo}" PARENT_SCOPE)
endfunction()
