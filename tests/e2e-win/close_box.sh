#!/usr/bin/env bash
# The game window's close box ends the level as a loss, with its report; the
# quit it asks for must not also close the report or the next start dialog.
source "$(dirname "$0")/lib.sh"

printf '0\n0\n0\n0\n' >Data/wibbos.ini
start_game
wait_window "Wibbos " >/dev/null
start_map 1
play=$(wait_play)
# The close box is the last of the caption's three buttons, at its right end.
geometry "$play"
xdotool mousemove $((win_x + win_w - 14)) $((win_y + 12)) sleep 0.1 click 1
wait_window "Wibbos - Report" >/dev/null
expect_no_window "Wibbos - TaPiR"
sleep 0.5  # what would close the report has had its time
expect_running "the report closed by itself"
key Return
wait_window "Wibbos " >/dev/null
sleep 0.5  # and what would close the dialog
expect_running "the start dialog closed by itself"
key Escape
expect_exit_zero
[ "$(log_lines "Program closed. (Shut Down All Systems)")" -eq 1 ] || fail "the level did not end normally"
echo "ok"
