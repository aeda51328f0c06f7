#!/usr/bin/env bash
# A level won: the fixture has no Wibbo to release and none to rescue, so it
# ends about 3 seconds in with the won report. After the next start dialog's
# Exit the log holds the game's whole sequence, every line ending in CR LF.
source "$(dirname "$0")/lib.sh"

n=$(( $(map_count) + 1 ))
add_fixture_map "$n" 'Time: 120 120\nCount: 0 0\nStart: 75 362 2\nExit: 565 350 605 390\nArrow: 75 318\n'
printf '0\n0\n1\n1\n' >Data/wibbos.ini
start_game
dialog=$(wait_window "Wibbos ")
select_map "$dialog" "$n"
click_control "$dialog" $start_button
wait_window "Wibbos - TaPiR" >/dev/null
began=$(date +%s.%N)
report=$(wait_window "Wibbos - Report" 15)
took=$(awk -v a="$began" -v b="$(date +%s.%N)" 'BEGIN { print b - a }')
awk -v t="$took" 'BEGIN { exit !(t > 2.0 && t < 8.0) }' || fail "the empty level ended after $took s, expected about 3"

snap
tint=$(picture_tint "$report")
[ "$tint" = green ] || fail "the won report's picture is $tint"
field_digits "$report" 70 57 25 14 rescued.png
field_digits "$report" 110 57 25 14 total.png
field_digits "$report" 88 77 25 14 quota.png
field_digits "$report" 105 97 25 14 limit.png
same_picture rescued.png total.png && same_picture total.png quota.png || fail "0, 0 and 0 should print alike"
same_picture limit.png rescued.png && fail "the limit of 120 printed like 0"

key Return
dialog=$(wait_window "Wibbos ")
click_control "$dialog" $exit_button
expect_exit_zero

expected='Start Wibbo:\r\n'
for _ in $(seq 20); do expected+='Texture Loaded successfully\r\n'; done
expected+='CMap Created successfully\r\nOpenGL Started successfully\r\nDirectInput Started successfully\r\n'
expected+='\r\nProgram closed. (Shut Down All Systems)\r\nTimer Initialized successfully\r\n'
expect_file Data/log.txt "$expected"
echo "ok"
