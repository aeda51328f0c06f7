#!/usr/bin/env bash
# A game folder the game cannot fully use is said, not hidden. With a folder
# under the settings file's name (nothing can be read from it or made in its
# place) the start dialog still lists the maps and ticks the game's choices,
# and one box, owned by the dialog, names the folder and says what to do;
# the map plays. The program taken out of its zip alone (a folder with no
# Data) names what is missing. Every box belongs to the dialog it came from.
source "$(dirname "$0")/lib.sh"

# The folder as the game names it.
folder_name() { printf 'Z:%s' "${1//\//\\}"; }

expect_owner() {
  local got
  got=$(read_window owner "$1")
  [ "$got" = "owner: $2" ] || fail "the box \"$1\" has $got, expected the owner \"$2\""
}

mkdir Data/wibbos.ini
start_game
wait_window "Wibbos" >/dev/null
expect_box "Wibbos" "Wibbos cannot save your choices in its folder:\\n$(folder_name "$work")\\n\\nYou can play, but the next start will not remember them.\\nTo keep them, put the game in a folder of your own\\n(on Windows: extract the whole zip into a folder of your own)\\nand start it from there." exclamation ok
expect_owner "Wibbos" "Wibbos "
answer_box "Wibbos" Return
wait_window "Wibbos " >/dev/null
[ "$(read_window checked "Wibbos " 1014)" = checked ] || fail "Trainee is not ticked"
[ "$(read_window checked "Wibbos " 1006)" = checked ] || fail "Music is not ticked"
key Return        # Start on the placeholder
expect_owner "Error" "Wibbos "
answer_box "Error" Return
key Tab Tab Tab   # Fullscreen
key space         # off: a window is quicker under Wine
key Tab Tab Tab   # the map list
key Down          # the first map
key Return
wait_play >/dev/null
give_up_level
wait_window "Wibbos " >/dev/null
sleep 0.5
expect_no_window "Wibbos"  # said once a run
key Escape
expect_exit_zero
[ -d Data/wibbos.ini ] || fail "the folder under the settings file's name was touched"

# The program alone, as Explorer runs it from inside a zip.
mkdir alone
cp wibbos.exe alone/
cd alone
start_game
wait_window "Wibbos" >/dev/null
expect_box "Wibbos" "Wibbos finds no Data folder in its folder:\\n$(folder_name "$work/alone")\\n\\nThe maps, pictures and sounds belong there, so there is nothing to play.\\nStart the game from the folder it came in\\n(on Windows: extract the whole zip into a folder of your own first)." exclamation ok
expect_owner "Wibbos" "Wibbos "
answer_box "Wibbos" Return
wait_window "Wibbos " >/dev/null
key Escape
expect_exit_zero
echo "ok"
