#!/bin/sh
# The window check tells a narrow click from a fair one: on map 17 at
# Expert, a plan whose tunnel starts as far back as it still cuts the wall
# wins as written but fails the check at that click; the shipped plan, the
# same clicks with the tunnel in the middle of its window, passes.
# A click must also leave a hand room: see map 20 below.
#   check_window_verdict.sh SWEEP GAME_FOLDER SOLUTIONS_DIR
sweep=$1 data=$2 solutions=$3
narrow=$("$sweep" --map 17 --skill 2 --data "$data" --jobs 2 --windows "$solutions/fixtures/map17-tunnel-far-back.replay")
status=$?
printf '%s\n' "$narrow"
if [ "$status" -ne 1 ]; then
    echo "the narrow plan ended with status $status, not 1" >&2
    exit 1
fi
printf '%s\n' "$narrow" | grep -q "8500 ms Tunneler to Wibbo 0: -0\.[0-9] / .*TOO NARROW" || {
    echo "the narrow plan's tunneler is not the click reported too narrow" >&2
    exit 1
}
"$sweep" --map 17 --skill 2 --data "$data" --jobs 2 --windows "$solutions/map17-expert.replay" || {
    echo "the shipped plan fails the check" >&2
    exit 1
}
# On map 20 at Expert, a blocker given to a Wibbo almost hidden behind the
# one before it cannot be aimed by hand: the plan fails as aimed.
hidden=$("$sweep" --map 20 --skill 2 --data "$data" --jobs 2 --windows "$solutions/fixtures/map20-hidden-blocker.replay")
status=$?
printf '%s\n' "$hidden"
if [ "$status" -ne 1 ] || ! printf '%s\n' "$hidden" | grep -q "does not win with its clicks aimed"; then
    echo "the plan with the hidden blocker was not refused as aimed" >&2
    exit 1
fi
