#!/usr/bin/env bash
# Another program taking the foreground during play: the keyboard cannot be
# read while the game window is behind it, and the game opens the keyboard
# again on every frame pass meanwhile (each open logs its line). A click
# brings the game window back to the front, the keyboard opens for good, and
# Escape ends the level as usual.
source "$(dirname "$0")/lib.sh"

opened() { log_lines "DirectInput Started successfully"; }

printf '0\n0\n0\n0\n' >Data/wibbos.ini
start_game
wait_window "Wibbos " >/dev/null
start_map 1
play=$(wait_play)
[ "$(opened)" -eq 1 ] || fail "the keyboard was opened $(opened) times before any switch"
wine notepad >/dev/null 2>&1 </dev/null &
other=$!
wait_window "Untitled - Notepad" >/dev/null
before=$(opened)
opened_again() { [ "$(opened)" -gt "$((before + 5))" ]; }
wait_until 10 "the keyboard opened again and again while the game is behind (from $before)" opened_again
# Closed as a player closes it, so the system hands the activation on.
wine taskkill /im notepad.exe >/dev/null 2>&1 </dev/null || fail "notepad could not be closed"
wait "$other" 2>/dev/null || true
wait_gone "Untitled - Notepad"

geometry "$play"
xdotool mousemove $((win_x + 320)) $((win_y + 300)) sleep 0.1 click 1
# In front, the game opens the keyboard once more and then reads it: the
# count stops rising.
settled() {
  local was
  was=$(opened)
  sleep 0.5
  [ "$(opened)" -eq "$was" ]
}
wait_until 10 "the keyboard to stay open with the game in front" settled
give_up_level
wait_window "Wibbos " >/dev/null
key Escape
expect_exit_zero
echo "ok"
