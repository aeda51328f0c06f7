#!/usr/bin/env bash
# The skill pair from the keyboard: with Trainee checked the pair is the tab
# stop after the map list; Down checks Expert, and Start writes it.
source "$(dirname "$0")/lib.sh"

printf '0\n0\n0\n0\n' >Data/wibbos.ini
start_game
dialog=$(wait_window "Wibbos ")
key shift+Tab     # back round from Start to the skill pair, at Trainee
key Down          # Expert
snap
read -r x y <<<"$(check_mark_at $expert_radio)"; expect_pixel "$dialog" "$x" "$y" 000000 "Expert checked"
read -r x y <<<"$(check_mark_at $trainee_radio)"; expect_pixel "$dialog" "$x" "$y" ffffff "Trainee not checked"
key shift+Tab     # the map list
key Down          # the first map
key Return
wait_gone "Wibbos "
expect_file Data/wibbos.ini '0\n1\n0\n0\n'
wait_play >/dev/null
give_up_level >/dev/null
key Escape
expect_exit_zero
echo "ok"
