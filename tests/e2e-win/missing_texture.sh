#!/usr/bin/env bash
# A missing texture ends the program with "Initialization Failed." (caption
# "ERROR", exclamation icon, OK) after the level's set-up began; the log shows
# the textures loaded before it, in the same bytes as on every system.
source "$(dirname "$0")/lib.sh"

rm Data/Textures/wibbo_01.TGA  # the fourth of the twenty: font, map, arrow come first
printf '0\n0\n0\n0\n' >Data/wibbos.ini
start_game
wait_window "Wibbos " >/dev/null
start_map 1
expect_box "ERROR" "Initialization Failed." exclamation ok
expect_no_window "Wibbos - TaPiR"
answer_box "ERROR" Return
expect_exit_zero
expect_no_window "Wibbos - Report"
expected='Start Wibbo:\r\n'
for _ in 1 2 3; do expected+='Texture Loaded successfully\r\n'; done
expect_file Data/log.txt "$expected"
echo "ok"
