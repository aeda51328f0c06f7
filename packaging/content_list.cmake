# content_list.cmake -- writes the list of every content file of a game
# folder, one path a line relative to it, sorted: the launcher checks that
# each is installed before it starts the game.
#   cmake -DCONTENT=<folder> -DLIST=<file> -P content_list.cmake
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${CONTENT}" "${CONTENT}/*")
list(SORT files)
list(JOIN files "\n" text)
file(WRITE "${LIST}" "${text}\n")
