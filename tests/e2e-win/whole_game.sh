#!/usr/bin/env bash
# Two whole games as a player plays them, on wibbos.exe and then on the
# native program with the same keys: a level that is won by itself (no Wibbo
# to release, none to rescue) with its report, then the first map given up
# with Escape, then Exit. Music and sound are on (this machine has no sound
# device: they play silently). The log and the settings file must come out
# byte for byte the same on both systems.
source "$(dirname "$0")/lib.sh"
: "${WIBBOS_NATIVE_GAME_DIR:?}"

# A level of our own as the last map of the list, the one whose name begins
# with Z.
maps=$(head -n1 Data/Maps/maplist.ini | tr -d '\r ')
fixture=$((maps + 1))
cp Data/Maps/map1.TGA "Data/Maps/map$fixture.TGA"
printf 'Time: 120 120\nCount: 0 0\nStart: 75 362 2\nExit: 565 350 605 390\nArrow: 75 318\n' >"Data/Maps/map$fixture.lev"
grep -qi '^z' Data/Maps/maplist.ini && fail "a map of the list begins with Z, as the fixture's name does"
{ echo "$fixture"; tail -n +2 Data/Maps/maplist.ini; echo "Zero_Wibbos"; } >maplist.new
mv maplist.new Data/Maps/maplist.ini
printf '0\n0\n1\n1\n' >Data/wibbos.ini

# Plays both games with the program that $1 starts; $2 tells wibbos.exe,
# whose report can be read through the system.
play_two_games() {
  $1
  wait_window "Wibbos " >/dev/null
  key Tab Tab Tab        # Fullscreen
  key space              # on: this display has no 640 x 480 mode
  key Tab Tab Tab        # the map list
  # The list keys of the system's list box: End, the fixture; Home, the
  # placeholder; Page Down, a few maps on; z, the fixture by its letter.
  key End Home Next z Return
  answer_box "Vexo GL" Return   # play in a window instead
  wait_window "Wibbos - TaPiR" >/dev/null
  wait_window "Wibbos - Report" 15 >/dev/null
  if [ "$2" = exe ]; then
    local fields
    fields=$(read_window fields "Wibbos - Report" 1018 1024 1025 1021 1026)
    # Rescued 0 of 0, quota 0, about three seconds gone of the 120.
    [[ "$fields" =~ ^0\ 0\ 0\ 11[5-8]\ 120$ ]] || fail "the won report shows $fields, expected 0 0 0 117 120"
  fi
  key Return
  wait_window "Wibbos " >/dev/null
  key Tab Tab Tab        # Fullscreen
  key space              # off again
  key Tab Tab Tab
  start_map_from_list 1
  wait_play >/dev/null
  give_up_level
  wait_window "Wibbos " >/dev/null
  key Escape
  expect_exit_zero 30
}

play_two_games start_game exe
cp Data/log.txt windows-log.txt
cp Data/wibbos.ini windows-settings.ini

# The same two games on the native program, in a game folder of its own.
native=$work/native
mkdir "$native"
cp -r "$WIBBOS_NATIVE_GAME_DIR"/. "$native"/
rm -f "$native"/Data/log.txt
printf '0\n0\n1\n1\n' >"$native"/Data/wibbos.ini
cp Data/Maps/maplist.ini "Data/Maps/map$fixture.lev" "Data/Maps/map$fixture.TGA" "$native"/Data/Maps/
start_native() {
  (cd "$native" && SDL_AUDIODRIVER=dummy exec ./wibbos >game.out 2>&1 </dev/null) &
  game_pid=$!
}
e2e_game_dir=$native
play_two_games start_native native

cmp windows-log.txt "$native"/Data/log.txt ||
  fail "the logs differ: $(od -c windows-log.txt | head -5) ... native: $(od -c "$native"/Data/log.txt | head -5)"
cmp windows-settings.ini "$native"/Data/wibbos.ini || fail "the settings files differ"
expect_file windows-settings.ini '0\n0\n1\n1\n'
[ "$(tr -d '\r' <windows-log.txt | grep -cx "OpenGL Started successfully")" -eq 1 ] || fail "the log is not one level's"
echo "ok"
