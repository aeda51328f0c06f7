#!/usr/bin/env bash
# The start dialog by keyboard alone, in the template's tab order: Start,
# Exit, Help, Fullscreen, Sound, Music, the map list. Space ticks a box, the
# list keys choose a map as in the system's list box (End, Home, Page Down, a
# typed first letter), Enter starts; at the next dialog Tab moves to Exit,
# and Enter on a focused button presses that button.
source "$(dirname "$0")/lib.sh"

# The last map, a level won by itself in about 3 s, the one map whose name
# begins with Z: the list keys below reach it, and its report shows that
# they did.
grep -qi '^z' Data/Maps/maplist.ini && fail "a map of the list begins with Z, as the fixture's name does"
add_fixture_map "$(( $(map_count) + 1 ))" 'Time: 120 120\nCount: 0 0\nStart: 75 362 2\nExit: 565 350 605 390\nArrow: 75 318\n' \
  Zero_Wibbos
printf '1\n0\n0\n0\n' >Data/wibbos.ini
start_game
dialog=$(wait_window "Wibbos ")
key Tab Tab Tab   # Fullscreen
key space         # untick it: this display cannot change its mode
key Tab Tab       # Music
key space
key Tab           # the map list
# End, the fixture; Home, the placeholder; Page Down, a few maps on; z, the
# fixture by its first letter.
key End Home Next z
key Return        # Start, the default button
wait_gone "Wibbos "
expect_file Data/wibbos.ini '0\n0\n1\n0\n'
wait_play >/dev/null
report=$(wait_window "Wibbos - Report" 10)
snap
[ "$(picture_tint "$report")" = green ] || fail "the map played is not the fixture the list keys chose"
key Return
dialog=$(wait_window "Wibbos ")
key Tab           # Exit
key Return
expect_exit_zero
echo "ok"
