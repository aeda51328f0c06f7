# player.sh -- the player's eyes and hands on $DISPLAY, shared by the end-to-end
# suites of the Linux program (lib.sh) and of wibbos.exe under Wine
# (e2e-win/lib.sh): waiting for the program and its windows, where a window
# lies, held keys, the screen and the files it leaves. Sourced by each lib.sh,
# whose game_pid, shot and fail it uses.
# e2e_wait is the default wait in seconds; e2e_focus_new_windows=1 gives each
# awaited window the X focus, as a window manager would.
: "${e2e_wait:=10}"
: "${e2e_focus_new_windows:=}"

# Waits for the game to end; fails unless it ends with exit code 0.
expect_exit_zero() {
  local timeout=${1:-$e2e_wait} t=0
  while kill -0 "$game_pid" 2>/dev/null; do
    sleep 0.1
    t=$((t + 1))
    [ $t -ge $((timeout * 10)) ] && fail "the program did not end within $timeout s"
  done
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

# Waits for a window titled $1 and prints its id.
wait_window() {
  local name=$1 timeout=${2:-$e2e_wait} t=0 id=""
  while [ -z "$id" ]; do
    id=$(window_named "$name")
    [ -n "$id" ] && break
    kill -0 "$game_pid" 2>/dev/null || fail "the program ended while waiting for the window \"$name\""
    sleep 0.1
    t=$((t + 1))
    [ $t -ge $((timeout * 10)) ] && fail "no window \"$name\" within $timeout s"
  done
  if [ -n "$e2e_focus_new_windows" ]; then
    # With no window manager on the display the X focus can be left on a
    # window that is gone, and keys would go nowhere; a manager gives the
    # focus to each new top-level window, so the tests do as one would.
    xdotool windowfocus "$id" 2>/dev/null || true
    sleep 0.1
  fi
  sleep 0.4  # its first frames
  echo "$id"
}

wait_gone() {
  local name=$1 timeout=${2:-$e2e_wait} t=0
  while [ -n "$(window_named "$name")" ]; do
    sleep 0.1
    t=$((t + 1))
    [ $t -ge $((timeout * 10)) ] && fail "the window \"$name\" is still there after $timeout s"
  done
  return 0
}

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
  xdotool keydown "$1"
  sleep 0.1
  xdotool keyup "$1"
}

# Presses each key in turn, as a player types them.
key() {
  local k
  for k in "$@"; do
    hold_key "$k"
    sleep 0.3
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
