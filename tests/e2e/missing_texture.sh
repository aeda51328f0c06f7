#!/usr/bin/env bash
# A missing texture ends the program with "Initialization Failed." after the
# level's set-up began, in a grey box with the exclamation icon; the log
# shows the textures loaded before it.
source "$(dirname "$0")/lib.sh"

rm Data/Textures/wibbo_01.TGA  # the fourth of the twenty: font, map, arrow come first
printf '0\n0\n0\n0\n' >Data/wibbos.ini
start_game
dialog=$(wait_window "Wibbos ")
select_map "$dialog" 1
key Return
box=$(wait_window "ERROR" 5)
snap
expect_pixel "$box" 3 3 d4d0c8 "the message box's face"
[ "$(icon_pixels "$box" ffff00)" -gt 100 ] || fail "the message box shows no exclamation icon"
answer_box "ERROR" Return
expect_exit_zero
expect_no_window "Wibbos - Report"
expected='Start Wibbo:\r\n'
for _ in 1 2 3; do expected+='Texture Loaded successfully\r\n'; done
expect_file Data/log.txt "$expected"
echo "ok"
