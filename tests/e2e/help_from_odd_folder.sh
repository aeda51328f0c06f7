#!/usr/bin/env bash
# A game folder whose path holds a blank and a "#": Help still gives the
# desktop the help page's address, percent-encoded, and not a fragment.
source "$(dirname "$0")/lib.sh"

odd="$work/My Games #2"
mkdir "$odd"
find "$work" -mindepth 1 -maxdepth 1 ! -name .bin ! -name "My Games #2" -exec mv {} "$odd"/ \;
cd "$odd"
start_game
dialog=$(wait_window "Wibbos ")
click_control "$dialog" $help_button
for _ in $(seq 50); do [ -s "$work/opened.txt" ] && break; sleep 0.1; done
want="file://${work// /%20}/My%20Games%20%232/help/index.htm"
[ "$(cat "$work/opened.txt" 2>/dev/null)" = "$want" ] ||
  fail "Help opened \"$(cat "$work/opened.txt" 2>/dev/null)\", expected $want"
key Escape
expect_exit_zero
echo "ok"
