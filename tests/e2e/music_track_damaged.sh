#!/usr/bin/env bash
# A music list whose one track is a WAV announcing no channels (which the
# mixer would divide by), or the endless /dev/zero: the level plays without
# music and the program ends normally, with exit code 0.
source "$(dirname "$0")/lib.sh"

# A RIFF/WAVE file with a format chunk of 0 channels and a little silence.
printf 'RIFF\x34\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x00\x00\x22\x56\x00\x00\x00\x00\x00\x00\x00\x00\x10\x00data\x10\x00\x00\x00' \
  >Data/music/no_channels.wav
head -c 16 /dev/zero >>Data/music/no_channels.wav
ln -s /dev/zero Data/music/endless.ogg

for track in Data/music/no_channels.wav Data/music/endless.ogg; do
  printf '1\n%s\n' "$track" >Data/music/musiclist.ini
  printf '0\n0\n1\n0\n' >Data/wibbos.ini  # Music ticked
  rm -f Data/log.txt
  start_game
  dialog=$(wait_window "Wibbos ")
  select_map "$dialog" 1
  key Return
  wait_play >/dev/null
  expect_running "with the track $track"
  dialog=$(give_up_level)
  click_control "$dialog" $exit_button
  expect_exit_zero
  grep -q "Program closed" Data/log.txt || fail "the level with $track did not end normally"
done
echo "ok"
