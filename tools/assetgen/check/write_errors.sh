#!/bin/sh
# A game folder that cannot be written ends assetgen with exit code 1 and one
# line naming what could not be written, never with an abort:
#   write_errors.sh ASSETGEN WORK_FOLDER
set -u
assetgen=$1 work=$2
status=0
# Each row: the path that is made a plain file in the way, and the part named.
for row in ".:the maps" "Data/Maps:the maps" "Data/Maps/map3.lev:the maps" \
           "Data/Textures:the font sheet" "Data/sounds:the sound effects" \
           "Data/music:the music" "help:the help page"; do
  blocked=${row%%:*} part=${row#*:}
  rm -rf "$work" && mkdir -p "$work"
  if [ "$blocked" = "." ]; then
    out="$work/out" && : >"$out"
  else
    out="$work/out" && mkdir -p "$out/$(dirname "$blocked")"
    if [ "${blocked##*.}" = "lev" ]; then mkdir "$out/$blocked"; else : >"$out/$blocked"; fi
  fi
  "$assetgen" --out "$out" 2>"$work/err" >/dev/null
  code=$?
  lines=$(wc -l <"$work/err")
  if [ "$code" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q "^assetgen: could not write $part in " "$work/err"; then
    echo "FAIL with $blocked in the way: exit $code, standard error:" >&2
    cat "$work/err" >&2
    status=1
  fi
done
rm -rf "$work"
exit $status
