#!/usr/bin/env bash
# Without a display the program ends at once with one line on standard error
# saying so and a non-zero exit code, both with no display named and with a
# display that does not answer; ./play says the same before it builds. An
# invisible driver asked for by name is used: the program then runs.
source "$(dirname "$0")/lib.sh"
repo=$(cd "$(dirname "$0")/../.." && pwd)
line="wibbos: no display found: start the game in a desktop session (X11 or Wayland), or over SSH with ssh -X, so that DISPLAY or WAYLAND_DISPLAY names a display"

# A display number that nothing serves.
dead=1
while [ -e "/tmp/.X$dead-lock" ] || [ -e "/tmp/.X11-unix/X$dead" ]; do dead=$((dead + 1)); done

# Runs "$@" with the display variables of $1 (unset, or DISPLAY=...) and
# checks that it ends within 5 s, not with 0, its last line on standard error
# the no-display line.
expect_refusal() {
  local how=$1; shift
  local code=0
  if [ "$how" = unset ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 5 "$@" >refusal.out 2>refusal.err || code=$?
  else
    env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$how" timeout 5 "$@" >refusal.out 2>refusal.err || code=$?
  fi
  [ "$code" -ne 124 ] || fail "$* with $how: still running after 5 s"
  [ "$code" -ne 0 ] || fail "$* with $how: exit code 0"
  [ "$(tail -n 1 refusal.err)" = "$line" ] || fail "$* with $how: standard error ends with '$(tail -n 1 refusal.err)'"
  [ ! -s refusal.out ] || fail "$* with $how: wrote to standard output: $(cat refusal.out)"
}

for how in unset "DISPLAY=:$dead"; do
  expect_refusal "$how" ./wibbos
done
[ ! -e Data/log.txt ] && [ ! -e data/log.txt ] || fail "a refused start wrote the log"
[ ! -e Data/wibbos.ini ] || fail "a refused start wrote the settings file"
expect_refusal unset "$repo/play"

# Asked for by name, the invisible driver stands: the program waits in its
# start dialog as on any display.
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen ./wibbos >game.out 2>&1 &
game_pid=$!
# Its start dialog makes the settings file; a refusal would have ended it first.
wait_until 10 "the start dialog's settings file" test -e Data/wibbos.ini
expect_running "with SDL_VIDEODRIVER=offscreen"
grep -q "no display found" game.out && fail "refused the driver asked for"
echo "ok"
