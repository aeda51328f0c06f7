#!/bin/sh
# The sweep and its window check print the same, byte for byte, with one
# worker and with three: each branch starts from its own saved moment.
#   check_sweep_workers.sh SWEEP GAME_FOLDER SOLUTIONS_DIR
sweep=$1 data=$2 solutions=$3
status=0
same() {
    one=$("$sweep" --jobs 1 "$@")
    three=$("$sweep" --jobs 3 "$@")
    if [ "$one" != "$three" ]; then
        echo "wibbos-sweep $* differs between one worker and three:" >&2
        printf '%s\n--- with three ---\n%s\n' "$one" "$three" >&2
        status=1
    fi
    printf '%s\n' "$one" | tail -n 1
}
same --map 13 --data "$data"
same --map 16 --skill 2 --data "$data" --windows "$solutions/map16-expert.replay"
same --map 12 --data "$data" --windows "$solutions/map12-trainee.replay"
exit $status
