#!/usr/bin/env bash
# A level left with Escape: the lost report with its numbers, which Escape
# and its (absent) close box do not close and Enter does; the start dialog
# comes back. The fixture level has 2 Wibbos, 2 to rescue and 120 seconds.
source "$(dirname "$0")/lib.sh"

n=$(( $(map_count) + 1 ))
add_fixture_map "$n" 'Time: 120 120\nCount: 2 2\nStart: 75 362 2\nExit: 565 350 605 390\nArrow: 75 318\n'
printf '0\n0\n0\n0\n' >Data/wibbos.ini
start_game
dialog=$(wait_window "Wibbos ")
select_map "$dialog" "$n"
key Return
wait_play >/dev/null
sleep 1.5  # the clock's first second of play, for the time left to differ from the limit
key Escape
report=$(wait_window "Wibbos - Report")
geometry "$report"
[ "$win_w x $win_h" = "299 x 250" ] || fail "report is $win_w x $win_h, expected 299 x 250 (199 x 154 units)"
expect_no_window "Wibbos - TaPiR"

snap
field_digits "$report" 70 57 25 14 rescued.png
field_digits "$report" 110 57 25 14 total.png
field_digits "$report" 88 77 25 14 quota.png
field_digits "$report" 60 97 25 14 left.png
field_digits "$report" 105 97 25 14 limit.png
for f in rescued total quota left limit; do
  [ "$(identify -format %w $f.png)" -gt 2 ] || fail "the field of $f shows no number"
done
same_picture total.png quota.png || fail "2 Wibbos and 2 to rescue should print alike"
same_picture rescued.png total.png && fail "0 rescued printed like the 2 Wibbos"
same_picture left.png limit.png && fail "the time left printed like the limit after seconds of play"
# The lost picture is dark red on black.
tint=$(picture_tint "$report")
[ "$tint" = red ] || fail "the lost report's picture is $tint"

key Escape
"$WIBBOS_E2E_CLOSE" "$report"
sleep 0.5  # what would close the report has had its time
[ -n "$(window_named "Wibbos - Report")" ] || fail "Escape or the close box closed the report"
key Return
wait_gone "Wibbos - Report"
dialog=$(wait_window "Wibbos ")
click_control "$dialog" $exit_button
expect_exit_zero
echo "ok"
