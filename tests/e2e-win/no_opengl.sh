#!/usr/bin/env bash
# A display without OpenGL (an X server without GLX): the system has no pixel
# format for the game window, so the game says "Can't Find A Suitable
# PixelFormat." (caption "ERROR", exclamation icon, OK) with the half-made
# window already gone, and ends with exit code 0.
source "$(dirname "$0")/lib.sh"
own_screen 1024x768x24 -extension GLX

printf '0\n0\n0\n0\n' >Data/wibbos.ini
start_game
wait_window "Wibbos " >/dev/null
start_map 1
expect_box "ERROR" "Can't Find A Suitable PixelFormat." exclamation ok
expect_no_window "Wibbos - TaPiR"
answer_box "ERROR" Return
expect_exit_zero
expect_file Data/log.txt 'Start Wibbo:\r\n'
echo "ok"
