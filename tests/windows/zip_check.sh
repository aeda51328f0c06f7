#!/bin/sh
# The Windows zip as a player gets it: one folder with both programs, the
# content, the help page, the licence and notices, nothing a played game
# leaves behind, and a runner that, unpacked elsewhere, still wins the first
# level.
#   zip_check.sh ZIP FOLDER_NAME REPLAY [PROGRAM...]   (WIBBOS_RUN_WITH: wine)
# PROGRAM: further programs the folder must hold (wibbos.exe).
zip=$1 name=$2 replay=$3
shift 3
[ -f "$zip" ] || { echo "no $zip: build the windows_zip target first" >&2; exit 1; }
listing=$(unzip -Z1 "$zip") || exit 1
status=0
for entry in wibbos-run.exe README.txt Data/Maps/maplist.ini Data/Maps/map1.lev Data/Maps/map1.TGA \
             Data/Textures/font.TGA Data/music/musiclist.ini help/index.htm \
             LICENSE.txt NOTICES.txt "$@"; do
    printf '%s\n' "$listing" | grep -qx "$name/$entry" || { echo "missing: $name/$entry" >&2; status=1; }
done
if printf '%s\n' "$listing" | grep -qi -e '/log\.txt$' -e '/wibbos\.ini$'; then
    echo "a player's file is packed" >&2
    status=1
fi
if printf '%s\n' "$listing" | grep -qv "^$name/"; then
    echo "an entry outside $name/" >&2
    status=1
fi

here=$(mktemp -d) || exit 1
trap 'rm -rf "$here"' EXIT
unzip -q "$zip" -d "$here" || exit 1
cd "$here/$name" || exit 1
# The readme says the three things a player must know, in lines Notepad
# breaks: extract first, double-click wibbos.exe, keep the folder writable.
cr=$(printf '\r')
if grep -qv "$cr\$" README.txt; then echo "README.txt has lines without CR LF" >&2; status=1; fi
for said in "Extract the whole zip first" "Double-click wibbos.exe" "Keep the folder writable"; do
    grep -q "$said" README.txt || { echo "README.txt does not say: $said" >&2; status=1; }
done
cr=$(printf '\r')
last=$(${WIBBOS_RUN_WITH:-} ./wibbos-run.exe --map 1 --replay "$replay" | tail -n 1)
last=${last%"$cr"}
echo "$last"
case "$last" in
    "result: won"*) ;;
    *) echo "the unpacked runner does not win map 1" >&2; status=1 ;;
esac
exit $status
