#!/bin/sh
# Plays both shipped replays of one level at the frame times of real
# displays (144, 100, 75, 60 and 30 frames a second); every run must win,
# for the game keeps the same pace at every frame rate.
#   check_frame_rates.sh RUNNER MAP GAME_FOLDER SOLUTIONS_DIR
runner=$1 map=$2 data=$3 solutions=$4
status=0
for skill in 1 2; do
    name=trainee
    [ "$skill" = 2 ] && name=expert
    replay=$solutions/map$map-$name.replay
    for frame in 6.94 10 13.33 16.67 33.33; do
        last=$("$runner" --map "$map" --skill "$skill" --data "$data" --frame-ms "$frame" --replay "$replay" | tail -n 1)
        echo "$name at $frame ms: $last"
        case "$last" in
            "result: won"*) ;;
            *) echo "map $map: $replay does not win at $frame ms frames" >&2; status=1 ;;
        esac
    done
done
exit $status
