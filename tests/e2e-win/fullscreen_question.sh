#!/usr/bin/env bash
# Fullscreen on a display without 640 x 480: the game asks whether to play in
# a window. No shows "Program Will Now Close." (caption "ERROR", stop icon)
# and ends the program; Yes plays the level in a bordered window.
source "$(dirname "$0")/lib.sh"

printf '1\n0\n0\n0\n' >Data/wibbos.ini
start_game
wait_window "Wibbos " >/dev/null
start_map 1
expect_box "Vexo GL" 'The Requested Fullscreen Mode Is Not Supported By\nYour Video Card. Use Windowed Mode Instead?' \
  exclamation "yes no"
answer_box "Vexo GL" n
expect_box "ERROR" "Program Will Now Close." stop ok
answer_box "ERROR" Return
expect_exit_zero
expect_no_window "Wibbos - TaPiR"
expect_file Data/log.txt 'Start Wibbo:\r\n'

start_game
wait_window "Wibbos " >/dev/null
start_map 1
answer_box "Vexo GL" Return
wait_play >/dev/null
expect_game_window 640x480 bordered
give_up_level
wait_window "Wibbos " >/dev/null
key Escape
expect_exit_zero
echo "ok"
