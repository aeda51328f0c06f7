# player.sh -- the player's eyes and hands on $DISPLAY, shared by the end-to-end
# suites of the Linux program (lib.sh) and of wibbos.exe under Wine
# (e2e-win/lib.sh): waiting for the program and its windows, where a window
# lies, held keys, the screen and the files it leaves; every wait is bounded
# and fails saying what did not come. Sourced by each lib.sh,
# whose game_pid, shot and fail it uses.
# e2e_wait is the default wait in seconds; e2e_focus_new_windows=1 gives each
# awaited window the X focus, as a window manager would.
: "${e2e_wait:=10}"
: "${e2e_focus_new_windows:=}"

# Waits until the command "$3..." succeeds, trying every 50 ms; after $1
# seconds fails, naming $2, what was waited for. Every wait of the tests is
# one of these: for what the next step needs, never for a fixed time.
wait_until() {
  local timeout=$1 what=$2
  shift 2
  local until_us
  until_us=$(( ${EPOCHREALTIME/./} + $(awk -v t="$timeout" 'BEGIN { printf "%.0f", t * 1000000 }') ))
  until "$@"; do
    [ "${EPOCHREALTIME/./}" -lt "$until_us" ] || fail "$what: not within $timeout s"
    sleep 0.05
  done
  return 0
}

game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }

# Waits for the game to end; fails unless it ends with exit code 0.
expect_exit_zero() {
  local timeout=${1:-$e2e_wait}
  wait_until "$timeout" "the program to end" game_ended
  local code=0
  wait "$game_pid" || code=$?
  game_pid=""
  [ "$code" -eq 0 ] || fail "exit code $code, expected 0"
}

expect_running() { kill -0 "$game_pid" 2>/dev/null || fail "the program ended: $1"; }

# The id of the mapped window whose title is exactly $1, or nothing.
window_named() {
  local id
  for id in $(xwininfo -root -tree | awk -v n="\"$1\": " 'index($0, n) { print $1 }'); do
    xwininfo -id "$id" 2>/dev/null | grep -q "Map State: IsViewable" && { echo "$id"; return; }
  done
  return 0
}

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable"; }

# True when the X keyboard focus is on window $1 or a window inside it.
has_focus() {
  local at parent i
  at=$(xdotool getwindowfocus 2>/dev/null) || return 1
  for i in 1 2 3 4; do
    [ $((at)) -eq $(($1)) ] && return 0
    parent=$(xwininfo -id "$at" -tree 2>/dev/null | awk '/Parent window id:/ { print $4 }')
    # Above the root there is none (0x0), and xwininfo -id 0 would wait for
    # a click to choose a window.
    [ -n "$parent" ] && [ $((parent)) -ne 0 ] || return 1
    at=$parent
  done
  return 1
}

# A window has come up for the player once it has the keyboard focus (the
# program takes it for each new window; where it does not, the tests hand
# it over as a window manager would), and a dialog once its face is drawn
# ($e2e_face_colour, where the tests know it). A window that goes away
# meanwhile is no longer waited for.
window_ready() {
  viewable "$1" || return 0
  has_focus "$1" || return 1
  [ -z "${e2e_face_colour:-}" ] || [ "$2" = "Wibbos - TaPiR" ] ||
    [ "$(window_pixel "$1" 3 3)" = "$e2e_face_colour" ]
}

# The colour of pixel ($2, $3) of window $1 as the screen shows it now, rrggbb.
window_pixel() {
  geometry "$1"
  import -window root -crop "1x1+$((win_x + $2))+$((win_y + $3))" +repage -depth 8 -format "%[hex:p{0,0}]" info: 2>/dev/null |
    tr 'A-F' 'a-f' | cut -c1-6
}

window_found() {
  found_id=$(window_named "$1")
  [ -n "$found_id" ] && return 0
  kill -0 "$game_pid" 2>/dev/null || fail "the program ended while waiting for the window \"$1\""
  return 1
}

# Waits for a window titled $1, ready for the player, and prints its id.
wait_window() {
  local name=$1 timeout=${2:-$e2e_wait} found_id=""
  wait_until "$timeout" "a window \"$name\"" window_found "$name"
  if [ -n "$e2e_focus_new_windows" ]; then
    # With no window manager on the display the X focus can be left on a
    # window that is gone, and keys would go nowhere; a manager gives the
    # focus to each new top-level window, so the tests do as one would.
    xdotool windowfocus "$found_id" 2>/dev/null || true
  fi
  wait_until "$timeout" "the window \"$name\" to take the focus and show itself" window_ready "$found_id" "$name"
  echo "$found_id"
}

# The number of lines of the game's log that are exactly $1; the game
# folder is the working directory, or $e2e_game_dir where a test names one.
log_count() {
  local dir=${e2e_game_dir:-.}
  { tr -d '\r' <"$dir/Data/log.txt" 2>/dev/null || tr -d '\r' <"$dir/data/log.txt" 2>/dev/null; } | grep -cx "$1" || true
}
log_has() { [ "$(log_count "$1")" -ge "$2" ]; }

# Waits for the game window to come up and the level to be in play: the
# keyboard's line of the set-up ends the log for the $1-th time (default 1;
# the log begins anew with each game, and each window made again during it
# adds one). Prints the window's id.
wait_play() {
  local id
  id=$(wait_window "Wibbos - TaPiR")
  wait_until "$e2e_wait" "the level's keyboard (log line ${1:-1})" log_has "DirectInput Started successfully" "${1:-1}"
  echo "$id"
}

window_absent() { [ -z "$(window_named "$1")" ]; }
wait_gone() { wait_until "${2:-$e2e_wait}" "the window \"$1\" to go away" window_absent "$1"; }

expect_no_window() { [ -z "$(window_named "$1")" ] || fail "unexpected window \"$1\""; }

# Sets win_x, win_y, win_w, win_h of window $1.
geometry() {
  local info
  info=$(xwininfo -id "$1")
  win_x=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
  win_y=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
  win_w=$(awk '/Width:/ { print $NF }' <<<"$info")
  win_h=$(awk '/Height:/ { print $NF }' <<<"$info")
}

# Presses and releases one key (or a combination such as alt+F4), held about
# 100 ms as a hand holds it: the game reads the keyboard once per frame, so a
# shorter tap can fall between two reads on a loaded machine.
hold_key() {
  press keydown "$1"
  sleep 0.1
  press keyup "$1"
}

# A key going down or up (xdotool); a display too busy to take the
# connection at once gets two more tries before the test fails.
press() {
  local try
  for try in 1 2 3; do
    xdotool "$@" 2>/dev/null && return 0
    sleep 0.2
  done
  fail "xdotool $* could not reach the display $DISPLAY"
}

# Presses each key in turn, as a player types them: each is let go for as
# long as it was held, so the game sees the same key twice as two presses.
key() {
  local k
  for k in "$@"; do
    hold_key "$k"
    sleep 0.1
  done
}

snap() { import -window root "$shot"; }

# Fails unless file $1 holds exactly the bytes of the printf text $2.
expect_file() {
  [ -f "$1" ] || fail "$1 is missing"
  local want
  want=$(printf '%b' "$2" | od -An -c)
  [ "$(od -An -c "$1")" = "$want" ] || fail "$1 holds $(od -An -c "$1"), expected $want"
}
