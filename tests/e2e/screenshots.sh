#!/usr/bin/env bash
# Regenerates the README's pictures from the real program: docs/start-dialog.png
# (the start dialog of a first run) and docs/level.png (the first level a few
# seconds into play). Usage: tests/e2e/screenshots.sh [build folder, default build]
# Uses $DISPLAY when set, otherwise a private X display of its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-build}
case "$build" in /*) ;; *) build="$root/$build" ;; esac
[ -x "$build/game/wibbos" ] || { echo "no $build/game/wibbos: build first (./play or ./test)" >&2; exit 1; }

[ -z "${DISPLAY:-}" ] || export WIBBOS_E2E_DISPLAY=${WIBBOS_E2E_DISPLAY:-$DISPLAY}
export WIBBOS_GAME_DIR="$build/game" WIBBOS_E2E_CLOSE=true
docs="$root/docs"
mkdir -p "$docs"
# lib.sh makes a display of its own where none is given, moves into a copy
# of the game folder, and removes both on exit.
source "$root/tests/e2e/lib.sh"

window_shot() {
  geometry "$1"
  snap
  convert "$shot" -crop "${win_w}x${win_h}+${win_x}+${win_y}" +repage "$2"
}

printf '0\n0\n1\n1\n' >Data/wibbos.ini  # windowed: this display cannot change its mode
start_game
dialog=$(wait_window "Wibbos ")
xdotool mousemove 0 0
sleep 0.3
window_shot "$dialog" "$docs/start-dialog.png"
select_map "$dialog" 1
key Return
play=$(wait_window "Wibbos - TaPiR")
xdotool mousemove 0 0
sleep 7  # a few Wibbos on their way
window_shot "$play" "$docs/level.png"
dialog=$(give_up_level)
click_control "$dialog" $exit_button
expect_exit_zero
echo "wrote $docs/start-dialog.png and $docs/level.png"
