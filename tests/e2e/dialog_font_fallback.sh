#!/usr/bin/env bash
# The dialogs letter with the game folder's own font; where that font is
# missing, unreadable (a folder in its place, or no read permission when the
# test does not run as root) or damaged, ImGui's built-in font takes its place
# and the start dialog still shows its texts and works: Expert is clicked,
# the first map chosen and Start pressed, and the choice reaches the file.
source "$(dirname "$0")/lib.sh"

font=Data/Fonts/DejaVuSans.ttf
[ -s "$font" ] || fail "the game folder has no dialog font"
cp "$font" font.ttf

# The Start button's caption: its dark pixels, and a picture of it in $2.
caption_pixels() { dark_pixels "$1" "$(( $(ux 76) + 20 ))" "$(( $(uy 200) + 8 ))" 50 16; }
caption_picture() {
  geometry "$1"
  convert "$shot" -crop "50x16+$((win_x + $(ux 76) + 20))+$((win_y + $(uy 200) + 8))" +repage "$2"
}

start_game
dialog=$(wait_window "Wibbos ")
snap
[ "$(caption_pixels "$dialog")" -gt 20 ] || fail "the Start button shows no caption with the shipped font"
caption_picture "$dialog" shipped.png
key Escape
expect_exit_zero

for damage in missing folder unreadable garbage truncated; do
  rm -rf "$font"
  case $damage in
    missing) ;;
    folder) mkdir "$font" ;;
    unreadable) cp font.ttf "$font"; chmod 000 "$font" ;;
    garbage) head -c 5000 /dev/urandom >"$font" ;;
    truncated) head -c 20000 font.ttf >"$font" ;;
  esac
  printf '0\n0\n0\n0\n' >Data/wibbos.ini
  start_game
  dialog=$(wait_window "Wibbos ")
  click_check "$dialog" checked $expert_radio
  snap
  [ "$(caption_pixels "$dialog")" -gt 20 ] || fail "font $damage: the Start button shows no caption"
  caption_picture "$dialog" fallback.png
  # As root the permissions do not stop the read, and the shipped font shows.
  if [ "$damage" != unreadable ] || [ "$(id -u)" -ne 0 ]; then
    same_picture shipped.png fallback.png && fail "font $damage: the caption is lettered as with the shipped font"
  fi
  read -r x y <<<"$(check_mark_at $expert_radio)"; expect_pixel "$dialog" "$x" "$y" 000000 "font $damage: Expert checked"
  select_map "$dialog" 1
  click_control "$dialog" $start_button
  wait_gone "Wibbos "
  expect_file Data/wibbos.ini '0\n1\n0\n0\n'
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
  chmod 644 "$font" 2>/dev/null || true
done
echo "ok"
