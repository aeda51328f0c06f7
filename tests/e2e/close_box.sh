#!/usr/bin/env bash
# The close boxes: the game window's ends the level with the lost report and
# the start dialog follows; the start dialog's ends the program like Exit,
# without writing the settings file.
source "$(dirname "$0")/lib.sh"

printf '0\n1\n1\n0\n' >Data/wibbos.ini
start_game
dialog=$(wait_window "Wibbos ")
select_map "$dialog" 1
click_check "$dialog" checked $sound_box  # ticked now, but never written
key Return
play=$(wait_play)
"$WIBBOS_E2E_CLOSE" "$play"
wait_window "Wibbos - Report" >/dev/null
expect_no_window "Wibbos - TaPiR"
key Return
dialog=$(wait_window "Wibbos ")
expect_file Data/wibbos.ini '0\n1\n1\n1\n'
click_check "$dialog" clear $sound_box
"$WIBBOS_E2E_CLOSE" "$dialog"
expect_exit_zero
expect_file Data/wibbos.ini '0\n1\n1\n1\n'
grep -q "Program closed" Data/log.txt || fail "the level's closing line is missing"
echo "ok"
