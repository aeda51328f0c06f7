#!/usr/bin/env bash
# The start dialog by keyboard alone, in the template's tab order: Start,
# Exit, Help, Fullscreen, Sound, Music, the map list. Space ticks a box, the
# arrow keys choose a map, Enter starts; at the next dialog Tab moves to Exit,
# and Enter on a focused button presses that button.
source "$(dirname "$0")/lib.sh"

printf '1\n0\n0\n0\n' >Data/wibbos.ini
start_game
dialog=$(wait_window "Wibbos ")
key Tab Tab Tab   # Fullscreen
key space         # untick it: this display cannot change its mode
key Tab Tab       # Music
key space
key Tab           # the map list
key Down          # the first map
key Return        # Start, the default button
wait_gone "Wibbos "
expect_file Data/wibbos.ini '0\n0\n1\n0\n'
wait_window "Wibbos - TaPiR" >/dev/null
sleep 1
dialog=$(give_up_level)
key Tab           # Exit
key Return
expect_exit_zero
echo "ok"
