#!/usr/bin/env bash
# With Music ticked and no music list the program ends silently with exit
# code 0 once the window and keyboard are up; with Music unticked the same
# folder plays, as the list is never read.
source "$(dirname "$0")/lib.sh"

rm Data/music/musiclist.ini
printf '0\n0\n0\n0\n' >Data/wibbos.ini
start_game
dialog=$(wait_window "Wibbos ")
select_map "$dialog" 1
click_check "$dialog" checked $music_box
key Return
expect_exit_zero 10
expect_no_window "ERROR"
expected='Start Wibbo:\r\n'
for _ in $(seq 20); do expected+='Texture Loaded successfully\r\n'; done
expected+='CMap Created successfully\r\nOpenGL Started successfully\r\nDirectInput Started successfully\r\n'
expect_file Data/log.txt "$expected"
expect_file Data/wibbos.ini '0\n0\n1\n0\n'

start_game
dialog=$(wait_window "Wibbos ")
select_map "$dialog" 1
click_check "$dialog" clear $music_box  # unticked again
key Return
wait_play >/dev/null
dialog=$(give_up_level)
click_control "$dialog" $exit_button
expect_exit_zero
[ ! -e Data/music/musiclist.ini ] || fail "reading the music list created it"
echo "ok"
