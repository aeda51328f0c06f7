#!/usr/bin/env bash
# Music on Windows: a missing music list ends the program after the level's
# set-up without a word (exit 0, the log up to the keyboard's line); a track
# that cannot be played (missing, a folder, not Ogg Vorbis, cut short) leaves
# the level to play without music; a good track plays (silently: this machine
# has no sound device) and the level ends as usual.
source "$(dirname "$0")/lib.sh"

printf '0\n0\n1\n0\n' >Data/wibbos.ini
mv Data/music/musiclist.ini musiclist.kept
start_game
wait_window "Wibbos " >/dev/null
start_map 1
expect_exit_zero
expect_no_window "Wibbos - TaPiR"
tr -d '\r' <Data/log.txt | tail -n1 | grep -qx "DirectInput Started successfully" ||
  fail "the log does not end with the keyboard's line: $(tail -c 80 Data/log.txt | od -c)"

head -c 3000 Data/music/sky_hop.ogg >Data/music/cut.ogg
mkdir Data/music/folder.ogg
for track in Data/music/none.ogg Data/music/folder.ogg Data/Maps/map1.lev Data/music/cut.ogg Data/music/sky_hop.ogg; do
  printf '1\n%s\n' "$track" >Data/music/musiclist.ini
  start_game
  wait_window "Wibbos " >/dev/null
  start_map 1
  wait_play >/dev/null
  expect_running "with the track $track"
  give_up_level
  wait_window "Wibbos " >/dev/null
  key Escape
  expect_exit_zero
  [ "$(log_lines "Program closed. (Shut Down All Systems)")" -eq 1 ] || fail "the level with $track did not end normally"
done
echo "ok"
