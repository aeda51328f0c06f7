#!/usr/bin/env bash
# launcher.sh DEB VERSION -- the launcher's rules for the player's game
# folder, with the package unpacked into folders whose names hold spaces and
# the game program replaced by a stand-in that notes where it was started:
# the folder made on first start (links to the content, the player's own
# Data and map list), XDG_DATA_HOME, a player's maps and edited list kept
# through updates, a moved installation, and a missing library or content
# file refused.
set -euo pipefail
deb=$1 version=$2
fail() { echo "FAIL (launcher): $*" >&2; exit 1; }
tmp=$(mktemp -d /tmp/wibbos-launcher.XXXXXX)
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT

root="$tmp/a root"
dpkg-deb -x "$deb" "$root"
# The font the package links to, from fonts-dejavu-core, which apt installs with it.
mkdir -p "$root/usr/share/fonts/truetype/dejavu"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$root/usr/share/fonts/truetype/dejavu/"
content="$root/usr/share/games/wibbos"
# The stand-in game: where it runs, and a settings file written as the game
# writes it, relative to its folder.
cat >"$root/usr/lib/games/wibbos/wibbos" <<'STUB'
#!/bin/sh
pwd -P >>"$WIBBOS_STARTED"
printf '1\n0\n1\n1\n' >Data/wibbos.ini
STUB
chmod 755 "$root/usr/lib/games/wibbos/wibbos"
chmod -R a-w "$root"  # the installed game is only read
# The launcher reached through a link in another folder, as from a PATH entry.
mkdir -p "$tmp/bin dir"
ln -s "$root/usr/games/wibbos" "$tmp/bin dir/wibbos"

