#!/usr/bin/env bash
# The native program's side of the browser comparisons: one game played on
# the Linux program with the choices the browser game makes (map $2, skill
# $3, Fullscreen off, Sound and Music on), given up with Escape after two
# shots of the level, then Exit. Leaves the log, the settings file and the
# two shots in folder $1. The log and the settings do not depend on how the
# level went, so the browser's won game must leave the same bytes.
#   native_reference.sh OUT MAP SKILL   (needs WIBBOS_GAME_DIR and $DISPLAY)
out=$1 map=$2 skill=$3
export WIBBOS_E2E_CLOSE=${WIBBOS_E2E_CLOSE:-true}
source "$(dirname "$0")/../e2e/lib.sh"

printf '0\n%d\n0\n1\n' $((skill - 1)) >Data/wibbos.ini
cp Data/wibbos.ini "$out/settings-before.ini"
start_game
dialog=$(wait_window "Wibbos ")
select_map "$dialog" "$map"
key Return
play=$(wait_window "Wibbos - TaPiR")
import -window "$play" "$out/level-1.png"
sleep 0.6
import -window "$play" "$out/level-2.png"
dialog=$(give_up_level)
click_control "$dialog" $exit_button
expect_exit_zero
cp Data/log.txt "$out/log.txt"
cp Data/wibbos.ini "$out/settings.ini"
echo "ok"
