#!/usr/bin/env bash
# A map whose level file is missing ends the program at once, silently, with
# exit code 0: no window, no message, and only the log's first line.
source "$(dirname "$0")/lib.sh"

rm Data/Maps/map2.lev
printf '0\n0\n0\n0\n' >Data/wibbos.ini
start_game
dialog=$(wait_window "Wibbos ")
select_map "$dialog" 2
key Return
expect_exit_zero 5
expect_no_window "ERROR"
expect_file Data/log.txt 'Start Wibbo:\r\n'
expect_file Data/wibbos.ini '0\n0\n0\n0\n'
echo "ok"
