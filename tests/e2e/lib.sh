# lib.sh -- what every end-to-end test shares: a private copy of the game
# folder as working directory, the real program started in it, and the
# player's hands and eyes (xdotool, xwininfo, ImageMagick) on an X display
# of the end-to-end tests' own. Sourced by each test; needs WIBBOS_GAME_DIR
# and WIBBOS_E2E_CLOSE.
set -euo pipefail

: "${WIBBOS_GAME_DIR:?}"
e2e_lib_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
: "${WIBBOS_E2E_CLOSE:?}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

e2e_name=$(basename "$0" .sh)
work=$(mktemp -d "/tmp/wibbos-e2e-$e2e_name.XXXXXX")
cp -r "$WIBBOS_GAME_DIR"/. "$work"/
cd "$work"
# As shipped: no settings file, no log.
rm -f Data/wibbos.ini Data/log.txt data/wibbos.ini data/log.txt
game_pid=""
shot="$work/shot.png"
# The desktop's document opener, as the game reaches it: here it only notes
# what it was asked to open, so no browser comes up on the test display.
mkdir -p "$work/.bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s/opened.txt"\n' "$work" >"$work/.bin/xdg-open"
chmod +x "$work/.bin/xdg-open"
export PATH="$work/.bin:$PATH"

e2e_cleanup() {
  if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then kill "$game_pid" 2>/dev/null || true; fi
  rm -rf "$work"
  [ -z "${wibbos_xvfb_pid:-}" ] || wibbos_stop_display
}
trap e2e_cleanup EXIT

# The display ./test keeps for these tests, one at a time; run alone, a test
# makes a private one. Never the other tests' display, whose windows would
# take the focus.
if [ -n "${WIBBOS_E2E_DISPLAY:-}" ]; then
  export DISPLAY=$WIBBOS_E2E_DISPLAY
else
  source "$e2e_lib_dir/../../scripts/private_display.sh"
  wibbos_start_display || exit 1
fi

# Stops the test, keeping the screen as it was for whoever reads the failure.
fail() {
  echo "FAIL ($e2e_name): $*" >&2
  local keep="${TMPDIR:-/tmp}/wibbos-e2e-$e2e_name-failure.png"
  import -window root "$keep" 2>/dev/null && echo "screen at the failure: $keep" >&2
  [ -s game.out ] && { echo "--- program output:" >&2; cat game.out >&2; }
  exit 1
}

# Now and then, on a loaded machine, the game's first connection to the
# test display is turned away while the display itself answers, and the game
# rightly ends with its no-display line; whole runs have seen it about once
# in three, for reasons not yet found. The start is then tried once more, and
# said; a display that is really gone still fails the test.
start_game() {
  local tries
  for tries in 1 2; do
    ./wibbos >game.out 2>&1 &
    game_pid=$!
    # The game's log begins once it has a display; a game folder that takes
    # no log just waits out the two seconds.
    local _
    for _ in $(seq 40); do
      [ -e Data/log.txt ] || [ -e data/log.txt ] || ! kill -0 "$game_pid" 2>/dev/null || { sleep 0.05; continue; }
      break
    done
    if kill -0 "$game_pid" 2>/dev/null || ! grep -q '^wibbos: no display found' game.out ||
       ! xdpyinfo >/dev/null 2>&1; then
      return 0
    fi
    wait "$game_pid" 2>/dev/null || true
    [ "$tries" = 2 ] || echo "note ($e2e_name): the game found no display while $DISPLAY answers; starting it once more" >&2
  done
}

# Every dialog and message box of the program is drawn on the classic face.
e2e_face_colour=d4d0c8
source "$e2e_lib_dir/player.sh"

# Gives the level up with Escape, closes its report with Enter and prints the
# start dialog that follows.
give_up_level() {
  key Escape
  wait_window "Wibbos - Report" >/dev/null
  key Return
  wait_window "Wibbos "
}

