#!/usr/bin/env bash
# Fullscreen on a display that has 640 x 480 at 16 bits: no question, the
# game window is a bare pop-up of 640 x 480 over the whole screen, in front.
# The mouse reaches the game's commands there (a right click chooses the
# first skill, a left click on the second button chooses that one), F1 goes
# to a bordered window (as much of it as the screen holds), and the level ends with its report as usual.
source "$(dirname "$0")/lib.sh"
own_screen 640x480x16

printf '1\n0\n0\n0\n' >Data/wibbos.ini
start_game
wait_window "Wibbos " >/dev/null
start_map 1
wait_play >/dev/null
expect_no_window "Vexo GL"
got=$(read_window game "Wibbos - TaPiR")
[ "$got" = $'client: 640x480 at 0,0\nstyle: popup\nforeground: yes' ] || fail "fullscreen window: $got"
# The panel's counts show once play has begun, none of them red yet.
panel_drawn() { snap; [ "$(count_pixels "$shot" 1)" -gt 10 ]; }
wait_until 10 "the panel's first count drawn" panel_drawn
[ "$(red_count_pixels "$shot" 1)" -eq 0 ] || fail "a skill is chosen before any click"
first_chosen() { snap; [ "$(red_count_pixels "$shot" 1)" -gt 10 ]; }
second_chosen() { snap; [ "$(red_count_pixels "$shot" 1)" -eq 0 ] && [ "$(red_count_pixels "$shot" 2)" -gt 10 ]; }
xdotool mousemove 300 300 sleep 0.1 click 3
wait_until 5 "the first skill chosen by a right click" first_chosen
xdotool mousemove 271 40 sleep 0.1 click 1
wait_until 5 "the second skill chosen by a left click on its button" second_chosen

key F1
wait_play 2 >/dev/null
expect_no_window "Vexo GL"
# The bordered window does not fit a screen of 640 x 480: the system keeps
# it within the screen, so only its width is whole.
got=$(read_window game "Wibbos - TaPiR")
grep -q "^client: 640x" <<<"$got" && grep -qx "style: bordered" <<<"$got" || fail "window after F1: $got"
give_up_level
wait_window "Wibbos " >/dev/null
key Escape
expect_exit_zero
[ "$(log_lines "OpenGL Started successfully")" -eq 2 ] || fail "F1 did not make the window again"
expect_file Data/wibbos.ini '1\n0\n0\n0\n'
echo "ok"
