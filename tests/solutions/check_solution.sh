#!/bin/sh
# Plays one level with a solution replay through the headless runner and
# passes only when the level is won.
#   check_solution.sh RUNNER MAP SKILL GAME_FOLDER REPLAY
runner=$1 map=$2 skill=$3 data=$4 replay=$5
output=$("$runner" --map "$map" --skill "$skill" --data "$data" --replay "$replay")
status=$?
last=$(printf '%s\n' "$output" | tail -n 1)
echo "$last"
if [ "$status" -ne 0 ]; then
    echo "wibbos-run ended with status $status" >&2
    exit 1
fi
case "$last" in
    "result: won"*) exit 0 ;;
    *) echo "map $map at skill $skill is not won by $replay" >&2; exit 1 ;;
esac
