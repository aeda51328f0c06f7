#!/bin/sh
# Every click of both shipped plans of one level must still win when it
# comes 1 s early or 1 s late, re-aimed at the Wibbo it hit: a window of
# at least one Wibbo spacing (2 s), which a player aiming by eye can hit.
# A map on the not-yet-redesigned list is only reported (ctest shows it as
# skipped, exit 77).
#   check_windows.sh SWEEP MAP GAME_FOLDER SOLUTIONS_DIR JOBS [not-yet-redesigned]
sweep=$1 map=$2 data=$3 solutions=$4 jobs=$5 pending=${6:-}
status=0
for skill in 1 2; do
    name=trainee
    [ "$skill" = 2 ] && name=expert
    "$sweep" --map "$map" --skill "$skill" --data "$data" --jobs "$jobs" --windows "$solutions/map$map-$name.replay"
    result=$?
    [ "$result" -eq 2 ] && exit 2
    [ "$result" -ne 0 ] && status=1
done
if [ -n "$pending" ]; then
    if [ "$status" -eq 0 ]; then
        echo "map $map passes this gate now: take it off WIBBOS_MAPS_NOT_YET_REDESIGNED once its other gates pass"
    else
        echo "map $map is not yet redesigned: a click of its plans has too narrow a window"
    fi
    exit 77
fi
exit $status
