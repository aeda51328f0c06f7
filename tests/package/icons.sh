#!/usr/bin/env bash
# icons.sh RESOURCES -- the icon as the desktop and the Windows program get
# it: one theme PNG per size, and wibbos.ico holding the same six pictures
# pixel for pixel (rows the right way up, colours in their channels, the
# clear corners clear).
set -euo pipefail
resources=$1
fail() { echo "FAIL (icons): $*" >&2; exit 1; }
tmp=$(mktemp -d /tmp/wibbos-icons.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
ico="$resources/wibbos.ico"
sizes="16 32 48 64 128 256"

[ "$(identify -format '%w ' "$ico" | sed 's/ $//')" = "$sizes" ] || fail "wibbos.ico holds $(identify -format '%wx%h ' "$ico")"
i=0
for size in $sizes; do
  png="$resources/hicolor/${size}x${size}/apps/wibbos.png"
  [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] || fail "$png is not ${size}x${size}"
  convert "$ico[$i]" "PNG32:$tmp/from-ico-$size.png"
  difference=$(compare -metric AE "PNG32:$png" "$tmp/from-ico-$size.png" null: 2>&1 || true)
  [ "$difference" = 0 ] || fail "picture $i of wibbos.ico differs from the ${size}x${size} PNG in $difference pixels"
  # A face in the middle, nothing in the corners.
  alpha() { convert "$png" -format "%[fx:int(255*p{$1,$2}.a)]" info:; }
  [ "$(alpha 0 0)" = 0 ] && [ "$(alpha $((size - 1)) $((size - 1)))" = 0 ] || fail "the ${size}x${size} icon has no clear corners"
  [ "$(alpha $((size / 2)) $((size * 5 / 8)))" = 255 ] || fail "the ${size}x${size} icon is not solid in the middle"
  i=$((i + 1))
done
echo "ok"
