#!/bin/sh
# A combination level asks more of Expert than of Trainee: the Trainee
# replay, played at Expert, must lose. A map on the not-yet-redesigned list
# is only reported (ctest shows it as skipped, exit 77).
#   check_expert_asks_more.sh RUNNER MAP GAME_FOLDER SOLUTIONS_DIR [not-yet-redesigned]
runner=$1 map=$2 data=$3 solutions=$4 pending=${5:-}
last=$("$runner" --map "$map" --skill 2 --data "$data" --replay "$solutions/map$map-trainee.replay" | tail -n 1)
echo "the Trainee replay at Expert: $last"
case "$last" in
    "result: lost"*) verdict=pass ;;
    "result: won"*) verdict=fail ;;
    *) echo "map $map: the run did not end: $last" >&2; exit 1 ;;
esac
if [ -n "$pending" ]; then
    if [ "$verdict" = pass ]; then
        echo "map $map passes this gate now: take it off WIBBOS_MAPS_NOT_YET_REDESIGNED once its other gates pass"
    else
        echo "map $map is not yet redesigned: the Trainee plan still wins Expert"
    fi
    exit 77
fi
if [ "$verdict" = fail ]; then
    echo "map $map: the Trainee replay wins at Expert; Expert must ask for more" >&2
    exit 1
fi
