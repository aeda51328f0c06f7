#!/usr/bin/env bash
# Started from another folder (a shortcut, a command line): the program makes
# its own folder the working directory first, so the start dialog lists the
# maps and the settings are written in the game folder, never through a link
# planted beside them. The skill pair is the tab stop at its checked button,
# and Down moves the choice to Expert.
source "$(dirname "$0")/lib.sh"

printf '0\n0\n0\n0\n' >Data/wibbos.ini
# A link planted under the name the game once wrote its new settings to:
# the write makes a file of a fresh name and never writes through it.
printf 'mine\n' >"$work/victim.txt"
ln -s "$work/victim.txt" Data/wibbos.ini.new
elsewhere=$(mktemp -d "/tmp/wibbos-e2e-win-elsewhere.XXXXXX")
trap 'rm -rf "$elsewhere"; e2e_cleanup' EXIT
(cd "$elsewhere" && exec wine "$work/wibbos.exe" >"$work/game.out" 2>&1 </dev/null) &
game_pid=$!
wait_window "Wibbos " >/dev/null
key shift+Tab     # back round from Start to the skill pair, at Trainee
key Down          # Expert
[ "$(read_window checked "Wibbos " 1015)" = checked ] || fail "Down did not check Expert"
[ "$(read_window checked "Wibbos " 1014)" = unchecked ] || fail "Trainee is still checked"
key Tab           # round to Start again
start_map 1
wait_gone "Wibbos "
expect_file Data/wibbos.ini '0\n1\n0\n0\n'
expect_file "$work/victim.txt" 'mine\n'
wait_play >/dev/null
give_up_level
wait_window "Wibbos " >/dev/null
key Escape
expect_exit_zero
[ -z "$(ls -A "$elsewhere")" ] || fail "the game wrote into the folder it was started from: $(ls -A "$elsewhere")"
[ "$(log_lines "Program closed. (Shut Down All Systems)")" -eq 1 ] || fail "the level did not end normally"
echo "ok"