export WIBBOS_STARTED="$tmp/started"
unset XDG_DATA_HOME
# start HOME [XDG_DATA_HOME]: runs the launcher as that player.
start() {
  : >"$WIBBOS_STARTED"
  if [ $# -gt 1 ]; then
    HOME=$1 XDG_DATA_HOME=$2 "$tmp/bin dir/wibbos" 2>"$tmp/err"
  else
    HOME=$1 "$tmp/bin dir/wibbos" 2>"$tmp/err"
  fi
}
started_in() { [ "$(cat "$WIBBOS_STARTED")" = "$(cd "$1" && pwd -P)" ] || fail "the game started in '$(cat "$WIBBOS_STARTED")', not $1"; }
points_to() { [ -L "$1" ] && [ "$(readlink "$1")" = "$2" ] || fail "$1 is not a link to $2 ($(ls -ld "$1" 2>&1))"; }

# ---- first start ----
home="$tmp/home of ann"
mkdir -p "$home"
start "$home" || fail "first start: $(cat "$tmp/err")"
folder="$home/.local/share/wibbos"
started_in "$folder"
[ -d "$folder/Data" ] && [ ! -L "$folder/Data" ] || fail "Data is not the player's own folder"
[ -d "$folder/Data/Maps" ] && [ ! -L "$folder/Data/Maps" ] || fail "Data/Maps is not the player's own folder"
for part in help Data/Fonts Data/Textures Data/sounds Data/music; do points_to "$folder/$part" "$content/$part"; done
points_to "$folder/Data/Maps/map1.lev" "$content/Data/Maps/map1.lev"
points_to "$folder/Data/Maps/map1.TGA" "$content/Data/Maps/map1.TGA"
list="$folder/Data/Maps/maplist.ini"
[ -f "$list" ] && [ ! -L "$list" ] && [ -w "$list" ] || fail "the map list is not the player's writable copy"
cmp -s "$list" "$content/Data/Maps/maplist.ini" || fail "the map list is not the installed one"
[ -f "$folder/Data/wibbos.ini" ] && [ ! -L "$folder/Data/wibbos.ini" ] || fail "the settings were not written in the player's Data"
[ -z "$(find "$root" -newer "$tmp/bin dir/wibbos" -print -quit)" ] || fail "something changed in the installed game"

# ---- another player, and XDG_DATA_HOME ----
other="$tmp/home of bo"
mkdir -p "$other"
start "$other" "$tmp/bo's data" || fail "start with XDG_DATA_HOME: $(cat "$tmp/err")"
started_in "$tmp/bo's data/wibbos"
[ ! -e "$other/.local" ] || fail "XDG_DATA_HOME was not used"
printf '0\n0\n0\n0\n' >"$tmp/bo's data/wibbos/Data/wibbos.ini"
[ "$(head -c1 "$folder/Data/wibbos.ini")" = 1 ] || fail "two players share a settings file"
start "$other" "relative/path" || fail "start with a relative XDG_DATA_HOME: $(cat "$tmp/err")"
started_in "$other/.local/share/wibbos"

# ---- the player's own maps and list, through updates of the package ----
printf 'the player\x27s own level\n' >"$folder/Data/Maps/map90.lev"
printf 'the player\x27s own first map\n' >"$tmp/own map1"
rm "$folder/Data/Maps/map1.TGA" && cp "$tmp/own map1" "$folder/Data/Maps/map1.TGA"
# An update in place: map 2 gone, a new map 99 and a new installed list.
chmod -R u+w "$root"
rm "$content/Data/Maps/map2.lev" "$content/Data/Maps/map2.TGA"
cp "$content/Data/Maps/map1.lev" "$content/Data/Maps/map99.lev"
printf '1\r\nOnly_One\r\n' >"$content/Data/Maps/maplist.ini"
manifest="$root/usr/lib/games/wibbos/content.list"
{ grep -v '^Data/Maps/map2\.' "$manifest"; echo Data/Maps/map99.lev; } >"$tmp/list" && cat "$tmp/list" >"$manifest"
chmod -R a-w "$root"
# Bo never edited the list; Ann did.
printf '1\r\nMy_Own\r\n' >"$list"
start "$home" || fail "start after the update: $(cat "$tmp/err")"
[ "$(cat "$list")" = "$(printf '1\r\nMy_Own\r\n')" ] || fail "the player's edited map list was overwritten"
[ -f "$folder/Data/Maps/map90.lev" ] || fail "the player's own map is gone"
cmp -s "$folder/Data/Maps/map1.TGA" "$tmp/own map1" || fail "the player's own map1.TGA was replaced"
[ ! -e "$folder/Data/Maps/map2.lev" ] && [ ! -L "$folder/Data/Maps/map2.lev" ] || fail "the link of a removed map is left"
points_to "$folder/Data/Maps/map99.lev" "$content/Data/Maps/map99.lev"
start "$other" || fail "Bo's start after the update: $(cat "$tmp/err")"
cmp -s "$other/.local/share/wibbos/Data/Maps/maplist.ini" "$content/Data/Maps/maplist.ini" ||
  fail "an unedited map list did not follow the update"

# ---- the installed game moved elsewhere (an unpacked package, say) ----
chmod -R u+w "$root"
moved="$tmp/moved root"
mv "$root" "$moved"
ln -sfn "$moved/usr/games/wibbos" "$tmp/bin dir/wibbos"
start "$home" || fail "start from the moved game: $(cat "$tmp/err")"
points_to "$folder/Data/Textures" "$moved/usr/share/games/wibbos/Data/Textures"
points_to "$folder/Data/Maps/map99.lev" "$moved/usr/share/games/wibbos/Data/Maps/map99.lev"
cmp -s "$folder/Data/Maps/map1.TGA" "$tmp/own map1" || fail "the player's own map1.TGA was replaced after the move"

# ---- links planted where the launcher once made its temporary files ----
# They are not written through: the new map list and its as-installed copy
# go to files of fresh names, made by the launcher alone.
planted="$tmp/home of cy"
planted_maps="$planted/.local/share/wibbos/Data/Maps"
mkdir -p "$planted_maps"
printf 'mine\n' >"$tmp/victim one"
printf 'mine\n' >"$tmp/victim two"
ln -s "$tmp/victim one" "$planted_maps/maplist.ini.new"
ln -s "$tmp/victim two" "$planted_maps/.maplist-as-installed.ini.new"
start "$planted" || fail "start with planted links: $(cat "$tmp/err")"
for victim in "$tmp/victim one" "$tmp/victim two"; do
  [ "$(cat "$victim")" = mine ] || fail "the launcher wrote through a planted link into $victim"
done
cmp -s "$planted_maps/maplist.ini" "$moved/usr/share/games/wibbos/Data/Maps/maplist.ini" ||
  fail "the map list was not made beside the planted links"
[ -z "$(find "$planted_maps" -name '.maplist*.??????' -print -quit)" ] || fail "a temporary file was left"

# ---- a library the game needs is missing: named, and nothing is made ----
# A program that needs a library the system lacks, as the unpacked archive
# is on a system without SDL2_mixer, say.
game="$moved/usr/lib/games/wibbos/wibbos"
cp "$game" "$tmp/stand-in"
printf 'int wibbos_gone(void) { return 0; }\n' >"$tmp/gone.c"
printf 'int wibbos_gone(void);\nint main(void) { return wibbos_gone(); }\n' >"$tmp/needs.c"
cc -shared -fPIC -Wl,-soname,libwibbosgone.so.1 -o "$tmp/libwibbosgone.so.1" "$tmp/gone.c"
cc -o "$game" "$tmp/needs.c" "$tmp/libwibbosgone.so.1"
rm "$tmp/libwibbosgone.so.1"
lacking="$tmp/home of di"
mkdir -p "$lacking"
if start "$lacking"; then fail "started without a library the game needs"; fi
grep -qF "lacks the libraries libwibbosgone.so.1." "$tmp/err" ||
  fail "the error does not name the missing library: $(cat "$tmp/err")"
grep -qF "$moved/usr/share/doc/wibbos/README.md" "$tmp/err" ||
  fail "the error does not say where the packages are named: $(cat "$tmp/err")"
[ ! -e "$lacking/.local" ] || fail "a game folder was made for a game that cannot start"
cp "$tmp/stand-in" "$game"

# ---- a missing content file is the launcher's clear error ----
rm "$moved/usr/share/games/wibbos/Data/Textures/font.TGA"
if start "$home"; then fail "started with a content file missing"; fi
[ ! -s "$WIBBOS_STARTED" ] || fail "the game was started with a content file missing"
grep -qF "$moved/usr/share/games/wibbos/Data/Textures/font.TGA is missing" "$tmp/err" ||
  fail "the error does not name the missing file: $(cat "$tmp/err")"

# ---- the launcher's own arguments ----
[ "$("$tmp/bin dir/wibbos" --version)" = "Wibbos $version" ] || fail "--version"
code=0
"$tmp/bin dir/wibbos" --fullscreen 2>"$tmp/err" || code=$?
[ "$code" = 2 ] && grep -q "unknown argument '--fullscreen'" "$tmp/err" || fail "an unknown argument: $code $(cat "$tmp/err")"
echo "ok"
