#!/usr/bin/env bash
# F1 during play asks for fullscreen; this display has no 640 x 480 mode, so
# the game offers windowed play ("Vexo GL", Yes and No, exclamation icon),
# and Yes goes on in a new window. The log gets the window's lines again,
# and the keyboard's: the new window takes the keyboard over.
source "$(dirname "$0")/lib.sh"

printf '0\n0\n0\n0\n' >Data/wibbos.ini
start_game
wait_window "Wibbos " >/dev/null
start_map 1
wait_play >/dev/null
key F1
expect_box "Vexo GL" 'The Requested Fullscreen Mode Is Not Supported By\nYour Video Card. Use Windowed Mode Instead?' \
  exclamation "yes no"
answer_box "Vexo GL" Return
wait_play 2 >/dev/null
expect_running "after the switch"
expect_game_window 640x480 bordered
give_up_level
wait_window "Wibbos " >/dev/null
key Escape
expect_exit_zero
[ "$(log_lines "OpenGL Started successfully")" -eq 2 ] || fail "the window was not made a second time"
[ "$(log_lines "Texture Loaded successfully")" -eq 40 ] || fail "the textures were not loaded again"
[ "$(log_lines "DirectInput Started successfully")" -eq 2 ] || fail "the keyboard was not opened again for the new window"
[ "$(log_lines "Program closed. (Shut Down All Systems)")" -eq 1 ] || fail "the level did not end normally"
echo "ok"
