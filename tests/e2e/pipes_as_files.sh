#!/usr/bin/env bash
# A pipe under a game file's name is a missing file, and never holds the
# game: the map list as a pipe is said to be missing; the start sound as a
# pipe plays nothing, and the level plays.
source "$(dirname "$0")/lib.sh"

mv Data/Maps/maplist.ini maplist.kept
mkfifo Data/Maps/maplist.ini
start_game
answer_box "Wibbos" Return
wait_window "Wibbos " >/dev/null
key Escape
expect_exit_zero
rm Data/Maps/maplist.ini
mv maplist.kept Data/Maps/maplist.ini

printf '0\n0\n0\n1\n' >Data/wibbos.ini   # Sound on
rm Data/sounds/start.wav
mkfifo Data/sounds/start.wav
start_game
dialog=$(wait_window "Wibbos ")
select_map "$dialog" 1
key Return
wait_play >/dev/null
give_up_level >/dev/null
key Escape
expect_exit_zero
echo "ok"
