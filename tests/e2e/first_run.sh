#!/usr/bin/env bash
# The first run of a fresh game folder: the settings file is created empty,
# Trainee is checked and the maps are listed; unticking Fullscreen, choosing
# a map and pressing Start writes the four numbers, and the level is played.
source "$(dirname "$0")/lib.sh"

[ ! -e Data/wibbos.ini ] || fail "the game folder ships a settings file"
start_game
dialog=$(wait_window "Wibbos ")
geometry "$dialog"
[ "$win_w x $win_h" = "321 x 398" ] || fail "start dialog is $win_w x $win_h, expected 321 x 398 (214 x 245 units)"
expect_file Data/wibbos.ini ""
[ ! -e data ] || fail "a second data folder was made beside Data"

snap
expect_pixel "$dialog" 3 3 d4d0c8 "dialog face"
read -r x y <<<"$(check_mark_at $trainee_radio)"; expect_pixel "$dialog" "$x" "$y" 000000 "Trainee checked"
read -r x y <<<"$(check_mark_at $expert_radio)"; expect_pixel "$dialog" "$x" "$y" ffffff "Expert not checked"
# With no number in the file the boxes show the game's switches: all on.
for box in "$fullscreen_box" "$sound_box" "$music_box"; do
  read -r x y <<<"$(check_mark_at $box)"; expect_pixel "$dialog" "$x" "$y" 000000 "box at $box checked"
done
# The placeholder is selected; the next rows hold map names.
list_x=$(( $(ux 70) + 2 )) list_y=$(( $(uy 110) + 2 ))
expect_pixel "$dialog" $((list_x + 140)) $((list_y + 6)) 0a246a "placeholder selected"
[ "$(dark_pixels "$dialog" $((list_x + 2)) $((list_y + 13)) 120 39)" -gt 40 ] || fail "no map names listed"

click_check "$dialog" clear $fullscreen_box
select_map "$dialog" 1
snap
read -r x y <<<"$(check_mark_at $fullscreen_box)"; expect_pixel "$dialog" "$x" "$y" ffffff "Fullscreen unticked"
expect_pixel "$dialog" $((list_x + 140)) $((list_y + 13 + 6)) 0a246a "first map selected"
expect_pixel "$dialog" $((list_x + 140)) $((list_y + 6)) ffffff "placeholder no longer selected"

key Return  # Start is the default button
wait_gone "Wibbos "
expect_file Data/wibbos.ini '0\n0\n1\n1\n'
play=$(wait_play)
geometry "$play"
[ "$win_w x $win_h" = "640 x 480" ] || fail "game window is $win_w x $win_h"
key Escape
report=$(wait_window "Wibbos - Report")
key Return
wait_gone "Wibbos - Report"
dialog=$(wait_window "Wibbos ")
# The choices come back from the file, the map does not.
snap
read -r x y <<<"$(check_mark_at $fullscreen_box)"; expect_pixel "$dialog" "$x" "$y" ffffff "Fullscreen still unticked"
expect_pixel "$dialog" $((list_x + 140)) $((list_y + 6)) 0a246a "placeholder selected again"
click_control "$dialog" $exit_button
expect_exit_zero
expect_file Data/wibbos.ini '0\n0\n1\n1\n'
echo "ok"
