# Run by the web build (cmake -P): the game folder GAME_DIR as the page packs
# it, in STAGE/game, with the files matching ON_DEMAND moved out to
# SITE/files/ and listed in STAGE/web/on_demand.txt; the help pages and
# SITE_FILES copied into SITE, with the game's LICENSE and the NOTICES of
# the parts of others that the site holds; HASH_FILE names what was packed.
# SITE_FILES, ON_DEMAND: lists with | between their items.
string(REPLACE "|" ";" ON_DEMAND "${ON_DEMAND}")
string(REPLACE "|" ";" SITE_FILES "${SITE_FILES}")
file(REMOVE_RECURSE ${STAGE} ${SITE}/files ${SITE}/help)
file(MAKE_DIRECTORY ${STAGE}/game ${STAGE}/web ${SITE}/files)
file(COPY ${GAME_DIR}/ DESTINATION ${STAGE}/game)
# A game played in the build's folder leaves the player's files there; the
# page starts without them.
file(GLOB player_files ${STAGE}/game/Data/[Ww][Ii][Bb][Bb][Oo][Ss].[Ii][Nn][Ii] ${STAGE}/game/Data/[Ll][Oo][Gg].[Tt][Xx][Tt])
if(player_files)
  file(REMOVE ${player_files})
endif()

set(listed "")
foreach(pattern ${ON_DEMAND})
  file(GLOB matches RELATIVE ${STAGE}/game ${STAGE}/game/${pattern})
  list(SORT matches)
  foreach(match ${matches})
    get_filename_component(folder ${match} DIRECTORY)
    file(MAKE_DIRECTORY ${SITE}/files/${folder})
    file(RENAME ${STAGE}/game/${match} ${SITE}/files/${match})
    string(APPEND listed "${match}\n")
  endforeach()
endforeach()
file(WRITE ${STAGE}/web/on_demand.txt "${listed}")

if(IS_DIRECTORY ${GAME_DIR}/help)
  file(COPY ${GAME_DIR}/help DESTINATION ${SITE})
endif()
foreach(site_file ${SITE_FILES})
  if(site_file)
    file(COPY ${site_file} DESTINATION ${SITE})
  endif()
endforeach()
file(COPY_FILE ${LICENSE} ${SITE}/LICENSE.txt)
file(COPY_FILE ${NOTICES} ${SITE}/NOTICES.txt)
file(TOUCH ${STAGE}/stamp)

# What was packed, as one digest: written only when it changed, so that the
# page is linked again only for new content (HASH_FILE).
set(digest "")
file(GLOB_RECURSE staged RELATIVE ${STAGE} ${STAGE}/game/* ${STAGE}/web/*)
list(SORT staged)
foreach(path ${staged})
  file(SHA256 ${STAGE}/${path} sum)
  string(APPEND digest "${path} ${sum}\n")
endforeach()
file(GLOB_RECURSE fetched RELATIVE ${SITE} ${SITE}/files/*)
list(SORT fetched)
foreach(path ${fetched})
  file(SIZE ${SITE}/${path} size)
  string(APPEND digest "${path} ${size}\n")
endforeach()
set(old "")
if(EXISTS ${HASH_FILE})
  file(READ ${HASH_FILE} old)
endif()
if(NOT old STREQUAL digest)
  file(WRITE ${HASH_FILE} "${digest}")
endif()
