#!/usr/bin/env bash
# play_installed.sh deb|archive FILE -- the real game started from the Debian
# package unpacked into a folder of its own (no system install), or from the
# unpacked archive as ./wibbos, with a fresh HOME, on $DISPLAY: the start
# dialog appears, Start writes the settings into the player's game folder and
# nowhere else, the level plays, and a second start reads the settings back.
kind=$1 file=$(readlink -f -- "$2")
empty=$(mktemp -d /tmp/wibbos-package-empty.XXXXXX)
WIBBOS_GAME_DIR=$empty source "$(dirname "$0")/../e2e/lib.sh"
rmdir "$empty"
e2e_name="package-$kind"
# The unpacked game is made read-only below; make it removable again.
trap 'chmod -R u+w "$work"; e2e_cleanup' EXIT

case "$kind" in
  deb)
    root="$work/unpacked package"
    dpkg-deb -x "$file" "$root"
    # The font the package links to, from fonts-dejavu-core, which apt installs with it.
    mkdir -p "$root/usr/share/fonts/truetype/dejavu"
    cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$root/usr/share/fonts/truetype/dejavu/"
    here="$work" launcher="$root/usr/games/wibbos" ;;
  archive)
    root="$work/unpacked archive"
    mkdir -p "$root"
    tar -xzf "$file" -C "$root"
    here="$root/$WIBBOS_ARCHIVE_NAME" launcher="./wibbos" ;;
  *) fail "unknown kind $kind" ;;
esac
chmod -R a-w "$root"
find "$root" -exec stat -c '%n %s %Y %a' {} + | sort >"$work/before"

export HOME="$work/home"
unset XDG_DATA_HOME
mkdir -p "$HOME"
folder="$HOME/.local/share/wibbos"

start_installed() {
  (cd "$here" && exec "$launcher") >"$work/game.out" 2>&1 &
  game_pid=$!
}

start_installed
dialog=$(wait_window "Wibbos ")
[ -f "$folder/Data/wibbos.ini" ] || fail "the start dialog did not make the settings file in $folder/Data"
click_check "$dialog" clear $fullscreen_box
select_map "$dialog" 1
key Return  # Start
wait_gone "Wibbos "
expect_file "$folder/Data/wibbos.ini" '0\n0\n1\n1\n'
e2e_game_dir=$folder
wait_play >/dev/null
key Escape
wait_window "Wibbos - Report" >/dev/null
key Return
wait_gone "Wibbos - Report"
dialog=$(wait_window "Wibbos ")
click_control "$dialog" $exit_button
expect_exit_zero
grep -q . "$folder/Data/log.txt" || fail "no log in the player's game folder"

# Written in the player's folder and nowhere else.
find "$root" -exec stat -c '%n %s %Y %a' {} + | sort >"$work/after"
diff "$work/before" "$work/after" >/dev/null || fail "the unpacked game changed: $(diff "$work/before" "$work/after" | head)"
written=$(find "$work" \( -iname 'wibbos.ini*' -o -iname 'log.txt' \) -print | sort)
[ "$written" = "$(printf '%s\n' "$folder/Data/log.txt" "$folder/Data/wibbos.ini" | sort)" ] ||
  fail "settings or log written elsewhere: $written"
outside=$(cd "$HOME" && find . -mindepth 1 -path ./.local/share/wibbos -prune -o -type f -print)
[ -z "$outside" ] || fail "the game wrote into HOME outside its folder: $outside"

# The second start reads the settings back: Fullscreen stays unticked.
start_installed
dialog=$(wait_window "Wibbos ")
snap
read -r x y <<<"$(check_mark_at $fullscreen_box)"; expect_pixel "$dialog" "$x" "$y" ffffff "Fullscreen unticked as saved"
read -r x y <<<"$(check_mark_at $sound_box)"; expect_pixel "$dialog" "$x" "$y" 000000 "Sound ticked as saved"
click_control "$dialog" $exit_button
expect_exit_zero
expect_file "$folder/Data/wibbos.ini" '0\n0\n1\n1\n'
echo "ok"
