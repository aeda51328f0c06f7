#!/usr/bin/env bash
# The first run of a fresh game folder: the settings file is created empty
# and the boxes show the game's switches (all on); unticking Fullscreen,
# choosing a map and pressing Start writes the four numbers, the level plays
# in a bordered window of 640 x 480 client pixels, and after its report the
# start dialog comes back, whose Exit ends the program.
source "$(dirname "$0")/lib.sh"

[ ! -e Data/wibbos.ini ] || fail "the game folder ships a settings file"
start_game
dialog=$(wait_window "Wibbos ")
expect_file Data/wibbos.ini ""
# The title picture is the program's own resource: it is not a blank square.
geometry "$dialog"
snap
colours=$(convert "$shot" -crop "200x60+$((win_x + 40))+$((win_y + 40))" +repage -unique-colors -format "%w" info:)
[ "$colours" -gt 20 ] || fail "the title picture shows $colours colours"
key Tab Tab Tab   # Fullscreen
key space         # untick it
key Tab Tab Tab   # the map list
key Down          # the first map
key Return        # Start, the default button
wait_gone "Wibbos "
expect_file Data/wibbos.ini '0\n0\n1\n1\n'
wait_play >/dev/null
expect_game_window 640x480 bordered
give_up_level
wait_window "Wibbos " >/dev/null
key Escape        # Exit: the dialog's close command
expect_exit_zero
expect_file Data/wibbos.ini '0\n0\n1\n1\n'
[ "$(log_lines "Program closed. (Shut Down All Systems)")" -eq 1 ] || fail "the level did not end normally"
echo "ok"