# Dialog units to pixels in the window, as the dialogs lay themselves out.
ux() { awk -v u="$1" 'BEGIN { printf "%d", int(u * 1.5 + 0.5) }'; }
uy() { awk -v u="$1" 'BEGIN { printf "%d", int(u * 1.625 + 0.5) }'; }

# Clicks window $1 at pixel ($2, $3) of its client area, arriving there by a
# small move as a hand would. The dialog acts on the click in its next
# frames: a step that needs its effect waits for it (wait_pixel).
click_at() {
  geometry "$1"
  local x=$((win_x + $2)) y=$((win_y + $3))
  xdotool mousemove $((x - 4)) $((y - 4)) sleep 0.05 mousemove "$x" "$y" sleep 0.1 click 1
}

# Clicks the middle of the dialog-unit rectangle x y w h of dialog $1.
click_control() { click_at "$1" "$(ux "$(awk -v a="$2" -v b="$4" 'BEGIN { print a + b / 2 }')")" \
                               "$(uy "$(awk -v a="$3" -v b="$5" 'BEGIN { print a + b / 2 }')")"; }

# Answers a message box titled $1 with the key $2 (Return is its default).
answer_box() {
  wait_window "$1" 5 >/dev/null
  hold_key "$2"
  wait_gone "$1" 5
}

# Pixels of colour rrggbb $2 in the icon of message box $1 (its top-left
# 33 x 33 pixels after the margin), in the last snap: the information icon
# is blue on white, the exclamation yellow, the stop red.
icon_pixels() {
  geometry "$1"
  convert "$shot" -crop "33x33+$((win_x + 15))+$((win_y + 16))" +repage -fill white -opaque "#$2" \
    -fill black +opaque white -format "%[fx:int(w*h*mean+0.5)]" info:
}

# The colour of screen pixel ($2, $3) of window $1 in the last snap, as rrggbb.
pixel() {
  geometry "$1"
  convert "$shot" -format "%[hex:p{$((win_x + $2)),$((win_y + $3))}]" info: | tr 'A-F' 'a-f' | cut -c1-6
}

# Fails unless pixel ($2, $3) of window $1 shows rrggbb $4 ($5 says what that
# means). The last snap may be older than the dialog's answer to the last
# click: it looks again, a fresh snap each time, for up to 3 s.
expect_pixel() {
  local got tries=0
  got=$(pixel "$1" "$2" "$3")
  while [ "$got" != "$4" ] && [ $tries -lt 30 ]; do
    sleep 0.1
    snap
    got=$(pixel "$1" "$2" "$3")
    tries=$((tries + 1))
  done
  [ "$got" = "$4" ] || fail "$5: pixel ($2, $3) is $got, expected $4"
}

# The dark pixels (text, marks) in the rectangle x y w h of window $1.
dark_pixels() {
  geometry "$1"
  convert "$shot" -crop "$4x$5+$((win_x + $2))+$((win_y + $3))" +repage -colorspace gray -threshold 50% \
    -format "%[fx:int(w*h*(1-mean)+0.5)]" info:
}

# The printed number of a report field (x y w h in dialog units) as a picture
# trimmed to its digits, into file $6.
field_digits() {
  geometry "$1"
  local x0 y0 x1 y1
  x0=$(ux "$2") y0=$(uy "$3")
  x1=$(ux "$(($2 + $4))") y1=$(uy "$(($3 + $5))")
  convert "$shot" -crop "$((x1 - x0 - 4))x$((y1 - y0 - 4))+$((win_x + x0 + 2))+$((win_y + y0 + 2))" +repage \
    -trim +repage "$6"
}

