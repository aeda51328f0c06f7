# lib.sh -- what every end-to-end test of wibbos.exe under Wine shares: a
# private copy of the Windows game folder as working directory, the program
# started in it through Wine, and the player's hands and eyes (xdotool,
# xwininfo, ImageMagick) on the end-to-end tests' display (WIBBOS_E2E_DISPLAY,
# which ./test keeps for them, else $DISPLAY). Sourced by each test; needs
# WIBBOS_WIN_GAME_DIR, and uses the Wine prefix in WINEPREFIX when one is
# running (./test starts one), else makes its own for the test.
set -euo pipefail

[ -z "${WIBBOS_E2E_DISPLAY:-}" ] || export DISPLAY=$WIBBOS_E2E_DISPLAY
: "${DISPLAY:?the end-to-end tests need an X display (./test starts a private one)}"
: "${WIBBOS_WIN_GAME_DIR:?}"
e2e_source=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
export WINEDEBUG=-all

e2e_name=$(basename "$0" .sh)
work=$(mktemp -d "/tmp/wibbos-e2e-win-$e2e_name.XXXXXX")
cp -r "$WIBBOS_WIN_GAME_DIR"/. "$work"/
cd "$work"
# As shipped: no settings file, no log.
rm -f Data/wibbos.ini Data/log.txt
game_pid=""
own_wine=""
shot="$work/shot.png"

if [ -z "${WINEPREFIX:-}" ]; then
  source "$e2e_source/scripts/wine_env.sh"
  wibbos_start_wine || { echo "FAIL ($e2e_name): no Wine prefix" >&2; exit 1; }
  own_wine=1
fi

e2e_cleanup() {
  if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then
    kill "$game_pid" 2>/dev/null || true
    local t
    for t in 1 2 3 4 5 6 7 8 9 10; do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.05; done
    kill -9 "$game_pid" 2>/dev/null || true
  fi
  [ -n "$own_wine" ] && wibbos_stop_wine
  if [ -n "${screen_prefix:-}" ]; then
    WINEPREFIX=$screen_prefix wineserver -k >/dev/null 2>&1 </dev/null || true
    WINEPREFIX=$screen_prefix wineserver -w >/dev/null 2>&1 </dev/null || true
  fi
  [ -n "${screen_xvfb_pid:-}" ] && kill "$screen_xvfb_pid" 2>/dev/null
  cd /
  rm -rf "$work"
}
trap e2e_cleanup EXIT

# Stops the test, keeping the screen as it was for whoever reads the failure.
fail() {
  echo "FAIL ($e2e_name): $*" >&2
  local keep="${TMPDIR:-/tmp}/wibbos-e2e-win-$e2e_name-failure.png"
  import -window root "$keep" 2>/dev/null && echo "screen at the failure: $keep" >&2
  [ -s "$work/game.out" ] && { echo "--- program output:" >&2; cat "$work/game.out" >&2; }
  exit 1
}

start_game() {
  wine ./wibbos.exe >game.out 2>&1 </dev/null &
  game_pid=$!
}

# Wine is slower to bring a window up, and without a window manager the
# tests hand each new window the focus themselves.
e2e_wait=20
e2e_focus_new_windows=1
source "$e2e_source/tests/e2e/player.sh"

# The start dialog by keyboard, in the template's tab order (Start, Exit,
# Help, Fullscreen, Sound, Music, the map list): chooses map $1 and presses
# Start, the default button.
start_map() {
  key Tab Tab Tab Tab Tab Tab
  start_map_from_list "$1"
}

# In the map list with the focus: goes to entry $1 as a player does, with End
# for the last entry and the arrow keys for the first few, and presses Start.
start_map_from_list() {
  if [ "$1" -gt 3 ] && [ "$1" -eq "$(head -n1 Data/Maps/maplist.ini | tr -d '\r ')" ]; then
    key End
  else
    local i
    for ((i = 0; i < $1; i++)); do key Down; done
  fi
  key Return
}

