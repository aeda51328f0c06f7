#!/usr/bin/env bash
# deb_contents.sh DEB VERSION NOTICES -- the Debian package as dpkg sees it:
# its control fields, every file in its place with root as owner and no write
# access for others, the notices as its copyright file, the content exactly
# as content.list names it and never a player's file, stripped programs,
# icons of their stated sizes, and a desktop entry and metainfo file that
# their validators accept.
set -euo pipefail
deb=$1 version=$2 notices=$3
fail() { echo "FAIL (deb_contents): $*" >&2; exit 1; }
tmp=$(mktemp -d /tmp/wibbos-deb-contents.XXXXXX)
trap 'rm -rf "$tmp"' EXIT

# ---- control fields ----
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = wibbos ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version), expected $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section is $(field Section)"
[ "$(basename "$deb")" = "wibbos_${version}_$(dpkg --print-architecture).deb" ] || fail "package file $(basename "$deb")"
depends=$(field Depends)
# What the programs link, found by dpkg-shlibdeps, with versions where the
# libraries give them, and libGL that the window layer opens at run time.
# The package names of Depends, one a line (alternatives split too).
depends_names=$(tr ',|' '\n\n' <<<"$depends" | awk '{ print $1 }')
for package in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libfreetype6 libopengl0 libstb0 libgl1; do
  grep -qxF "$package" <<<"$depends_names" || fail "Depends lacks $package: $depends"
done
grep -Eq "(^|, )libsdl2-2.0-0 \(>= " <<<"$depends" || fail "no version bound on SDL: $depends"
if grep -Eq -- "-dev( |,|$)" <<<"$depends"; then fail "Depends names a build package: $depends"; fi
[ "$(field Recommends)" = xdg-utils ] || fail "Recommends is $(field Recommends)"
grep -Eq '^[^<]+ <[^@ ]+@[^> ]+>$' <<<"$(field Maintainer)" || fail "Maintainer is $(field Maintainer)"
[ "$(field Description | wc -l)" -ge 3 ] || fail "no long description: $(field Description)"

# ---- the file list ----
dpkg-deb -c "$deb" >"$tmp/list"
awk '{ print $6 }' "$tmp/list" | sed 's#/$##' | sort >"$tmp/paths"
bad=$(grep -v -e '^\./usr/' -e '^\.$' -e '^\./usr$' "$tmp/paths" || true)
[ -z "$bad" ] || fail "files outside /usr: $bad"
owners=$(awk '{ print $2 }' "$tmp/list" | sort -u)
[ "$owners" = "root/root" ] || fail "owners: $owners"
writable=$(awk 'substr($1, 1, 1) != "l" && (substr($1, 6, 1) == "w" || substr($1, 9, 1) == "w") { print $6 }' "$tmp/list")
[ -z "$writable" ] || fail "writable by others: $writable"
mode_of() { awk -v p="$1" '$6 == p { print $1 }' "$tmp/list"; }
for program in ./usr/games/wibbos ./usr/lib/games/wibbos/wibbos ./usr/lib/games/wibbos/wibbos-run; do
  [ "$(mode_of "$program")" = "-rwxr-xr-x" ] || fail "$program: mode '$(mode_of "$program")'"
done
for file in ./usr/share/applications/wibbos.desktop ./usr/share/doc/wibbos/copyright \
            ./usr/share/doc/wibbos/changelog.gz ./usr/share/man/man6/wibbos.6.gz \
            ./usr/lib/games/wibbos/content.list ./usr/share/games/wibbos/help/index.htm; do
  [ "$(mode_of "$file")" = "-rw-r--r--" ] || fail "$file: mode '$(mode_of "$file")'"
done
# The dialogs' font is the system's, from the package it depends on.
grep -qxF "fonts-dejavu-core" <<<"$depends_names" || fail "Depends lacks fonts-dejavu-core: $depends"
font_link=$(awk '$6 == "./usr/share/games/wibbos/Data/Fonts/DejaVuSans.ttf" { print $1, $8 }' "$tmp/list")
[ "$font_link" = "lrwxrwxrwx ../../../../fonts/truetype/dejavu/DejaVuSans.ttf" ] ||
  fail "the dialogs' font is not a link to fonts-dejavu-core's: $font_link"
[ "$(grep -c '^\./usr/share/metainfo/.*\.metainfo\.xml$' "$tmp/paths")" = 1 ] || fail "no metainfo file"
if grep -Eiq '(wibbos\.ini|log\.txt|wibbos\.ini\.new)$' "$tmp/paths"; then
  fail "a player's file is in the package: $(grep -Ei '(wibbos\.ini|log\.txt)' "$tmp/paths")"
fi

# The content is exactly what content.list names, and it holds the game.
dpkg-deb -x "$deb" "$tmp/root"
cmp -s "$notices" "$tmp/root/usr/share/doc/wibbos/copyright" || fail "the copyright file is not the notices"
content="$tmp/root/usr/share/games/wibbos"
(cd "$content" && find . \( -type f -o -type l \) | sed 's#^\./##' | LC_ALL=C sort) >"$tmp/found"
LC_ALL=C sort "$tmp/root/usr/lib/games/wibbos/content.list" >"$tmp/listed"
diff "$tmp/listed" "$tmp/found" >"$tmp/diff" || fail "content.list and the content differ: $(cat "$tmp/diff")"
for file in Data/Maps/maplist.ini Data/Maps/map1.lev Data/Maps/map1.TGA Data/Textures/font.TGA \
            Data/sounds/start.wav Data/music/musiclist.ini Data/Fonts/DejaVuSans.ttf help/index.htm; do
  grep -qx "$file" "$tmp/listed" || fail "content.list lacks $file"
done
maps=$(head -n1 "$content/Data/Maps/maplist.ini" | tr -d '\r ')
for ((n = 1; n <= maps; n++)); do
  grep -qx "Data/Maps/map$n.lev" "$tmp/listed" || fail "map $n of the list is not installed"
done

for program in wibbos wibbos-run; do
  file "$tmp/root/usr/lib/games/wibbos/$program" | grep -q ', stripped' || fail "$program is not stripped"
done

# One icon per theme size, each drawn at that size.
for size in 16 32 48 64 128 256; do
  png="$tmp/root/usr/share/icons/hicolor/${size}x${size}/apps/wibbos.png"
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $(identify -format '%wx%h' "$png")"
done

desktop-file-validate "$tmp/root/usr/share/applications/wibbos.desktop" || fail "desktop-file-validate"
grep -qx 'Categories=Game;LogicGame;' "$tmp/root/usr/share/applications/wibbos.desktop" || fail "desktop categories"
grep -qx 'Icon=wibbos' "$tmp/root/usr/share/applications/wibbos.desktop" || fail "desktop icon"
metainfo=$(ls "$tmp"/root/usr/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
# The README's two screenshots.
for picture in start-dialog.png level.png; do
  grep -q "/$picture</image>" "$metainfo" || fail "the metainfo does not show $picture"
done
echo "ok"
