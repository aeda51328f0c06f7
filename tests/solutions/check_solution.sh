#!/bin/sh
# Plays one level with a solution replay through the headless runner and
# passes only when the level is won.
#   check_solution.sh RUNNER MAP SKILL GAME_FOLDER REPLAY [NATIVE_RUNNER NATIVE_GAME_FOLDER]
# With a native runner as well (the Windows runner checked under Wine), its
# result line must be the same, byte for byte. WIBBOS_RUN_WITH, when set, is
# the program that starts RUNNER (wine).
runner=$1 map=$2 skill=$3 data=$4 replay=$5 native=${6:-} native_data=${7:-}
output=$(${WIBBOS_RUN_WITH:-} "$runner" --map "$map" --skill "$skill" --data "$data" --replay "$replay")
status=$?
last=$(printf '%s\n' "$output" | tail -n 1)
# A Windows program ends its text lines with CR LF.
cr=$(printf '\r')
last=${last%"$cr"}
echo "$last"
if [ "$status" -ne 0 ]; then
    echo "wibbos-run ended with status $status" >&2
    exit 1
fi
if [ -n "$native" ]; then
    expected=$("$native" --map "$map" --skill "$skill" --data "$native_data" --replay "$replay" | tail -n 1)
    if [ "$last" != "$expected" ]; then
        echo "the native runner's result differs:" >&2
        echo "$expected" >&2
        exit 1
    fi
fi
case "$last" in
    "result: won"*) exit 0 ;;
    *) echo "map $map at skill $skill is not won by $replay" >&2; exit 1 ;;
esac
