#!/bin/bash
# Plays the same runs through two builds of wibbos-run and compares every
# output file byte for byte: standard output, standard error, exit status,
# state JSON and mask PGM. A reshaping of the game code that must not change
# what the game does passes when the two builds agree on all of them.
#   scripts/compare_runners.sh BEFORE_RUNNER AFTER_RUNNER GAME_FOLDER [WORK_DIR]
# The runs: every solution replay at two frame times, every map of the game
# folder at both skill levels without input, the runner's own fixture levels
# with each of its replays, a level without its picture and a missing map.
# With WIBBOS_SWEEPS="BEFORE_SWEEP AFTER_SWEEP" in the environment, the two
# sweeps are compared too: each map at both skills, and each solution's
# click windows (standard output, standard error and exit status).
# Exit status 0 when every file agrees; 1 with the differing files listed.
set -u
if [ $# -lt 3 ]; then
    echo "usage: $0 BEFORE_RUNNER AFTER_RUNNER GAME_FOLDER [WORK_DIR]" >&2
    exit 2
fi
before=$(realpath "$1") after=$(realpath "$2") game=$(realpath "$3")
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=${4:-$(mktemp -d)}
mkdir -p "$work"
work=$(realpath "$work")
data="$work/data" frames="10 16.67"
rm -rf "$data" "$work/before" "$work/after"
cp -r "$game" "$data"

# The runner's fixture levels become maps 101.. of the copied folder, each
# with a map picture built from its terrain file (the flat floor where it
# has none), the way the runner's tests put them in place.
fixture_picture() {
    python3 - "$1" "$2" <<'EOF'
import sys
rects = []
for line in open(sys.argv[1]):
    words = line.split()
    if len(words) == 5 and words[0] == "solid":
        rects.append([int(w) for w in words[1:]])
rows = bytearray()
for y in range(479, -1, -1):
    solid = [False] * 640
    for left, top, right, bottom in rects:
        if top <= y <= bottom:
            for x in range(max(left, 0), min(right, 639) + 1):
                solid[x] = True
    for x in range(640):
        rows += b"\x20\x60\x30" + (b"\xff" if solid[x] else b"\x00")
header = bytes([0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 640 & 255, 640 >> 8, 480 & 255, 480 >> 8, 32, 0])
open(sys.argv[2], "wb").write(header + rows)
EOF
}
fixtures=()
number=101
for level in "$root"/tests/runner/levels/*.lev; do
    name=$(basename "$level" .lev)
    terrain="$root/tests/runner/levels/$name.terrain"
    [ -f "$terrain" ] || terrain="$root/tests/runner/levels/floor.terrain"
    cp "$level" "$data/Data/Maps/map$number.lev"
    fixture_picture "$terrain" "$data/Data/Maps/map$number.TGA"
    fixtures+=("$number:$name")
    number=$((number + 1))
done
# A level file whose picture is missing.
cp "$root/tests/runner/levels/floor.lev" "$data/Data/Maps/map199.lev"

# Each run is one line: its name, then the runner's arguments; --state and
# --mask are added to every run.
runs=()
for replay in "$root"/tests/solutions/map*-*.replay; do
    name=$(basename "$replay" .replay)
    map=${name#map}; map=${map%%-*}
    case "$name" in *-trainee) skill=1 ;; *) skill=2 ;; esac
    for frame in $frames; do
        runs+=("solution-$name-$frame --map $map --skill $skill --frame-ms $frame --replay $replay")
    done
done
for level in "$data"/Data/Maps/map*.lev; do
    map=$(basename "$level" .lev); map=${map#map}
    [ "$map" -ge 100 ] && continue
    for skill in 1 2; do runs+=("alone-map$map-skill$skill --map $map --skill $skill"); done
done
for entry in "${fixtures[@]}"; do
    map=${entry%%:*} name=${entry#*:}
    # The crowd level holds a hundred thousand Wibbos: its first seconds say enough.
    limit=""
    [ "$name" = crowd ] && limit="--max-ms 4000"
    runs+=("fixture-$name-alone --map $map $limit")
    for replay in "$root"/tests/runner/replays/*.replay; do
        for frame in $frames; do
            runs+=("fixture-$name-$(basename "$replay" .replay)-$frame --map $map --frame-ms $frame --replay $replay $limit")
        done
    done
done
runs+=("missing-picture --map 199" "missing-map --map 998" "bad-skill --map 1 --skill 3")

play() {
    local runner=$1 out=$2 line name
    mkdir -p "$out"
    for line in "${runs[@]}"; do
        name=${line%% *}
        # shellcheck disable=SC2086 # the arguments are words by design
        (cd "$work" && "$runner" ${line#* } --data "$data" --state "$out/$name.json" --mask "$out/$name.pgm" \
            >"$out/$name.out" 2>"$out/$name.err"; echo $? >"$out/$name.status")
    done
}
play "$before" "$work/before" &
play "$after" "$work/after" &
wait

sweep() {
    local program=$1 out=$2 level map skill name
    for level in "$data"/Data/Maps/map*.lev; do
        map=$(basename "$level" .lev); map=${map#map}
        [ "$map" -ge 100 ] && continue
        for skill in 1 2; do
            name="$out/sweep-map$map-skill$skill"
            "$program" --map "$map" --skill "$skill" --data "$data" --jobs 4 >"$name.out" 2>"$name.err"
            echo $? >"$name.status"
        done
    done
    for replay in "$root"/tests/solutions/map*-*.replay; do
        name=$(basename "$replay" .replay)
        map=${name#map}; map=${map%%-*}
        case "$name" in *-trainee) skill=1 ;; *) skill=2 ;; esac
        "$program" --map "$map" --skill "$skill" --data "$data" --jobs 4 --windows "$replay" \
            >"$out/windows-$name.out" 2>"$out/windows-$name.err"
        echo $? >"$out/windows-$name.status"
    done
    "$program" --map 998 --data "$data" >"$out/sweep-missing.out" 2>"$out/sweep-missing.err"
    echo $? >"$out/sweep-missing.status"
}
if [ -n "${WIBBOS_SWEEPS:-}" ]; then
    read -r sweep_before sweep_after <<<"$WIBBOS_SWEEPS"
    sweep "$(realpath "$sweep_before")" "$work/before"
    sweep "$(realpath "$sweep_after")" "$work/after"
fi

files=$(find "$work/before" -type f | wc -l)
if diff -r "$work/before" "$work/after" >"$work/differences"; then
    echo "${#runs[@]} runs, $files output files: all the same bytes"
    exit 0
fi
echo "${#runs[@]} runs, $files output files: these differ (see $work/differences):"
diff -rq "$work/before" "$work/after" | head -40
exit 1
