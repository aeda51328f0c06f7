#!/usr/bin/env bash
# F1 during play asks for fullscreen; this display cannot change its mode,
# so the game offers windowed play, and Yes goes on in a new window. The log
# gets the window's lines a second time.
source "$(dirname "$0")/lib.sh"

printf '0\n0\n0\n0\n' >Data/wibbos.ini
start_game
dialog=$(wait_window "Wibbos ")
select_map "$dialog" 1
key Return
wait_play >/dev/null
key F1
answer_box "Vexo GL" Return
again=$(wait_play 2)
expect_running "after the switch"
xdotool windowfocus "$again"
dialog=$(give_up_level)
click_control "$dialog" $exit_button
expect_exit_zero
[ "$(grep -c "OpenGL Started successfully" Data/log.txt)" -eq 2 ] || fail "the window was not made a second time"
[ "$(grep -c "Texture Loaded successfully" Data/log.txt)" -eq 40 ] || fail "the textures were not loaded again"
grep -q "Program closed" Data/log.txt || fail "the level did not end normally"
echo "ok"
