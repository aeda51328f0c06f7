#!/usr/bin/env bash
# Start on the placeholder answers "Select a valid Map first!" in a grey box
# with the information icon, and the dialog
# stays; Help asks the desktop to open the help page, and the dialog stays
# too; Escape then ends the program, leaving the settings file unwritten and
# the log with the clock's line appended.
source "$(dirname "$0")/lib.sh"

printf '1\n1\n0\n0\n' >Data/wibbos.ini
printf 'from an earlier run\r\n' >Data/log.txt
start_game
dialog=$(wait_window "Wibbos ")
snap
read -r x y <<<"$(check_mark_at $expert_radio)"; expect_pixel "$dialog" "$x" "$y" 000000 "Expert checked"
read -r x y <<<"$(check_mark_at $trainee_radio)"; expect_pixel "$dialog" "$x" "$y" ffffff "Trainee not checked"
read -r x y <<<"$(check_mark_at $music_box)"; expect_pixel "$dialog" "$x" "$y" ffffff "Music not checked"

click_control "$dialog" $start_button
box=$(wait_window "Error" 5)
snap
expect_pixel "$box" 3 3 d4d0c8 "the message box's face"
[ "$(icon_pixels "$box" 0000ff)" -gt 20 ] || fail "the message box shows no information icon"
answer_box "Error" Return
expect_running "after the message"
[ -n "$(window_named "Wibbos ")" ] || fail "the start dialog closed after the message"

key Return  # Enter is Start, with the same answer
answer_box "Error" Return

click_control "$dialog" $help_button
expect_running "after Help"
[ -n "$(window_named "Wibbos ")" ] || fail "the start dialog closed after Help"
wait_until 2 "the help page handed to the desktop" test -s opened.txt
[ "$(cat opened.txt 2>/dev/null)" = "file://$(realpath help/index.htm)" ] ||
  fail "Help opened \"$(cat opened.txt 2>/dev/null)\", expected the help page"

key Escape
expect_exit_zero
expect_file Data/wibbos.ini '1\n1\n0\n0\n'
expect_file Data/log.txt 'from an earlier run\r\nTimer Initialized successfully\r\n'
echo "ok"
