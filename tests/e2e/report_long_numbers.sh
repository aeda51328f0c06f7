#!/usr/bin/env bash
# The report's number fields keep long numbers inside themselves: with
# 100000 Wibbos, 99999 to rescue and more seconds than a field can show,
# every label beside a field looks exactly as beside short numbers.
source "$(dirname "$0")/lib.sh"

short=$(( $(map_count) + 1 ))
add_fixture_map "$short" 'Time: 1 1\nCount: 2 2\nStart: 75 362 2\nExit: 565 350 605 390\nArrow: 75 318\n'
long=$(( $(map_count) + 1 ))
add_fixture_map "$long" 'Time: 4000000000 4000000000\nCount: 100000 99999\nStart: 75 362 2\nExit: 565 350 605 390\nArrow: 75 318\n'
printf '0\n0\n0\n0\n' >Data/wibbos.ini

# The labels beside the fields (dialog units): of, Wibbos., Wibbos., of, (Seconds).
labels=("99 57 8 14" "137 57 26 14" "118 77 26 14" "92 97 8 14" "135 97 33 14")
label_pictures() {
  geometry "$1"
  local i=0 rect x y w h
  for rect in "${labels[@]}"; do
    read -r x y w h <<<"$rect"
    convert "$shot" -crop "$(( $(ux $((x + w))) - $(ux "$x") ))x$(( $(uy $((y + h))) - $(uy "$y") ))+$((win_x + $(ux "$x")))+$((win_y + $(uy "$y")))" \
      +repage "$2-$i.png"
    i=$((i + 1))
  done
}

play_map() {
  dialog=$(wait_window "Wibbos ")
  select_map "$dialog" "$1"
  key Return
  if [ "$1" = "$long" ]; then
    wait_play >/dev/null
    key Escape
  fi
  report=$(wait_window "Wibbos - Report")
  snap
}

start_game
play_map "$short"
label_pictures "$report" short
key Return
play_map "$long"
label_pictures "$report" long
field_digits "$report" 105 97 25 14 limit.png
[ "$(identify -format %w limit.png)" -gt 2 ] || fail "the time allowed shows no number"
for i in 0 1 2 3 4; do
  same_picture "short-$i.png" "long-$i.png" || fail "a long number reaches over the label ${labels[$i]}"
done
key Return
dialog=$(wait_window "Wibbos ")
click_control "$dialog" $exit_button
expect_exit_zero
echo "ok"
