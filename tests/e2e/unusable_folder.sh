#!/usr/bin/env bash
# A game folder the game cannot fully use is said, not hidden. A settings
# file that can be neither opened nor created (here a folder under its name):
# the start dialog still lists the maps and ticks the game's choices, one
# box over it says so, and the map plays; the next dialog does not say it
# again. A folder without Data, or whose Data/Maps is a link loop: a box
# names what is missing. Every box belongs to the dialog it came from.
source "$(dirname "$0")/lib.sh"

# Fails unless window $1 is kept over window $2 (its owner).
expect_owned_by() {
  local owner
  owner=$(xprop -id "$1" WM_TRANSIENT_FOR | awk '{ print $NF }')
  [ -n "$owner" ] && [ $((owner)) -eq $(($2)) ] || fail "window $1 is kept over \"$owner\", not the dialog $2"
}

# The box comes up over the dialog, with the focus, as the dialog opens.
wait_box_over_dialog() {
  box=$(wait_window "Wibbos")
  dialog=$(window_named "Wibbos ")
  [ -n "$dialog" ] || fail "the box came without its dialog"
  expect_owned_by "$box" "$dialog"
  answer_box "Wibbos" Return
  dialog=$(wait_window "Wibbos ")
}

mkdir Data/wibbos.ini
start_game
wait_box_over_dialog
snap
read -r x y <<<"$(check_mark_at $trainee_radio)"; expect_pixel "$dialog" "$x" "$y" 000000 "Trainee checked"
read -r x y <<<"$(check_mark_at $sound_box)"; expect_pixel "$dialog" "$x" "$y" 000000 "Sound checked"
click_control "$dialog" $fullscreen_box   # this display cannot change its mode
key Return
box=$(wait_window "Error" 5)
expect_owned_by "$box" "$dialog"
answer_box "Error" Return
select_map "$dialog" 1
key Return
wait_play >/dev/null
dialog=$(give_up_level)
sleep 0.5
expect_no_window "Wibbos"
key Escape
expect_exit_zero
[ -d Data/wibbos.ini ] || fail "the folder under the settings file's name was touched"

for broken in "a link loop for Data/Maps" "no Data"; do
  if [ "$broken" = "no Data" ]; then
    rm -rf Data
  else
    rm -rf Data/Maps Data/wibbos.ini
    ln -s Maps Data/Maps
  fi
  start_game
  wait_box_over_dialog
  key Escape
  expect_exit_zero
done
echo "ok"
