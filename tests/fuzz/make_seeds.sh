#!/bin/sh
# Makes the seed corpus of every fuzz target from the generated game folder
# and the replays of the tests:  make_seeds.sh GAME_FOLDER SOURCE_FOLDER OUT
# A game folder that is not there yet gives the hand-made seeds only.
set -eu
game=$1 source=$2 out=$3
rm -rf "$out"
for target in level_file terrain_mask texture settings map_list music_list replay runner_flags; do
  mkdir -p "$out/$target"
done
copy() { [ -f "$1" ] && cp "$1" "$out/$2/" || true; }

for f in "$game"/Data/Maps/*.lev; do copy "$f" level_file; done
copy "$game/Data/Maps/map1.TGA" terrain_mask
copy "$game/Data/Maps/map2.TGA" terrain_mask
for f in "$game"/Data/Textures/*.TGA; do copy "$f" texture; done
copy "$game/Data/Maps/maplist.ini" map_list
copy "$game/Data/music/musiclist.ini" music_list
for f in "$source"/tests/solutions/*.replay "$source"/tests/runner/replays/*.replay; do copy "$f" replay; done

printf '1\n0\n1\n1\n' >"$out/settings/as-written"
printf '0x1 010 -1 +0\r\n' >"$out/settings/number-forms"
printf '3\nAlpha\nBeta\nGamma\n' >"$out/map_list/three"
printf '2\nData/music/a.ogg\n' >"$out/music_list/short"
printf -- '--map\0001\000--skill\0002\000--frame-ms\00016.5\000--seed\0007\000--max-ms\0002500' >"$out/runner_flags/all"
printf -- '--map\0003\000--replay\000x.replay\000--state\000s.json\000--mask\000m.pgm\000--data\000.' >"$out/runner_flags/files"
