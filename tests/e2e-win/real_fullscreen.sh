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
wait_window "Wibbos - TaPiR" >/dev/null
expect_no_window "Vexo GL"
got=$(read_window game "Wibbos - TaPiR")
[ "$got" = $'client: 640x480 at 0,0\nstyle: popup\nforeground: yes' ] || fail "fullscreen window: $got"
sleep 1
snap
[ "$(red_count_pixels "$shot" 1)" -eq 0 ] || fail "a skill is chosen before any click"
xdotool mousemove 300 300
sleep 0.1
xdotool click 3
sleep 0.5
snap
[ "$(red_count_pixels "$shot" 1)" -gt 10 ] || fail "a right click did not choose the first skill"
xdotool mousemove 271 40
sleep 0.1
xdotool click 1
sleep 0.5
snap
[ "$(red_count_pixels "$shot" 1)" -eq 0 ] && [ "$(red_count_pixels "$shot" 2)" -gt 10 ] ||
  fail "a left click on the second button did not choose its skill"

key F1
sleep 1
wait_window "Wibbos - TaPiR" >/dev/null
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