# Gives the level up with Escape and closes its report with Enter.
give_up_level() {
  key Escape
  wait_window "Wibbos - Report" >/dev/null
  key Return
  wait_gone "Wibbos - Report"
}

# The message box titled $1 as a picture of its own, into file $2.
snap_window() {
  geometry "$1"
  snap
  convert "$shot" -crop "${win_w}x${win_h}+${win_x}+${win_y}" +repage "$2"
}

# Answers the message box titled $1 with the key $2 (Return is its default).
answer_box() {
  wait_window "$1" 10 >/dev/null
  key "$2"
  wait_gone "$1" 10
}


# What the system shows, read through the system (read_window.c).
read_window() { wine "$WIBBOS_READ_WINDOW" "$@" 2>/dev/null </dev/null | tr -d '\r'; }

# Fails unless the message box titled $1 shows text $2 (line feeds as \n),
# icon $3 and the buttons $4 ("ok", "yes no").
expect_box() {
  wait_window "$1" 10 >/dev/null
  local got want
  got=$(read_window box "$1")
  want=$(printf 'text: %s\nicon: %s\nbuttons: %s' "$2" "$3" "$4")
  [ "$got" = "$want" ] || fail "box \"$1\" shows
$got
expected
$want"
}

# Fails unless the game window has a client area of $1 (e.g. 640x480) and
# the style $2 (bordered or popup).
expect_game_window() {
  local got
  got=$(read_window game "Wibbos - TaPiR")
  grep -q "^client: $1 " <<<"$got" || fail "game window: $got; expected a client area of $1"
  grep -qx "style: $2" <<<"$got" || fail "game window: $got; expected style $2"
}

# The number of log lines that are exactly $1.
log_lines() { tr -d '\r' <Data/log.txt | grep -cx "$1" || true; }

# Moves the test onto an X display of its own with the one screen $1 (such as
# 640x480x16) and the further server options that follow, and a Wine of its
# own on it: Wine takes the display's modes from the display its prefix first
# ran on. The prefix is a copy of the running one, quicker than a new one.
own_screen() {
  local screen=$1 n
  shift
  for n in $(seq 150 199); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 "$screen" "$@" -nolisten tcp -maxclients 2048 >/dev/null 2>&1 &
    screen_xvfb_pid=$!
    local t
    for t in $(seq 50); do
      xdpyinfo -display ":$n" >/dev/null 2>&1 && break
      sleep 0.1
    done
    xdpyinfo -display ":$n" >/dev/null 2>&1 && break
    kill "$screen_xvfb_pid" 2>/dev/null
    screen_xvfb_pid=""
  done
  [ -n "$screen_xvfb_pid" ] || fail "could not start a display with the screen $screen"
  export DISPLAY=":$n"
  own_prefix
}

# Moves the test to a Wine prefix of its own, a copy of the running one, for
# a test that changes the prefix's registry or display.
own_prefix() {
  cp -a "$WINEPREFIX" "$work/prefix"
  screen_prefix=$work/prefix
  export WINEPREFIX=$screen_prefix
  wineserver -p >/dev/null 2>&1 </dev/null
  wine cmd /c exit 0 >/dev/null 2>&1 </dev/null || fail "Wine does not start in its own prefix on $DISPLAY"
}

# The red pixels of the count above panel button $2 (1 to 8) in picture $1:
# the chosen skill's count is drawn in red.
red_count_pixels() {
  convert "$1" -crop "44x20+$((150 + 50 * $2))+6" +repage -fx '(r>0.6 && g<0.35 && b<0.35)' \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

# The bright pixels of that count, whatever its colour: the count is drawn.
count_pixels() {
  convert "$1" -crop "44x20+$((150 + 50 * $2))+6" +repage -fx '(r>0.6 || g>0.6 || b>0.6)' \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}