# Which colour leads in the report's picture: red, green, or none (all black).
picture_tint() {
  geometry "$1"
  local x0 y0
  x0=$(ux 8) y0=$(uy 8)
  convert "$shot" -crop "$(( $(ux 191) - x0 ))x$(( $(uy 37) - y0 ))+$((win_x + x0))+$((win_y + y0))" +repage \
    -format "%[fx:mean.r] %[fx:mean.g]" info: |
    awk '{ if ($1 < 0.01 && $2 < 0.01) print "none"; else if ($1 > $2) print "red"; else print "green" }'
}

same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = "0" ]; }


# The log, CR LF line ends made visible as \r.
log_text() { od -An -c data/log.txt 2>/dev/null || od -An -c Data/log.txt; }

# A level of our own as map N of the list: the picture of map 1 and the given
# level-file text; appended to the map list as "Fixture" or the name $3.
add_fixture_map() {
  local n=$1 text=$2 name=${3:-Fixture}
  cp Data/Maps/map1.TGA "Data/Maps/map$n.TGA"
  printf '%b' "$text" >"Data/Maps/map$n.lev"
  local count
  count=$(head -n1 Data/Maps/maplist.ini | tr -d '\r ')
  [ "$n" -eq $((count + 1)) ] || fail "fixture map $n does not follow the $count maps of the list"
  { echo $((count + 1)); tail -n +2 Data/Maps/maplist.ini; echo "$name"; } >maplist.new
  mv maplist.new Data/Maps/maplist.ini
}

map_count() { head -n1 Data/Maps/maplist.ini | tr -d '\r '; }

# The start dialog's controls (dialog units).
start_button="76 200 60 20"
exit_button="7 224 50 14"
help_button="157 224 50 14"
fullscreen_box="20 170 48 10"
sound_box="80 170 37 10"
music_box="140 170 35 10"
trainee_radio="70 93 40 10"
expert_radio="125 93 36 10"

# The map list's rows: the middle of row $1 (0 the first shown), in pixels
# of the dialog.
list_row_x=$(( $(ux 70) + 40 ))
list_row_y() { echo $(( $(uy 110) + 2 + 13 * $1 + 6 )); }

# Selects entry $2 of the map list of dialog $1 as a player does: a click on
# it among the first rows, else a click on the first rows and End for the
# last entry or the arrow keys for one in between. Keys go to the list once
# the click has shown its selection.
select_map() {
  local visible=$(( $2 < 3 ? $2 : 3 ))
  click_at "$1" "$list_row_x" "$(list_row_y "$visible")"
  wait_pixel "$1" $(( $(ux 70) + 2 + 140 )) "$(list_row_y "$visible")" 0a246a "the map list's row $visible selected"
  if [ "$2" -gt 3 ] && [ "$2" -eq "$(map_count)" ]; then
    key End
  else
    local i
    for ((i = visible; i < $2; i++)); do key Down; done
  fi
}

# Waits until pixel ($2, $3) of window $1 shows rrggbb $4 ($5 says what
# that means), a fresh snap each look.
wait_pixel() {
  local tries=0
  while snap && [ "$(pixel "$1" "$2" "$3")" != "$4" ]; do
    tries=$((tries + 1))
    [ $tries -lt 50 ] || fail "$5: pixel ($2, $3) of the window is $(pixel "$1" "$2" "$3") after 5 s, expected $4"
    sleep 0.05
  done
}

# Clicks check box or radio button x y w h ($3..$6) of dialog $1 and waits
# until its mark shows as $2 (checked or clear).
click_check() {
  local dialog=$1 state=$2 x y colour=000000
  shift 2
  [ "$state" = checked ] || colour=ffffff
  click_control "$dialog" "$@"
  read -r x y <<<"$(check_mark_at "$@")"
  wait_pixel "$dialog" "$x" "$y" "$colour" "the box at $* $state"
}

# Where the checks show: the middle of a check box's box, of a radio's circle.
check_mark_at() { echo "$(( $(ux "$1") + 6 )) $(( $(uy "$2") + ($(uy $(($2 + $4))) - $(uy "$2")) / 2 ))"; }
