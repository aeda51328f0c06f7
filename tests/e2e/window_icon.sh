#!/usr/bin/env bash
# The game window shows the program's icon 128, the same picture as the
# start dialog's, in windowed and in fullscreen play.
source "$(dirname "$0")/lib.sh"

# The icon a window hands the window manager, as its numbers.
icon_of() { xprop -id "$1" -f _NET_WM_ICON 32c ' = $0+' _NET_WM_ICON | tr -d '\n'; }

for fullscreen in 0 1; do
  printf '%s\n0\n0\n0\n' "$fullscreen" >Data/wibbos.ini
  start_game
  dialog=$(wait_window "Wibbos ")
  dialog_icon=$(icon_of "$dialog")
  case "$dialog_icon" in
    "_NET_WM_ICON(CARDINAL) = 32, 32, "*) ;;
    *) fail "the start dialog shows no 32 x 32 icon: ${dialog_icon:0:80}" ;;
  esac
  select_map "$dialog" 1
  key Return
  if [ "$fullscreen" = 1 ]; then answer_box "Vexo GL" Return; fi
  play=$(wait_play)
  [ "$(icon_of "$play")" = "$dialog_icon" ] || fail "the game window (fullscreen $fullscreen) lacks the dialog's icon"
  dialog=$(give_up_level)
  click_control "$dialog" $exit_button
  expect_exit_zero
done
echo "ok"
