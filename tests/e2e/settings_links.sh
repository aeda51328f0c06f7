#!/usr/bin/env bash
# The settings write as the player's folder may have it: Data/wibbos.ini a
# link to a file elsewhere, with its own mode, and a link planted under the
# name the game once wrote its new settings to. Start writes the choices at
# the link's target, which keeps its mode, the link stays a link, and the
# planted link's target is not touched.
source "$(dirname "$0")/lib.sh"

mkdir elsewhere
printf '0\n0\n0\n0\n' >elsewhere/choices.ini
chmod 640 elsewhere/choices.ini
ln -s ../elsewhere/choices.ini Data/wibbos.ini
printf 'mine\n' >victim.txt
ln -s ../victim.txt Data/wibbos.ini.new
start_game
dialog=$(wait_window "Wibbos ")
key shift+Tab     # the skill pair, at Trainee
key Down          # Expert
key shift+Tab     # the map list
key Down          # the first map
key Return
wait_play >/dev/null
expect_file elsewhere/choices.ini '0\n1\n0\n0\n'
[ -L Data/wibbos.ini ] || fail "the settings link was replaced by a file"
[ "$(stat -c %a elsewhere/choices.ini)" = 640 ] || fail "the settings file's mode became $(stat -c %a elsewhere/choices.ini)"
expect_file victim.txt 'mine\n'
[ -z "$(find Data elsewhere -name '*.new' ! -name wibbos.ini.new)" ] || fail "a temporary file was left"
give_up_level >/dev/null
key Escape
expect_exit_zero
echo "ok"
